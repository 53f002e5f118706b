#include <QComboBox>
#include <QPointer>
#include <QTimer>

#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "safety/child_process.h"
#include "support/case_name.h"
#include "support/ui_close_recorder.h"
#include "support/ui_window_fixture.h"
#include "windows/start/save_chooser_window.h"
#include "windows/start/startup_window.h"

namespace vm {
namespace {

using vmtest::SaveBuilder;
using vmtest::WindowTest;

class StartupTest : public WindowTest {
 protected:
  QTimer* timer(const char* name) { return windows().form1().control<QTimer>(name); }
  QLabel* label(const char* name) { return windows().form1().control<QLabel>(name); }
};

// "Saved Games" missing, or a file rather than a folder: the error stays and
// nothing else happens.
struct MissingFolder {
  const char* what;
  bool aFileInItsPlace;
};

void PrintTo(const MissingFolder& c, std::ostream* os) { *os << c.what; }

class MissingFolderTest : public StartupTest, public ::testing::WithParamInterface<MissingFolder> {};

TEST_P(MissingFolderTest, ShowsTheRedErrorAndGoesNoFurther) {
  if (GetParam().aFileInItsPlace) vmtest::WriteBytes(game.path() / "Saved Games", "not a folder");
  Form1& form1 = windows().form1();
  form1.show();
  QLabel* intro = label("IntroMessage");
  EXPECT_EQ(intro->text(), Form1::kMissingFolderText);
  EXPECT_EQ(intro->palette().color(QPalette::WindowText), BgrColor(Colour::Red));
  EXPECT_TRUE(intro->isVisible());
  EXPECT_FALSE(timer("Timer1")->isActive());
  EXPECT_FALSE(timer("Timer2")->isActive());
  EXPECT_FALSE(windows().exists(2));
}

INSTANTIATE_TEST_SUITE_P(NoEntryOrAFile, MissingFolderTest,
                         ::testing::Values(MissingFolder{"NoEntry", false},
                                           MissingFolder{"AFileInItsPlace", true}),
                         vmtest::CaseName());

// The player's terminal is still in a game folder that has since been removed
// (the game extracted again): the program starts there all the same and shows
// the error as for any folder without saves. The start runs in a child
// process, whose current folder can be removed without touching the tests'.
TEST_F(StartupTest, StartedInARemovedFolderShowsTheRedError) {
  const std::filesystem::path gone = game.path() / "Brawlvane";
  SaveBuilder().writeTo(gone, "Career");
  const vmtest::ChildResult child = vmtest::RunInChild([&]() -> std::string {
    if (::chdir(gone.c_str()) != 0) return "could not enter the folder";
    std::error_code removed;
    std::filesystem::remove_all(gone, removed);
    if (removed || std::filesystem::exists(gone)) return "could not remove the folder";
    vmtest::ScriptedDialogs childDialogs;
    WindowSet started({StartFolder(), &childDialogs, [] {}});
    Form1& form1 = started.form1();
    form1.show();
    const auto* intro = form1.control<QLabel>("IntroMessage");
    if (intro->text() != Form1::kMissingFolderText) return intro->text().toStdString();
    if (intro->palette().color(QPalette::WindowText) != BgrColor(Colour::Red)) return "not red";
    if (form1.control<QTimer>("Timer1")->isActive()) return "the intro went on";
    return "red error";
  });
  EXPECT_TRUE(child.exitedNormally) << "the start ended abnormally";
  EXPECT_EQ(child.output, "red error");
}

TEST_F(StartupTest, IntroThenTitleThenTheChooserInTheSamePlace) {
  addSave(SaveBuilder(), "Career");
  Form1& form1 = windows().form1();
  form1.move(70, 40);
  form1.show();

  QLabel* intro = label("IntroMessage");
  EXPECT_EQ(intro->text(), Form1::kIntroText);
  EXPECT_EQ(intro->palette().color(QPalette::WindowText), BgrColor(Colour::White));
  ASSERT_FALSE(Picture("intro").isNull());
  EXPECT_EQ(form1.background().toImage(), Picture("intro").toImage());
  EXPECT_TRUE(timer("Timer1")->isActive());
  EXPECT_EQ(timer("Timer1")->interval(), 6000);
  EXPECT_FALSE(timer("Timer2")->isActive());
  EXPECT_FALSE(label("VersionLabel")->isVisible());
  EXPECT_FALSE(label("CopyrightLbl")->isVisible());

  form1.Timer1_Timer();
  EXPECT_FALSE(timer("Timer1")->isActive());
  EXPECT_FALSE(intro->isVisible());
  ASSERT_FALSE(Picture("title").isNull());
  EXPECT_EQ(form1.background().toImage(), Picture("title").toImage());
  EXPECT_TRUE(label("VersionLabel")->isVisible());
  EXPECT_EQ(label("VersionLabel")->text(), "v1.0 - 07-OCT-2023");
  EXPECT_TRUE(label("CopyrightLbl")->isVisible());
  EXPECT_FALSE(label("CopyrightLbl")->text().isEmpty());
  EXPECT_TRUE(timer("Timer2")->isActive());
  EXPECT_EQ(timer("Timer2")->interval(), 6000);
  EXPECT_FALSE(windows().exists(2));

  form1.Timer2_Timer();
  EXPECT_FALSE(timer("Timer2")->isActive());
  Form2& chooser = windows().form2();
  EXPECT_TRUE(chooser.isVisible());
  EXPECT_FALSE(form1.isVisible());
  EXPECT_EQ(chooser.pos(), form1.pos());
  EXPECT_EQ(chooser.control<QComboBox>("Combo1")->currentText(), "Career");
  EXPECT_TRUE(windows().exists(1));  // hidden, not closed
}

TEST_F(StartupTest, TheTimersFireOnTheirOwn) {
  addSave(SaveBuilder(), "Career");
  Form1& form1 = windows().form1();
  form1.show();
  // Shortened so the test runs quickly; the handlers are the ones the timers call.
  timer("Timer1")->start(1);
  timer("Timer2")->setInterval(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return windows().exists(2) && windows().form2().isVisible(); }));
  EXPECT_FALSE(form1.isVisible());
  EXPECT_FALSE(timer("Timer1")->isActive());
  EXPECT_FALSE(timer("Timer2")->isActive());
}

// Closing the start-up window ends the program without a question: every
// window is closed in order and the program ends once.
TEST_F(StartupTest, ClosingTheStartupWindowUnloadsEverythingOnce) {
  addSave(SaveBuilder(), "Career");
  vmtest::CloseRecorder recorder;
  vmtest::WatchAllWindows(windows(), recorder);
  QPointer<QWidget> form1 = &windows().form1();
  form1->show();
  form1->close();
  EXPECT_EQ(recorder.order(), vmtest::kAllWindowsInOrder);
  EXPECT_EQ(endCount, 1);
  for (int n = 1; n <= 9; ++n) EXPECT_FALSE(windows().exists(n)) << n;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(form1.isNull());
}

}  // namespace
}  // namespace vm
