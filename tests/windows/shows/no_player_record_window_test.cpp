// A save without a record of the player's promotion has no show figures and
// no show names. A show window opened in it shows them empty with every EDIT
// disabled: on its first opening, in place of its design captions, and after
// it has shown, and edited, a save that has them.
#include <ostream>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "windows/kit/window_host.h"
#include "windows/shows/show_window_fixture.h"

namespace vm {
namespace {

using vmtest::PromotionRecord;
using vmtest::SaveBuilder;
namespace PL = PromotionLine;

struct NoRecordCase {
  const char* what;
  WindowHost::Window window;
  std::vector<const char*> saveTexts;  // the labels and boxes that show the save's figures or names
  std::vector<const char*> editLabels;
  const char* firstBox;  // the first row's box, and a figure it accepts
  const char* typed;
};

void PrintTo(const NoRecordCase& c, std::ostream* os) { *os << c.what; }

class NoPlayerRecordTest : public vmtest::ShowWindowTest,
                           public ::testing::WithParamInterface<NoRecordCase> {
 protected:
  // The player's national promotion with a figure in every row and four shows.
  static SaveBuilder WithRecord() {
    SaveBuilder save;
    PromotionRecord& player = save.promotion(std::string(SaveBuilder::kPlayer))
                                  .set(PL::HouseShowAttendance, "1200")
                                  .set(PL::AShowTvAttendance, "3400")
                                  .set(PL::BShowAttendancePercent, "40")
                                  .set(PL::BigShowAttendanceBase, "500")
                                  .set(PL::BigShowBuys, "0.3188")
                                  .set(PL::TvReach, "National");
    const char* const shows[] = {"Steel Sunday", "Steel Monday", "Steel Friday", "Steel Late"};
    for (std::size_t b = 0; b < 4; ++b) player.show(b, shows[b], "TV", "1.2500");
    return save;
  }
  // Only a rival's record, with figures and shows of its own.
  static SaveBuilder WithoutRecord() {
    SaveBuilder save;
    save.promotion("Rival Pro")
        .set(PL::HouseShowAttendance, "900")
        .set(PL::TvReach, "National")
        .show(0, "Rival Weekly", "TV", "9.0000");
    return save;
  }

  void loadSave(const SaveBuilder& save, const std::string& name) {
    addSave(save, name);
    useSave(name);
  }

  FormWindow& window() { return windows().window(GetParam().window); }
  LabelButton* editLabel(const char* name) { return window().control<LabelButton>(name); }

  void openFromHome() {
    windows().form3().show();
    window().Open();
    ASSERT_TRUE(window().isVisible());
  }

  void expectNothingToEdit() {
    for (const char* name : GetParam().saveTexts) {
      EXPECT_EQ(Text(window().control<QWidget>(name)), "") << name;
    }
    for (const char* name : GetParam().editLabels) {
      EXPECT_FALSE(editLabel(name)->isHidden()) << name;
      EXPECT_FALSE(editLabel(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(window().control<LabelButton>("Label11")->isEnabled());
    LabelButton* first = editLabel(GetParam().editLabels.front());
    click(first);
    EXPECT_EQ(first->text(), "EDIT");
    EXPECT_TRUE(window().control<TextBox>(GetParam().firstBox)->isHidden());
  }
};

TEST_P(NoPlayerRecordTest, ShowsNoFigureAndNoEditInPlaceOfAnEarlierSaves) {
  const NoRecordCase& c = GetParam();
  loadSave(WithoutRecord(), "Other");
  openFromHome();
  {
    SCOPED_TRACE("the first opening");
    expectNothingToEdit();
  }
  click(window().control<LabelButton>("Label11"));

  loadSave(WithRecord(), "Career");
  openFromHome();
  for (const char* name : c.saveTexts) {
    EXPECT_NE(Text(window().control<QWidget>(name)), "") << name;
  }
  for (const char* name : c.editLabels) EXPECT_TRUE(editLabel(name)->isEnabled()) << name;
  // The player edits a figure of this save.
  LabelButton* first = editLabel(c.editLabels.front());
  click(first);
  type(window().control<TextBox>(c.firstBox), QString::fromLatin1(c.typed));
  click(first);
  ASSERT_EQ(first->text(), "EDIT");
  click(window().control<LabelButton>("Label11"));

  loadSave(WithoutRecord(), "Other");
  openFromHome();
  {
    SCOPED_TRACE("after a save with a record");
    expectNothingToEdit();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, NoPlayerRecordTest,
    ::testing::Values(
        NoRecordCase{"Attendance",
                     WindowHost::kAttendance,
                     {"HouseShowAttLbl", "AShowAttLbl", "BShowAttLbl", "BigShowAttLbl",
                      "HouseShowAttTxt", "AShowAttTxt", "BShowAttTxt", "BigShowAttTxt"},
                     {"EditLbl1", "EditLbl2", "EditLbl3", "EditLbl4"},
                     "HouseShowAttTxt",
                     "5000"},
        NoRecordCase{"PpvBuys", WindowHost::kPpvBuys, {"PPVBuysLbl", "PPVBuysTxt"}, {"EditLbl1"},
                     "PPVBuysTxt", "5000"},
        NoRecordCase{"Viewership",
                     WindowHost::kViewership,
                     {"AShow1Name", "AShow2Name", "BShow1Name", "BShow2Name", "AShow1ViewersLbl",
                      "AShow2ViewersLbl", "BShow1ViewersLbl", "BShow2ViewersLbl",
                      "AShow1ViewersTxt", "AShow2ViewersTxt", "BShow1ViewersTxt",
                      "BShow2ViewersTxt"},
                     {"EditLbl1", "EditLbl2", "EditLbl3", "EditLbl4"},
                     "AShow1ViewersTxt",
                     "5000"}),
    vmtest::CaseName());

}  // namespace
}  // namespace vm
