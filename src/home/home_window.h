// The home screen (placeholder until it is built).
#pragma once

#include "common/ui_kit.h"

namespace vm {

class WindowSet;

class Form3 : public FormWindow {
  Q_OBJECT
 public:
  explicit Form3(WindowSet& windows);

 private:
  WindowSet& windows_;
};

}  // namespace vm
