// The two wrestler windows (placeholder until they are built).
#pragma once

#include "common/ui_kit.h"

namespace vm {

class WindowSet;

class Form4 : public FormWindow {
  Q_OBJECT
 public:
  explicit Form4(WindowSet& windows);
  void Open();

 private:
  WindowSet& windows_;
};

class Form5 : public FormWindow {
  Q_OBJECT
 public:
  explicit Form5(WindowSet& windows);
  void Open();

 private:
  WindowSet& windows_;
};

}  // namespace vm
