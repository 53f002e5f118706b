// Takes a picture of every window of the program, driven as a player would
// drive it, on a fresh demo game folder:
//   vaultmend_screenshots <output folder>
// Run it with QT_QPA_PLATFORM=offscreen to need no display (tools/screenshots.sh).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>

#include <iostream>

#include "app/window_set.h"
#include "demo_save/demo_save.h"
#include "windows/home/home_window.h"
#include "windows/kit/dialogs.h"
#include "windows/kit/window_kit.h"
#include "windows/shows/attendance_window.h"
#include "windows/shows/feud_window.h"
#include "windows/shows/ppv_buys_window.h"
#include "windows/shows/viewership_window.h"
#include "windows/start/save_chooser_window.h"
#include "windows/start/startup_window.h"
#include "windows/wrestlers/other_wrestlers_window.h"
#include "windows/wrestlers/your_wrestlers_window.h"

namespace {

// Message boxes cannot be answered here: each is printed and answered No.
class PrintedDialogs : public vm::Dialogs {
 public:
  bool ask(const QString& text) override { return print("question", text); }
  void warn(const QString& text) override { print("warning", text); }
  void inform(const QString& text) override { print("information", text); }

 private:
  static bool print(const char* kind, const QString& text) {
    std::cerr << kind << ": " << text.toStdString() << "\n";
    return false;
  }
};

bool Save(QWidget& window, const QDir& folder, const QString& name) {
  QCoreApplication::processEvents();
  const QString file = folder.filePath(name + QStringLiteral(".png"));
  if (!window.grab().save(file)) {
    std::cerr << "could not write " << file.toStdString() << "\n";
    return false;
  }
  std::cout << file.toStdString() << "\n";
  return true;
}

// An editor is shown with the first entry of its list chosen, where it has
// one: the first wrestler, or the first feud after "- Select -".
void ChooseFirstEntry(QWidget& window) {
  if (auto* list = window.findChild<QListWidget*>(QStringLiteral("List1"))) {
    if (list->count() > 0) list->setCurrentRow(0);
  }
  if (auto* feuds = window.findChild<QComboBox*>(QStringLiteral("FeudCombo"))) {
    if (feuds->count() > 1) feuds->setCurrentIndex(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::cerr << "usage: vaultmend_screenshots <output folder>\n";
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(out.path())) {
    std::cerr << "could not create " << out.path().toStdString() << "\n";
    return 1;
  }
  QTemporaryDir game;
  if (!game.isValid()) {
    std::cerr << "no temporary folder\n";
    return 1;
  }
  const std::filesystem::path gameFolder = game.path().toStdString();
  if (const auto error = vmdemo::WriteDemoGameFolder(gameFolder, vmdemo::DemoOptions{})) {
    std::cerr << *error << "\n";
    return 1;
  }

  PrintedDialogs dialogs;
  vm::WindowSet windows({gameFolder, &dialogs, [] {}});
  bool ok = true;
  vm::Form1& startup = windows.form1();
  startup.show();
  ok &= Save(startup, out, QStringLiteral("form1-intro"));
  startup.Timer1_Timer();
  ok &= Save(startup, out, QStringLiteral("form1-title"));
  startup.Timer2_Timer();
  ok &= Save(windows.form2(), out, QStringLiteral("form2"));
  windows.form2().LoadGamelbl_Click();
  vm::Form3& home = windows.form3();
  if (!home.isVisible()) {
    std::cerr << "the demo save did not load\n";
    return 1;
  }
  ok &= Save(home, out, QStringLiteral("form3"));

  struct Editor {
    void (vm::Form3::*open)();
    QWidget& window;
    const char* name;
  };
  const Editor editors[] = {
      {&vm::Form3::Label8_Click, windows.form4(), "form4"},
      {&vm::Form3::Label9_Click, windows.form5(), "form5"},
      {&vm::Form3::Label10_Click, windows.form6(), "form6"},
      {&vm::Form3::Label13_Click, windows.form7(), "form7"},
      {&vm::Form3::Label15_Click, windows.form8(), "form8"},
      {&vm::Form3::Label14_Click, windows.form9(), "form9"},
  };
  for (const Editor& editor : editors) {
    (home.*editor.open)();
    ChooseFirstEntry(editor.window);
    ok &= Save(editor.window, out, QString::fromLatin1(editor.name));
    // Back without the editor's own HOME SCREEN, which may write the save.
    vm::SwitchWindow(&editor.window, &home);
  }
  return ok ? 0 : 1;
}
