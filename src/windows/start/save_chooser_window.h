// The save chooser: the list of saves, the chosen save's details from its
// header file, LOAD THIS SAVE and EXIT.
#pragma once

#include <string>

#include "model/store/save_folder.h"
#include "windows/kit/window_kit.h"

namespace vm {

class WindowHost;

class Form2 : public FormWindow {
  Q_OBJECT
 public:
  explicit Form2(WindowHost& windows);
  // Lists the saves and chooses the first; takes the start-up window's place.
  void Open() override;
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
  // The name of the chosen save's folder as the file system holds it; a name
  // not listed from the folder (added by its text alone) is taken as UTF-8.
  std::string folderName() const;
  // The folder of the chosen save.
  SaveFolder chosenFolder() const;

  WindowHost& windows_;
};

}  // namespace vm
