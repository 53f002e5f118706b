#include "windows/shows/attendance_window.h"

#include <filesystem>
#include <functional>

#include "model/store/saved_game_store.h"
#include "windows/shows/show_window_fixture.h"

namespace vm {
namespace {

using vmtest::PromotionRecord;
using vmtest::SaveBuilder;
namespace PL = PromotionLine;

const QString kRange = "Figure must be a whole number in the range 10-500000.";
const QString kPercentRange = "Figure must be a whole number in the range 10-99.";

// A rival's record first, then the player's; `change` alters the player's record.
SaveBuilder AttendanceSave(const std::function<void(PromotionRecord&)>& change = {}) {
  SaveBuilder save;
  save.promotion("Rival Pro").set(PL::HouseShowAttendance, "777").set(PL::BShowAttendancePercent, "-");
  PromotionRecord& player = save.promotion(std::string(SaveBuilder::kPlayer))
                              .set(PL::HouseShowAttendance, "1200")
                              .set(PL::AShowTvAttendance, "3000")
                              .set(PL::BShowAttendancePercent, "-")
                              .set(PL::BigShowAttendanceBase, "8333");
  if (change) change(player);
  return save;
}

class AttendanceTest : public vmtest::ShowWindowTest {
 protected:
  Form6& form() { return windows().form6(); }
  Form6& open() {
    windows().form3().show();
    form().Open();
    return form();
  }
  QString text(const char* name) { return Text(form().control<QWidget>(name)); }
  LabelButton* editLabel(int row) {
    return form().control<LabelButton>(("EditLbl" + std::to_string(row)).c_str());
  }
  TextBox* box(int row) {
    const char* boxes[] = {"HouseShowAttTxt", "AShowAttTxt", "BShowAttTxt", "BigShowAttTxt"};
    return form().control<TextBox>(boxes[row - 1]);
  }
  // EDIT, type, OK.
  void edit(int row, const QString& typed) {
    click(editLabel(row));
    ASSERT_EQ(editLabel(row)->text(), "OK");
    type(box(row), typed);
    click(editLabel(row));
  }
  std::string line(std::size_t offset, std::size_t record = PL::RecordLines) {
    return windows().store()[L::Promotions].read(record + offset);
  }
};

TEST_F(AttendanceTest, OpensOnThePlayersRecordAndTheUnsetBShowBecomes60InTheStoreOnly) {
  load(AttendanceSave());
  open();
  EXPECT_TRUE(form().isVisible());
  EXPECT_FALSE(onHomeScreen());
  EXPECT_EQ(text("HouseShowAttLbl"), "1,200");
  EXPECT_EQ(text("HouseShowAttTxt"), "1200");
  EXPECT_EQ(text("AShowAttLbl"), "3,000");
  EXPECT_EQ(text("AShowAttTxt"), "3000");
  EXPECT_EQ(text("BShowAttLbl"), "60% of the A-Show Attendance");
  EXPECT_EQ(text("BShowAttTxt"), "60");
  EXPECT_EQ(text("BigShowAttLbl"), "9,999");  // 8333 x 1.2, rounded down
  EXPECT_EQ(text("BigShowAttTxt"), "9999");
  for (int row = 1; row <= 4; ++row) EXPECT_TRUE(box(row)->isHidden()) << row;
  EXPECT_EQ(line(PL::BShowAttendancePercent), "60");
  EXPECT_EQ(line(PL::BShowAttendancePercent, 0), "-");  // the rival's record is not the player's

  // HOME SCREEN writes nothing: the file still holds the unset figure.
  click(form().control<LabelButton>("Label11"));
  EXPECT_TRUE(onHomeScreen());
  EXPECT_FALSE(form().isVisible());
  EXPECT_EQ(fileBytes(SaveFile::Promotions), AttendanceSave().fileBytes(SaveFile::Promotions));
}

TEST_F(AttendanceTest, AnAcceptedFigureIsStoredAsTypedAndWrittenAtOnce) {
  load(AttendanceSave());
  open();
  edit(1, "000010");
  EXPECT_EQ(editLabel(1)->text(), "EDIT");
  EXPECT_EQ(text("HouseShowAttLbl"), "010");
  EXPECT_TRUE(box(1)->isHidden());
  // The B-show figure of 60 reaches the file with this rewrite too.
  EXPECT_EQ(fileBytes(SaveFile::Promotions), AttendanceSave([](PromotionRecord& p) {
                                               p.set(PL::HouseShowAttendance, "000010")
                                                   .set(PL::BShowAttendancePercent, "60");
                                             }).fileBytes(SaveFile::Promotions));

  edit(3, "10");
  EXPECT_EQ(text("BShowAttLbl"), "10% of the A-Show Attendance");
  edit(2, "500000");
  EXPECT_EQ(text("AShowAttLbl"), "500,000");
  EXPECT_EQ(fileBytes(SaveFile::Promotions), AttendanceSave([](PromotionRecord& p) {
                                               p.set(PL::HouseShowAttendance, "000010")
                                                   .set(PL::AShowTvAttendance, "500000")
                                                   .set(PL::BShowAttendancePercent, "10");
                                             }).fileBytes(SaveFile::Promotions));
}

TEST_F(AttendanceTest, FiguresOutsideTheirRangeAreRefusedAndEditingGoesOn) {
  load(AttendanceSave());
  open();
  const std::string before = fileBytes(SaveFile::Promotions);
  const struct {
    int row;
    QString typed;
    QString message;
  } cases[] = {
      {1, "9", kRange},        {1, "500001", kRange}, {1, "1.0", kRange},  {1, "1,000", kRange},
      {1, "12a", kRange},      {2, "-20", kRange},    {3, "9", kPercentRange}, {3, "5.", kPercentRange},
      {4, "500001", kRange},   {4, " 100", kRange},
  };
  for (const auto& c : cases) {
    click(editLabel(c.row));
    type(box(c.row), c.typed);
    dialogs.expectWarning(c.message);
    click(editLabel(c.row));
    EXPECT_EQ(editLabel(c.row)->text(), "OK") << c.typed.toStdString();
    EXPECT_FALSE(box(c.row)->isHidden());
    // Leave the row by reverting so that the next case starts from viewing.
    type(box(c.row), "");
    click(editLabel(c.row));
    ASSERT_EQ(editLabel(c.row)->text(), "EDIT");
  }
  EXPECT_EQ(box(3)->maxLength(), 2);
  EXPECT_EQ(fileBytes(SaveFile::Promotions), before);
}

TEST_F(AttendanceTest, BigShowFiguresAreStoredEncodedAndShownAsTyped) {
  load(AttendanceSave());
  open();
  edit(4, "10");
  EXPECT_EQ(line(PL::BigShowAttendanceBase), "8");
  EXPECT_EQ(text("BigShowAttLbl"), "010");

  // A revert puts the stored figure back (8 x 1.2 = 9.6, so 9); the label keeps 010.
  click(editLabel(4));
  type(box(4), "");
  click(editLabel(4));
  EXPECT_EQ(text("BigShowAttTxt"), "9");
  EXPECT_EQ(text("BigShowAttLbl"), "010");

  open();
  EXPECT_EQ(text("BigShowAttTxt"), "9");
  EXPECT_EQ(text("BigShowAttLbl"), "009");

  edit(4, "500000");
  EXPECT_EQ(line(PL::BigShowAttendanceBase), "416666");
  EXPECT_EQ(text("BigShowAttLbl"), "500,000");
  open();
  EXPECT_EQ(text("BigShowAttLbl"), "499,999");
  EXPECT_EQ(text("BigShowAttTxt"), "499999");

  edit(4, "600");
  EXPECT_EQ(line(PL::BigShowAttendanceBase), "500");
  open();
  EXPECT_EQ(text("BigShowAttTxt"), "600");
}

TEST_F(AttendanceTest, WhileARowIsEditedTheOtherRowsAndHomeScreenDoNothing) {
  load(AttendanceSave());
  open();
  click(editLabel(2));
  EXPECT_FALSE(box(2)->isHidden());
  EXPECT_TRUE(form().control<QLabel>("AShowAttLbl")->isHidden());
  EXPECT_EQ(text("AShowAttTxt"), "3000");  // kept, not refilled
  for (int other : {1, 3, 4}) {
    click(editLabel(other));
    EXPECT_EQ(editLabel(other)->text(), "EDIT");
  }
  click(form().control<LabelButton>("Label11"));
  EXPECT_TRUE(form().isVisible());

  // OK on a blank box refills it from the store, shows the label and writes nothing.
  const std::string before = fileBytes(SaveFile::Promotions);
  type(box(2), "");
  click(editLabel(2));
  EXPECT_EQ(text("AShowAttTxt"), "3000");
  EXPECT_EQ(text("AShowAttLbl"), "3,000");
  EXPECT_FALSE(form().control<QLabel>("AShowAttLbl")->isHidden());
  EXPECT_TRUE(editLabel(1)->isEnabled());
  EXPECT_TRUE(form().control<LabelButton>("Label11")->isEnabled());
  EXPECT_EQ(fileBytes(SaveFile::Promotions), before);
}

TEST_F(AttendanceTest, EveryPlayerRecordReceivesTheFigureAndTheLastIsShown) {
  SaveBuilder save = AttendanceSave();
  save.promotion(std::string(SaveBuilder::kPlayer)).set(PL::HouseShowAttendance, "4500");
  load(save);
  open();
  EXPECT_EQ(text("HouseShowAttLbl"), "4,500");
  edit(1, "2000");
  EXPECT_EQ(line(PL::HouseShowAttendance), "2000");
  EXPECT_EQ(line(PL::HouseShowAttendance, 2 * PL::RecordLines), "2000");
  EXPECT_EQ(line(PL::HouseShowAttendance, 0), "777");
}

// Nothing is stored when the file cannot be written: the row stays open with
// the figure typed, and OK once the file can be written stores it.
TEST_F(AttendanceTest, AFailedWriteIsReportedAndTheRowStaysOpenForAnotherTry) {
  load(AttendanceSave());
  open();
  const QString shown = text("HouseShowAttLbl");
  blockFile(SaveFile::Promotions);
  dialogs.expectWarningContaining({"promotions.bv1", "Nothing of this change was saved"});
  edit(1, "2500");
  EXPECT_EQ(editLabel(1)->text(), "OK");
  EXPECT_EQ(box(1)->text(), "2500");
  EXPECT_EQ(line(PL::HouseShowAttendance), "1200");
  EXPECT_EQ(text("HouseShowAttLbl"), shown);

  unblockFile(SaveFile::Promotions);
  click(editLabel(1));
  EXPECT_EQ(editLabel(1)->text(), "EDIT");
  EXPECT_EQ(line(PL::HouseShowAttendance), "2500");
  edit(2, "3100");
  EXPECT_EQ(fileBytes(SaveFile::Promotions), AttendanceSave([](PromotionRecord& p) {
                                               p.set(PL::HouseShowAttendance, "2500")
                                                   .set(PL::AShowTvAttendance, "3100")
                                                   .set(PL::BShowAttendancePercent, "60");
                                             }).fileBytes(SaveFile::Promotions));
}

// The second press of a double-click on EDIT is no OK: the big-show figure
// does not go through its encoding again (41666 shows as 49999, which would
// be stored as 41665), and nothing is written.
TEST_F(AttendanceTest, ADoubleClickOnEditOnlyStartsEditing) {
  load(AttendanceSave([](PromotionRecord& p) { p.set(PL::BigShowAttendanceBase, "41666"); }));
  open();
  const SavedGameStore before = windows().store();
  const std::filesystem::path file = game.path() / "Saved Games" / "Career" / std::string(SaveFile::Promotions);
  vmtest::WriteBytes(file, "mark");  // a rewrite would replace it
  doubleClick(editLabel(4));
  EXPECT_EQ(editLabel(4)->text(), "OK");
  EXPECT_FALSE(box(4)->isHidden());
  EXPECT_EQ(text("BigShowAttTxt"), "49999");
  EXPECT_FALSE(form().control<LabelButton>("Label11")->isEnabled());
  EXPECT_EQ(windows().store(), before);
  EXPECT_EQ(vmtest::ReadBytes(file), "mark");
}

// A figure longer than its box allows (put in the save by other means) is shown
// whole, so an untouched OK leaves it as it is instead of storing a cut-down figure.
TEST_F(AttendanceTest, AnOverlongStoredFigureIsKeptWholeInItsBox) {
  load(AttendanceSave([](PromotionRecord& p) { p.set(PL::BShowAttendancePercent, "100"); }));
  open();
  EXPECT_EQ(text("BShowAttTxt"), "100");
  click(editLabel(3));
  click(editLabel(3));
  EXPECT_EQ(editLabel(3)->text(), "EDIT");
  EXPECT_EQ(line(PL::BShowAttendancePercent), "100");
  // Once edited within the limit, the box takes two characters again.
  click(editLabel(3));
  type(box(3), "456");
  EXPECT_EQ(text("BShowAttTxt"), "45");
}

}  // namespace
}  // namespace vm
