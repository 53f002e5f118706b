// The start-up window (placeholder until it is built).
#pragma once

#include "common/ui_kit.h"

namespace vm {

class WindowSet;

class Form1 : public FormWindow {
  Q_OBJECT
 public:
  explicit Form1(WindowSet& windows);

 private:
  WindowSet& windows_;
};

}  // namespace vm
