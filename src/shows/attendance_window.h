// Placeholder until this window is built.
#pragma once

#include "common/ui_kit.h"

namespace vm {

class WindowSet;

class Form6 : public FormWindow {
  Q_OBJECT
 public:
  explicit Form6(WindowSet& windows);
  // Fills the window from the store and switches to it from the home screen.
  void Open();
 private:
  WindowSet& windows_;
};

}  // namespace vm
