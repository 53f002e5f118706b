// The save chooser (placeholder until it is built): it holds the loaded save.
#pragma once

#include "common/ui_kit.h"
#include "store/saved_game_store.h"

namespace vm {

class WindowSet;

class Form2 : public FormWindow {
  Q_OBJECT
 public:
  explicit Form2(WindowSet& windows);
  SavedGameStore& store() { return store_; }
  // The chosen save's folder name: the text of Combo1.
  QString saveName() const;

 private:
  WindowSet& windows_;
  SavedGameStore store_;
};

}  // namespace vm
