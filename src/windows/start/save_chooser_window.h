// The save chooser: the list of saves, the chosen save's details from its
// header file, LOAD THIS SAVE and EXIT. It holds the loaded save for the
// whole run.
#pragma once

#include "windows/kit/window_kit.h"
#include "model/store/saved_game_store.h"

namespace vm {

class WindowSet;

class Form2 : public FormWindow {
  Q_OBJECT
 public:
  explicit Form2(WindowSet& windows);
  SavedGameStore& store() { return store_; }
  // The chosen save's folder name: the text of Combo1.
  QString saveName() const;

  static inline const QString kNoneSelected = QStringLiteral("- None Selected -");
  static inline const QString kNoInformation = QStringLiteral("- No Information -");

 public slots:
  // A save name chosen, by the player or by the start-up window.
  void Combo1_Click();
  // LOAD THIS SAVE: reads the chosen save and opens the home screen.
  void LoadGamelbl_Click();
  // EXIT.
  void Label4_Click();

 private:
  WindowSet& windows_;
  SavedGameStore store_;
};

}  // namespace vm
