/*
 * Runs the program's first window. At construction it checks that a saved-games folder exists
 * under the game folder. It then shows an intro text for one timer period and the title picture
 * for a second period before opening the save chooser. Two timers, each stopped in its own slot,
 * chain these stages, and closing the window unloads every form.
 */
#include "windows/start/startup_window.h"

#include <QCloseEvent>

#include <filesystem>
#include <system_error>

#include "model/store/save_folder.h"
#include "windows/kit/window_host.h"

namespace vm {

Form1::Form1(WindowHost& windows) : FormWindow("Form1"), windows_(windows) {
  BuildControls(this, {
      {Kind::Label, "IntroMessage", 3900, 3120, 11895, 2895, "", Colour::White, std::nullopt,
       Align::Centre},
      {Kind::Label, "VersionLabel", 15600, 8880, 3375, 375, "v1.0 - 07-OCT-2023", Colour::White,
       Colour::Black, Align::Left, 11.25, false},
      {Kind::Label, "CopyrightLbl", 120, 8880, 6495, 375,
       "Vaultmend - an editor for Brawlvane saves", Colour::White, Colour::Black, Align::Left,
       11.25, false},
  });
  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer2_ = new QTimer(this);
  timer2_->setObjectName(QStringLiteral("Timer2"));
  // Both stages last kTimerInterval, 6000 ms, so the chooser opens about twelve seconds after a
  // good start.
  for (QTimer* timer : {timer1_, timer2_}) timer->setInterval(kTimerInterval);
  connect(timer1_, &QTimer::timeout, this, &Form1::Timer1_Timer);
  connect(timer2_, &QTimer::timeout, this, &Form1::Timer2_Timer);
  Form_Load();
}

void Form1::Form_Load() {
  setBackground(Picture("intro"));
  auto* intro = control<QLabel>("IntroMessage");
  // Only a folder will do: a file of that name holds no saves. A start in a
  // folder that the system cannot tell (one removed meanwhile) has none.
  const std::filesystem::path& game = windows_.gameFolder();
  std::error_code error;
  // The error_code overload reports a failure as false instead of throwing, so a path that cannot
  // be examined counts as missing.
  if (game.empty() || !std::filesystem::is_directory(SavedGamesPath(game), error)) {
    intro->setText(kMissingFolderText);
    SetColours(intro, Colour::Red, std::nullopt);
    // No timer is started on this path, so the red message stays and the save chooser is never
    // opened.
    return;
  }
  intro->setText(kIntroText);
  SetColours(intro, Colour::White, std::nullopt);
  timer1_->start();
}

void Form1::Timer1_Timer() {
  // Stopped first because a QTimer repeats, and each stage must run only once.
  timer1_->stop();
  control<QLabel>("IntroMessage")->hide();
  setBackground(Picture("title"));
  control<QLabel>("VersionLabel")->show();
  control<QLabel>("CopyrightLbl")->show();
  timer2_->start();
}

void Form1::Timer2_Timer() {
  timer2_->stop();
  ShowSaveList();
}

void Form1::ShowSaveList() { windows_.Open(WindowHost::kSaveChooser); }

void Form1::Form_Terminate() { windows_.UnloadAllForms(); }

void Form1::closeEvent(QCloseEvent* event) {
  FormWindow::closeEvent(event);
  Form_Terminate();
}

}  // namespace vm
