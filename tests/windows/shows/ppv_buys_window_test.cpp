/*
 * Exercises the pay-per-view buys window. It shows the player's big-show buys line decoded as
 * stored × 3450 / 1.1, rounded and comma-grouped, and stores a typed figure back as figure × 1.1 /
 * 3450 to four decimals. The EDIT label turns to OK and opens the box. OK checks the figure, and a
 * blank box reverts to the stored one. Accepted figures go to the in-memory promotions store and
 * reach the file only through HOME SCREEN.
 */
#include "windows/shows/ppv_buys_window.h"

#include "model/store/saved_game_store.h"
#include "windows/shows/show_window_fixture.h"

namespace vm {
namespace {

using vmtest::SaveBuilder;
namespace PL = PromotionLine;

// The warning for any text that is not plain digits from 1000 to 100000000.
const QString kRange = "Must be a whole numeric value in the range 1000 - 100000000.";

// The rival's record comes first, so the player's is the second, which stored() reads by default;
// the rival's 9.9999 must stay untouched.
SaveBuilder BuysSave(std::string stored = "0.3188") {
  SaveBuilder save;
  save.promotion("Rival Pro").set(PL::BigShowBuys, "9.9999");
  save.promotion(std::string(SaveBuilder::kPlayer)).set(PL::BigShowBuys, std::move(stored));
  return save;
}

class PpvBuysTest : public vmtest::ShowWindowTest {
 protected:
  Form8& form() { return windows().form8(); }
  void open() {
    windows().form3().show();
    form().Open();
  }
  LabelButton* editLabel() { return form().control<LabelButton>("EditLbl1"); }
  LabelButton* home() { return form().control<LabelButton>("Label11"); }
  TextBox* box() { return form().control<TextBox>("PPVBuysTxt"); }
  QString label() { return form().control<QLabel>("PPVBuysLbl")->text(); }
  void edit(const QString& typed) {
    click(editLabel());
    ASSERT_EQ(editLabel()->text(), "OK");
    type(box(), typed);
    click(editLabel());
  }
  // Reads the big-show buys line of the record starting at line record.
  std::string stored(std::size_t record = PL::RecordLines) {
    return windows().store()[L::Promotions].read(record + PL::BigShowBuys);
  }
};

TEST_F(PpvBuysTest, OpensWithTheDecodedFigure) {
  load(BuysSave());
  open();
  EXPECT_TRUE(form().isVisible());
  EXPECT_FALSE(onHomeScreen());
  EXPECT_EQ(label(), "1,000");  // 999.87 rounded
  EXPECT_EQ(box()->text(), "1000");
  EXPECT_TRUE(box()->isHidden());
  EXPECT_EQ(box()->maxLength(), 9);
}

TEST_F(PpvBuysTest, AcceptedFiguresAreStoredEncodedAndReopenAsTyped) {
  // Stored = typed × 1.1 / 3450 to four places, so 5000 × 1.1 / 3450 = 1.59420 gives "1.5942".
  // Leading zeros are dropped, so "0001000" stores like 1000 and reopens as "1000".
  const struct {
    QString typed;
    std::string stored;
    QString shown;  // after the store and after reopening
  } cases[] = {
      {"1000", "0.3188", "1,000"},
      {"5000", "1.5942", "5,000"},
      {"100000", "31.8841", "100,000"},
      {"100000000", "31884.0580", "100,000,000"},
      {"0001000", "0.3188", "1,000"},
  };
  load(BuysSave("1.0000"));
  for (const auto& c : cases) {
    open();
    edit(c.typed);
    EXPECT_EQ(editLabel()->text(), "EDIT");
    EXPECT_EQ(stored(), c.stored) << c.typed.toStdString();
    EXPECT_EQ(label(), c.shown);
    open();
    EXPECT_EQ(label(), c.shown);
    EXPECT_EQ(box()->text(), QString(c.shown).remove(QLatin1Char(','))) << c.typed.toStdString();
  }
  // Record 0 is the rival's, still 9.9999 after every edit.
  EXPECT_EQ(stored(0), "9.9999");
}

TEST_F(PpvBuysTest, FiguresOutsideTheRangeAreRefused) {
  load(BuysSave());
  open();
  click(editLabel());
  // Each refused text raises the range warning and keeps the box open with OK showing.
  for (const QString typed : {"999", "100000001", "1,000", "1000.5", "1e6", "-1000"}) {
    type(box(), typed);
    dialogs.expectWarning(kRange);
    click(editLabel());
    EXPECT_EQ(editLabel()->text(), "OK") << typed.toStdString();
  }
  EXPECT_EQ(stored(), "0.3188");
  // maxLength 9 drops the tenth digit as it is typed.
  type(box(), "1234567890");
  EXPECT_EQ(box()->text(), "123456789");
}

TEST_F(PpvBuysTest, ABlankOkRefillsTheBoxAndStoresNothing) {
  // 31.8841 × 3450 / 1.1 = 99999.97, which rounds to 100000.
  load(BuysSave("31.8841"));
  open();
  click(editLabel());
  // While editing, HOME SCREEN is disabled and the label is hidden, so the click below leaves the
  // window open.
  EXPECT_FALSE(home()->isEnabled());
  EXPECT_TRUE(form().control<QLabel>("PPVBuysLbl")->isHidden());
  click(home());  // does nothing while editing
  EXPECT_TRUE(form().isVisible());
  type(box(), "");
  click(editLabel());
  EXPECT_EQ(box()->text(), "100000");
  EXPECT_EQ(label(), "100,000");
  EXPECT_TRUE(home()->isEnabled());
  EXPECT_EQ(stored(), "31.8841");
}

// The second press of a double-click on EDIT is no OK: the figure shown
// (3136 for 1.0000) is not stored back in its coarser form.
TEST_F(PpvBuysTest, ADoubleClickOnEditOnlyStartsEditing) {
  load(BuysSave("1.0000"));
  open();
  // A copy of the whole store, compared after the double-click to show that nothing was stored.
  const SavedGameStore before = windows().store();
  doubleClick(editLabel());
  EXPECT_EQ(editLabel()->text(), "OK");
  EXPECT_FALSE(box()->isHidden());
  EXPECT_FALSE(home()->isEnabled());
  EXPECT_EQ(windows().store(), before);
  EXPECT_EQ(stored(), "1.0000");
}

// Nothing changed, nothing is written: not even the file's LF line ends
// become CR LF.
TEST_F(PpvBuysTest, HomeScreenLeavesThePromotionsFileAloneWhenUnchanged) {
  const std::string written = loadWithLfEndings(BuysSave(), SaveFile::Promotions);
  open();
  click(home());
  EXPECT_TRUE(onHomeScreen());
  EXPECT_EQ(fileBytes(SaveFile::Promotions), LfOnly(written));
}

TEST_F(PpvBuysTest, AnAcceptedFigureIsWrittenOnlyByHomeScreen) {
  // A second record for the player follows. The window shows the last one: 3.1884 × 3450 / 1.1 ≈
  // 9999.98, shown as 10,000.
  SaveBuilder save = BuysSave();
  save.promotion(std::string(SaveBuilder::kPlayer)).set(PL::BigShowBuys, "3.1884");
  load(save);
  open();
  EXPECT_EQ(label(), "10,000");  // the last of the player's records
  const std::string before = fileBytes(SaveFile::Promotions);
  edit("5000");
  EXPECT_EQ(fileBytes(SaveFile::Promotions), before);

  // A failed write keeps the player here; the next HOME SCREEN writes it all.
  homeScreenFailsThenSucceeds(&form(), home(), SaveFile::Promotions);
  // Both player records get 5000 stored as 1.5942, while the rival keeps 9.9999.
  SaveBuilder expected = BuysSave("1.5942");
  expected.promotion(std::string(SaveBuilder::kPlayer)).set(PL::BigShowBuys, "1.5942");
  EXPECT_EQ(fileBytes(SaveFile::Promotions), expected.fileBytes(SaveFile::Promotions));
}

}  // namespace
}  // namespace vm
