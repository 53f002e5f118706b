#include "windows/start/startup_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QSignalBlocker>

#include <filesystem>
#include <system_error>

#include "app/window_set.h"
#include "windows/start/save_chooser_window.h"

namespace vm {

namespace {
constexpr const char* kSavedGames = "Saved Games";
}  // namespace

Form1::Form1(WindowSet& windows) : FormWindow("Form1"), windows_(windows) {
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
  for (QTimer* timer : {timer1_, timer2_}) timer->setInterval(kTimerInterval);
  connect(timer1_, &QTimer::timeout, this, &Form1::Timer1_Timer);
  connect(timer2_, &QTimer::timeout, this, &Form1::Timer2_Timer);
  Form_Load();
}

void Form1::Form_Load() {
  setBackground(Picture("intro"));
  auto* intro = control<QLabel>("IntroMessage");
  // Only a folder will do: a file of that name holds no saves.
  std::error_code error;
  if (!std::filesystem::is_directory(windows_.gameFolder() / kSavedGames, error)) {
    intro->setText(kMissingFolderText);
    SetColours(intro, Colour::Red, std::nullopt);
    return;
  }
  intro->setText(kIntroText);
  SetColours(intro, Colour::White, std::nullopt);
  timer1_->start();
}

void Form1::Timer1_Timer() {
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

// Every sub-folder of "Saved Games" is a save, named by the folder's own
// name. They are listed by name, ignoring letter case, so the list reads the
// same on every platform.
void Form1::ShowSaveList() {
  Form2& chooser = windows_.form2();
  auto* combo = chooser.control<QComboBox>("Combo1");
  const QDir folder(windows_.gameFolder() / kSavedGames);
  const QStringList names =
      folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
  {
    // Filled in one go; choosing the first name below describes it once.
    const QSignalBlocker blocker(combo);
    SetSortedItems(combo, names);
    combo->setCurrentIndex(-1);
  }
  if (combo->count() > 0) combo->setCurrentIndex(0);
  SwitchWindow(this, &chooser);
}

void Form1::Form_Terminate() { windows_.UnloadAllForms(); }

void Form1::closeEvent(QCloseEvent* event) {
  FormWindow::closeEvent(event);
  Form_Terminate();
}

}  // namespace vm
