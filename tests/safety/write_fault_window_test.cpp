// A write refused by the file system, through each kind of writer the windows
// have: the warning names the file and the reason, the old file stays whole,
// nothing is left beside it, the window keeps the change, and once the fault
// is gone trying again saves it.
#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "model/store/encodings.h"
#include "model/store/save_folder.h"
#include "model/store/save_layout.h"
#include "safety/folder_snapshot.h"
#include "support/case_name.h"
#include "support/ui_window_fixture.h"
#include "windows/home/home_window.h"
#include "windows/kit/dialogs.h"
#include "windows/shows/ppv_buys_window.h"
#include "windows/start/save_chooser_window.h"
#include "windows/wrestlers/other_wrestlers_window.h"
#include "windows/wrestlers/your_wrestlers_window.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using vmtest::SaveBuilder;
using vmtest::Snapshot;

const std::string kPlayer(SaveBuilder::kPlayer);
const QString kSaveQuestion = QStringLiteral("Save these changes to the file?");

// A fault put on one file of the save, and its repair.
struct Fault {
  enum Kind { ReadOnly, Folder, OutOfRoom } kind;
  const char* what;
  const char* reason;  // in the warning
};
void PrintTo(const Fault& f, std::ostream* os) { *os << f.what; }

const Fault kReadOnly{Fault::ReadOnly, "ReadOnlyFile", "read-only"};
const Fault kFolder{Fault::Folder, "AFolderInItsPlace", "folder"};
const Fault kOutOfRoom{Fault::OutOfRoom, "OutOfRoom", "too large"};

class WriteFaultTest : public vmtest::WindowTest {
 protected:
  ~WriteFaultTest() override { lift(); }

  fs::path folder() const { return game.path() / "Saved Games" / "Career"; }

  void impose(const Fault& fault, const std::string& file) {
    fault_ = &fault;
    file_ = file;
    const fs::path path = folder() / file;
    if (fault_->kind == Fault::ReadOnly) {
      fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
    } else if (fault_->kind == Fault::Folder) {
      saved_ = vmtest::ReadBytes(path);
      fs::remove(path);
      fs::create_directory(path);
    } else {
      // Any write past a few hundred bytes fails with "File too large".
      ::getrlimit(RLIMIT_FSIZE, &limit_);
      previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
      const rlimit small{200, limit_.rlim_max};
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
  }

  void lift() {
    if (!fault_) return;
    const fs::path path = folder() / file_;
    if (fault_->kind == Fault::ReadOnly) {
      fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    } else if (fault_->kind == Fault::Folder) {
      fs::remove(path);
      vmtest::WriteBytes(path, saved_);
    } else {
      ::setrlimit(RLIMIT_FSIZE, &limit_);
      ::signal(SIGXFSZ, previousHandler_);
    }
    fault_ = nullptr;
  }

  // Runs the write with the fault on the file and checks what the player sees
  // and what the disk keeps.
  // A question before the write is answered Yes; one after the warning, No.
  void writeWithFault(const Fault& fault, const std::string& file, const std::function<void()>& write,
                      const QString& question = {}, const QString& questionAfter = {}) {
    const Snapshot before = vmtest::TakeSnapshot(game.path());
    impose(fault, file);
    if (!question.isEmpty()) dialogs.expectQuestion(question, true);
    dialogs.expectWarningContaining({QString::fromStdString("\"" + file + "\""), "could not be saved",
                                     fault.reason, "Nothing of this change was saved"});
    if (!questionAfter.isEmpty()) dialogs.expectQuestion(questionAfter, false);
    write();
    dialogs.verifyAllShown();
    Snapshot expected = before;
    if (fault_->kind == Fault::Folder) expected["Saved Games/Career/" + file] = "<folder>";
    EXPECT_EQ(vmtest::Differences(expected, vmtest::TakeSnapshot(game.path())), "");
    lift();
  }

  // Loads the save through the chooser and returns the home screen.
  Form3& openHome() {
    SaveBuilder save;
    save.promotion("Rival Wrestling");
    save.promotion(kPlayer).set(PromotionLine::BankBalance, "1500000");
    save.wrestler("Ace Hart");
    save.winLoss("Ace Hart", "Male", "5", "6");
    addSave(save);
    windows().form2().show();
    useSave();
    click(windows().form2().control<LabelButton>("LoadGamelbl"));
    return windows().form3();
  }

  std::string promotionLine(std::size_t offset) {
    return SplitLines(fileBytes(SaveFile::Promotions)).at(PromotionLine::RecordLines + offset);
  }

  const Fault* fault_ = nullptr;
  std::string file_;
  std::string saved_;
  rlimit limit_{};
  sighandler_t previousHandler_ = SIG_DFL;
};

class FaultyWrite : public WriteFaultTest, public ::testing::WithParamInterface<Fault> {};

// Writes at once when a figure is confirmed: the home screen's figures (the
// attendance editor shares the mechanism).
TEST_P(FaultyWrite, AHomeScreenFigure) {
  Form3& home = openHome();
  writeWithFault(GetParam(), "promotions.bv1", [&] {
    click(home.control<LabelButton>("EditLbl1"));
    type(home.control<TextBox>("BankBalanceTxt"), "2500");
    click(home.control<LabelButton>("EditLbl1"));
  });
  EXPECT_EQ(home.control<LabelButton>("EditLbl1")->text(), "OK");
  EXPECT_EQ(home.control<QLabel>("BankBalanceLbl")->text(), "$1,500,000");

  // OK once more saves the figure still typed; the next write of the file
  // carries it with its own.
  click(home.control<LabelButton>("EditLbl1"));
  EXPECT_EQ(home.control<QLabel>("BankBalanceLbl")->text(), "$2,500");
  click(home.control<LabelButton>("EditLbl3"));
  type(home.control<TextBox>("PromMomentumTxt"), "70");
  click(home.control<LabelButton>("EditLbl3"));
  EXPECT_EQ(promotionLine(PromotionLine::BankBalance), "2500");
  EXPECT_EQ(promotionLine(PromotionLine::PromotionMomentum), "70");
}

// Writes after a Yes to a question: CONFIRM CHANGES of the wrestler editors.
TEST_P(FaultyWrite, AConfirmedWrestler) {
  Form3& home = openHome();
  click(home.control<LabelButton>("Label8"));
  Form4& roster = windows().form4();
  auto* list = roster.control<QListWidget>("List1");
  ASSERT_EQ(list->count(), 1);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
  roster.control<QScrollBar>("CharismaScroll")->setValue(81);

  writeWithFault(
      GetParam(), "wrestlers.bv1", [&] { click(roster.control<LabelButton>("Label27")); }, kSaveQuestion);
  EXPECT_TRUE(roster.control<LabelButton>("Label27")->isEnabled()) << "the wrestler is no longer loaded";

  dialogs.expectQuestion(kSaveQuestion, true);
  dialogs.expectInformation("Changes saved successfully.");
  click(roster.control<LabelButton>("Label27"));
  EXPECT_EQ(SplitLines(fileBytes(SaveFile::Wrestlers)).at(ListIndex(L::Charisma)), "81");
}

// Writes on the way out: HOME SCREEN of the PPV-buys editor (the feud and
// viewership editors leave the same way).
TEST_P(FaultyWrite, LeavingByHomeScreen) {
  Form3& home = openHome();
  click(home.control<LabelButton>("Label15"));
  Form8& ppv = windows().form8();
  click(ppv.control<LabelButton>("EditLbl1"));
  type(ppv.control<TextBox>("PPVBuysTxt"), "50000");
  click(ppv.control<LabelButton>("EditLbl1"));

  writeWithFault(
      GetParam(), "promotions.bv1", [&] { click(ppv.control<LabelButton>("Label11")); }, {},
      kLeaveWithoutSavingQuestion);
  EXPECT_TRUE(ppv.isVisible()) << "the player should stay where the change can be saved again";

  click(ppv.control<LabelButton>("Label11"));
  EXPECT_TRUE(home.isVisible());
  EXPECT_EQ(promotionLine(PromotionLine::BigShowBuys), EncodeBigShowBuys(50000));
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultyWrite, ::testing::Values(kReadOnly, kFolder, kOutOfRoom),
                         vmtest::CaseName());

}  // namespace
}  // namespace vm
