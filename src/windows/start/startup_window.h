// The start-up window: checks that the program was started in the game's
// folder, shows the intro text and then the title picture, and after that
// hands over to the save chooser with the list of saves.
#pragma once

#include <QTimer>

#include "windows/kit/window_kit.h"

class QCloseEvent;

namespace vm {

class WindowHost;

class Form1 : public FormWindow {
  Q_OBJECT
 public:
  explicit Form1(WindowHost& windows);

  static inline const QString kMissingFolderText = QStringLiteral(
      "The Vaultmend must be in the main Brawlvane directory.\n"
      "Please re-open the app once you have moved the file.");
  static inline const QString kIntroText = QStringLiteral(
      "It's recommended that you make a back up of your save before editing.\n\n"
      "Don't have the saved game open in Brawlvane while you edit it.\n\n"
      "This editor is only for use with 'Brawlvane - Copperline Edition' saved games.");
  static constexpr int kTimerInterval = 6000;  // ms

 public slots:
  // Ends the intro: the title picture with the version and copyright lines.
  void Timer1_Timer();
  // Ends the title screen: the save chooser takes over.
  void Timer2_Timer();
  // The window's end of life: every window is closed, without a question.
  void Form_Terminate();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Load();
  void ShowSaveList();

  WindowHost& windows_;
  QTimer* timer1_;
  QTimer* timer2_;
};

}  // namespace vm
