/*
 * Exercises the viewership window, which has one row per show block (A Show 1, A Show 2, B Show 1,
 * B Show 2) of the player's promotion record. A show of kind "PPV" shows and stores its buys as
 * typed. For the other kinds here, the line is decoded as stored × 10000 × 0.8, and a typed figure
 * is stored as figure / 8000 to four decimals. Rows are hidden when the reach is not exactly
 * "National" or a show has no name. Edits go to the in-memory promotions store and reach the file
 * through HOME SCREEN.
 */
#include "windows/shows/viewership_window.h"

#include <functional>

#include "model/store/saved_game_store.h"
#include "windows/shows/show_window_fixture.h"

namespace vm {
namespace {

using vmtest::PromotionRecord;
using vmtest::SaveBuilder;
namespace PL = PromotionLine;

const QString kRange = "Must be a whole numeric value in the range 1000 - 100000000.";
const QString kInstruction = "Enter the average number of viewers if on National TV or buys if weekly PPV";
const QString kNoShows = "You have no shows airing on National TV or Weekly PPV.";

// The player's national promotion: A Show 1 on weekly PPV, A Show 2 on TV, B
// Show 1 not running, B Show 2 on TV.
SaveBuilder ViewershipSave(const std::function<void(PromotionRecord&)>& change = {}) {
  SaveBuilder save;
  save.promotion("Rival Pro").set(PL::TvReach, "National").show(0, "Rival Weekly", "TV", "9.0000");
  // Show 2 has no name and so does not run. Show 3 holds "abc", which is no number, and is of kind
  // "Cable", which is encoded like TV.
  PromotionRecord& player = save.promotion(std::string(SaveBuilder::kPlayer))
                              .set(PL::TvReach, "National")
                              .show(0, "Steel Sunday", "PPV", "0012000")
                              .show(1, "Steel Monday", "TV", "1.2500")
                              .show(2, "", "TV", "2.0000")
                              .show(3, "Steel <Late> & Co", "Cable", "abc");
  // change runs on the player's record after its defaults are set, so a case can override any of
  // them.
  if (change) change(player);
  return save;
}

constexpr const char* kNames[] = {"AShow1Name", "AShow2Name", "BShow1Name", "BShow2Name"};
constexpr const char* kLabels[] = {"AShow1ViewersLbl", "AShow2ViewersLbl", "BShow1ViewersLbl",
                                   "BShow2ViewersLbl"};
constexpr const char* kBoxes[] = {"AShow1ViewersTxt", "AShow2ViewersTxt", "BShow1ViewersTxt",
                                  "BShow2ViewersTxt"};

class ViewershipTest : public vmtest::ShowWindowTest {
 protected:
  Form9& form() { return windows().form9(); }
  void open() {
    windows().form3().show();
    form().Open();
  }
  // Rows 0 to 3 map to EditLbl1 to EditLbl4.
  LabelButton* editLabel(int show) {
    return form().control<LabelButton>(("EditLbl" + std::to_string(show + 1)).c_str());
  }
  LabelButton* home() { return form().control<LabelButton>("Label11"); }
  TextBox* box(int show) { return form().control<TextBox>(kBoxes[show]); }
  QString label(int show) { return form().control<QLabel>(kLabels[show])->text(); }
  QString overview() { return form().control<QLabel>("OverviewLbl")->text(); }
  bool rowShown(int show) {
    return !form().control<QLabel>(kNames[show])->isHidden() &&
           !form().control<QLabel>(kLabels[show])->isHidden() && !editLabel(show)->isHidden();
  }
  // Unlike rowShown, this also needs the box hidden; the box stays hidden in a shown row until
  // EDIT.
  bool rowHidden(int show) {
    return form().control<QLabel>(kNames[show])->isHidden() &&
           form().control<QLabel>(kLabels[show])->isHidden() && editLabel(show)->isHidden() &&
           box(show)->isHidden();
  }
  void edit(int show, const QString& typed) {
    click(editLabel(show));
    ASSERT_EQ(editLabel(show)->text(), "OK");
    type(box(show), typed);
    click(editLabel(show));
  }
  // Reads a show's figure line at the record's start plus that show block's start plus the figure
  // offset. The default record is the player's.
  std::string figure(int show, std::size_t record = PL::RecordLines) {
    return windows().store()[L::Promotions].read(record + ShowBlock::Starts[show] + ShowBlock::ShowFigure);
  }
};

TEST_F(ViewershipTest, OpensWithBuysForPayPerViewAndViewersForTv) {
  load(ViewershipSave());
  open();
  EXPECT_TRUE(form().isVisible());
  EXPECT_FALSE(onHomeScreen());
  EXPECT_EQ(overview(), kInstruction);
  EXPECT_TRUE(rowShown(0));
  EXPECT_EQ(form().control<QLabel>("AShow1Name")->text(), "Steel Sunday");
  EXPECT_EQ(label(0), "12,000");
  // The stored "0012000" loses its leading zeros in the box.
  EXPECT_EQ(box(0)->text(), "12000");
  EXPECT_EQ(label(1), "10,000");  // 1.25 x 10000 x 0.8
  EXPECT_EQ(box(1)->text(), "10000");
  EXPECT_TRUE(rowHidden(2));  // no name: the show does not run
  EXPECT_TRUE(rowShown(3));
  EXPECT_EQ(form().control<QLabel>("BShow2Name")->text(), "Steel <Late> & Co");
  EXPECT_EQ(label(3), "000");  // a figure that holds no number counts as 0
  EXPECT_EQ(box(3)->text(), "0");
  for (int show = 0; show < 4; ++show) EXPECT_TRUE(box(show)->isHidden()) << show;
}

TEST_F(ViewershipTest, WithoutNationalReachOrShowsThereIsNothingToEdit) {
  // Lowercase "national" counts as not national, as "Regional" does. The third case leaves every
  // show unnamed.
  const std::function<void(PromotionRecord&)> cases[] = {
      [](PromotionRecord& p) { p.set(PL::TvReach, "national"); },
      [](PromotionRecord& p) { p.set(PL::TvReach, "Regional"); },
      [](PromotionRecord& p) {
        for (std::size_t b = 0; b < 4; ++b) p.show(b, "", "TV", "1.0000");
      },
  };
  for (const auto& change : cases) {
    load(ViewershipSave(change));
    open();
    for (int show = 0; show < 4; ++show) EXPECT_TRUE(rowHidden(show)) << show;
    EXPECT_EQ(overview(), kNoShows);
    // The same window opened on a national promotion shows its rows again.
    load(ViewershipSave());
    open();
    EXPECT_TRUE(rowShown(0));
    EXPECT_EQ(overview(), kInstruction);
  }
}

TEST_F(ViewershipTest, ConfirmedFiguresAreStoredAsBuysOrEncodedViewers) {
  load(ViewershipSave());
  open();
  // A pay-per-view figure is stored exactly as typed, leading zeros included.
  edit(0, "0012000");
  EXPECT_EQ(figure(0), "0012000");
  EXPECT_EQ(label(0), "12,000");
  // 10000 / 8000 = 1.25, stored to four decimals as "1.2500".
  edit(1, "10000");
  EXPECT_EQ(figure(1), "1.2500");
  // Show 3's kind is "Cable", and it is encoded like TV: 1000 / 8000 = 0.1250.
  edit(3, "1000");
  EXPECT_EQ(figure(3), "0.1250");
  EXPECT_EQ(label(3), "1,000");
  edit(1, "100000000");
  EXPECT_EQ(figure(1), "12500.0000");
  EXPECT_EQ(label(1), "100,000,000");
  EXPECT_EQ(box(1)->text(), "100000000");  // keeps the typed text
  EXPECT_EQ(figure(0, 0), "9.0000");        // the rival's show is not the player's
}

TEST_F(ViewershipTest, FiguresOutsideTheRangeAreRefused) {
  load(ViewershipSave());
  open();
  click(editLabel(1));
  // Each refused text warns and keeps the row in OK, leaving the stored 1.2500 as it was.
  for (const QString typed : {"999", "1,000", "1000.5", "100000001", "12k"}) {
    type(box(1), typed);
    dialogs.expectWarning(kRange);
    click(editLabel(1));
    EXPECT_EQ(editLabel(1)->text(), "OK") << typed.toStdString();
  }
  EXPECT_EQ(figure(1), "1.2500");
  type(box(1), "1000");
  click(editLabel(1));
  EXPECT_EQ(editLabel(1)->text(), "EDIT");
}

TEST_F(ViewershipTest, EditingLocksTheOtherRowsAndHomeScreenAndABlankOkReverts) {
  load(ViewershipSave());
  open();
  // Editing one row disables the other rows' EDIT labels and HOME SCREEN, so the HOME SCREEN click
  // below leaves the window open.
  click(editLabel(0));
  EXPECT_FALSE(box(0)->isHidden());
  EXPECT_TRUE(form().control<QLabel>(kLabels[0])->isHidden());
  EXPECT_FALSE(editLabel(1)->isEnabled());
  EXPECT_FALSE(editLabel(3)->isEnabled());
  click(home());
  EXPECT_TRUE(form().isVisible());
  type(box(0), "");
  click(editLabel(0));
  // A blank OK refills the box from the stored figure and stores nothing.
  EXPECT_EQ(box(0)->text(), "12000");
  EXPECT_EQ(label(0), "12,000");
  EXPECT_TRUE(editLabel(1)->isEnabled());
  EXPECT_TRUE(home()->isEnabled());
  EXPECT_EQ(figure(0), "0012000");
}

TEST_F(ViewershipTest, TwoPlayerRecordsShowTheFirstAndBothReceiveTheFigure) {
  // A second player record follows, with Regional reach and the kinds of shows 0 and 1 swapped.
  // The window shows the first record's show 0.
  SaveBuilder save = ViewershipSave();
  save.promotion(std::string(SaveBuilder::kPlayer))
      .set(PL::TvReach, "Regional")
      .show(0, "Other Sunday", "TV", "2.5000")
      .show(1, "Other Monday", "PPV", "7000");
  load(save);
  open();
  EXPECT_TRUE(rowShown(0));
  EXPECT_EQ(form().control<QLabel>("AShow1Name")->text(), "Steel Sunday");
  EXPECT_EQ(label(0), "12,000");

  // Each record stores the figure in its own show's kind.
  edit(0, "4000");
  edit(1, "8000");
  const std::size_t second = 2 * PL::RecordLines;
  EXPECT_EQ(figure(0), "4000");
  EXPECT_EQ(figure(0, second), "0.5000");
  EXPECT_EQ(figure(1), "1.0000");
  EXPECT_EQ(figure(1, second), "8000");

  // A revert puts back the second record's figure.
  windows().store()[L::Promotions].set(second + ShowBlock::Starts[0] + ShowBlock::ShowFigure, "2.5000");
  click(editLabel(0));
  type(box(0), "");
  click(editLabel(0));
  EXPECT_EQ(box(0)->text(), "20000");
  EXPECT_EQ(label(0), "4,000");
}

TEST_F(ViewershipTest, WithoutAPlayerRecordTheRowsShowNothingToEdit) {
  // Renaming the player's record leaves the save with no record of the player's promotion.
  load(ViewershipSave([](PromotionRecord& p) { p.set(PL::PromotionName, "Someone Else"); }));
  open();
  EXPECT_EQ(form().control<QLabel>("AShow1Name")->text(), "");
  EXPECT_EQ(label(0), "");
  for (int show = 0; show < 4; ++show) {
    // The rows stay shown, with empty text and disabled EDIT labels, and the overview keeps the
    // instruction.
    EXPECT_TRUE(rowShown(show)) << show;
    EXPECT_FALSE(editLabel(show)->isEnabled()) << show;
  }
  EXPECT_EQ(overview(), kInstruction);
}

TEST_F(ViewershipTest, HomeScreenWritesThePromotionsFileAndStaysWhenTheWriteFails) {
  const std::string unchanged = loadWithLfEndings(ViewershipSave(), SaveFile::Promotions);
  open();
  // 20000 / 8000 = 2.5000 for the TV show 1; the file keeps its LF bytes until HOME SCREEN.
  edit(1, "20000");
  EXPECT_EQ(fileBytes(SaveFile::Promotions), LfOnly(unchanged));  // not written yet

  homeScreenFailsThenSucceeds(&form(), home(), SaveFile::Promotions);
  // The written file matches a fresh build whose only change is show 1's figure, with CR LF
  // endings.
  EXPECT_EQ(fileBytes(SaveFile::Promotions), ViewershipSave([](PromotionRecord& p) {
                                               p.show(1, "Steel Monday", "TV", "2.5000");
                                             }).fileBytes(SaveFile::Promotions));
}

// Nothing changed, nothing is written: not even the file's LF line ends
// become CR LF.
TEST_F(ViewershipTest, HomeScreenLeavesThePromotionsFileAloneWhenUnchanged) {
  const std::string written = loadWithLfEndings(ViewershipSave(), SaveFile::Promotions);
  open();
  click(home());
  EXPECT_TRUE(onHomeScreen());
  EXPECT_EQ(fileBytes(SaveFile::Promotions), LfOnly(written));
}

}  // namespace
}  // namespace vm
