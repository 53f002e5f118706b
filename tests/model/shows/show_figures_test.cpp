/*
 * Checks how show figures are read from and stored into the player's promotion records:
 * attendance, pay-per-view buys, the viewership window and each show's figure. Reads come from the
 * last record that carries the player's name, and stores go to every such record. A rival's record
 * between them is left alone. Some figures are kept encoded and are converted on the way in and
 * out.
 */
#include "model/shows/show_figures.h"

#include <string>

#include "model/shows/show_model_fixture.h"
#include "model/store/save_layout.h"

namespace vm {
namespace {

using vmtest::SaveBuilder;

// Two records carry the player's promotion name (lines 0 and 328), with a
// rival's between them: figures are read from the last and stored in both.
class ShowFiguresTest : public vmtest::ShowModelTest {
 protected:
  // Each promotion record takes 164 lines, so the three records start at 0, 164 and 328.
  static constexpr std::size_t kFirst = 0, kRival = 164, kLast = 328;
  SaveBuilder twoPlayerRecords() {
    SaveBuilder save;
    // The first record's figures differ from the last's, so each check shows which record was
    // read.
    save.promotion(std::string(SaveBuilder::kPlayer))
        .set(PromotionLine::HouseShowAttendance, "900")
        .set(PromotionLine::BShowAttendancePercent, "-")
        .set(PromotionLine::BigShowBuys, "1.0000")
        .set(PromotionLine::TvReach, "National")
        .show(0, "Monday Brawl", "TV", "1.2500")
        .show(1, "Friday Fury", "PPV", "2500");
    save.promotion("Rival Pro").set(PromotionLine::BShowAttendancePercent, "-");
    save.promotion(std::string(SaveBuilder::kPlayer))
        .set(PromotionLine::HouseShowAttendance, "1500")
        .set(PromotionLine::BShowAttendancePercent, "-")
        .set(PromotionLine::BigShowAttendanceBase, "8333")
        .set(PromotionLine::TvReach, "Regional")
        .show(0, "Monday Brawl", "PPV", "3000")
        .show(1, "Friday Fury", "TV", "2.5000");
    return save;
  }
  // A save with a rival record only, for the checks that need no player record.
  SaveBuilder noPlayerRecord() {
    SaveBuilder save;
    save.promotion("Rival Pro").set(PromotionLine::BShowAttendancePercent, "-");
    return save;
  }
  static const std::string& Line(const SavedGameStore& store, std::size_t line) {
    return store[L::Promotions].read(line);
  }
};

TEST_F(ShowFiguresTest, AttendanceIsReadFromTheLastRecordAndStoredInEvery) {
  SavedGameStore store = load(twoPlayerRecords());
  EXPECT_EQ(ReadAttendance(store, Attendance::HouseShow), "1500");
  // 8333 × 1.2 = 9999.6, shown as 9999.
  EXPECT_EQ(ReadAttendance(store, Attendance::BigShow), "9999");  // 8333 * 1.2, rounded down
  // An unset B-show percentage becomes 60 in the player's records only.
  EXPECT_EQ(ReadAttendance(store, Attendance::BShowPercent), "60");
  const std::size_t percent = PromotionLine::BShowAttendancePercent;
  EXPECT_EQ(Line(store, kFirst + percent), "60");
  EXPECT_EQ(Line(store, kLast + percent), "60");
  EXPECT_EQ(Line(store, kRival + percent), "-");

  // AShowTv is stored as typed, leading zeros kept; BigShow 12000 is stored as 12000 / 1.2 =
  // 10000.
  EXPECT_TRUE(StoreAttendance(store, Attendance::AShowTv, "000450"));
  EXPECT_TRUE(StoreAttendance(store, Attendance::BigShow, "12000"));
  for (std::size_t record : {kFirst, kLast}) {
    EXPECT_EQ(Line(store, record + PromotionLine::AShowTvAttendance), "000450");
    EXPECT_EQ(Line(store, record + PromotionLine::BigShowAttendanceBase), "10000");
  }
  // The rival's line keeps its built value.
  EXPECT_EQ(Line(store, kRival + PromotionLine::AShowTvAttendance), "3000");
}

TEST_F(ShowFiguresTest, WithoutAPlayerRecordNothingIsReadOrStored) {
  SavedGameStore store = load(noPlayerRecord());
  // A copy taken first, so the last check can show that no call wrote anything.
  const SavedGameStore before = store;
  EXPECT_FALSE(ReadAttendance(store, Attendance::BShowPercent));
  EXPECT_FALSE(StoreAttendance(store, Attendance::HouseShow, "500"));
  EXPECT_FALSE(ReadPpvBuys(store));
  EXPECT_FALSE(StorePpvBuys(store, 5000));
  EXPECT_FALSE(ReadViewership(store));
  EXPECT_FALSE(ReadShowFigure(store, 0));
  EXPECT_FALSE(StoreShowFigure(store, 0, "5000"));
  EXPECT_EQ(store, before);
}

TEST_F(ShowFiguresTest, AttendanceCaptions) {
  // Captions drop leading zeros and group thousands with commas, while the percentage keeps its
  // digits as given.
  EXPECT_EQ(AttendanceCaption(Attendance::HouseShow, "001500"), "1,500");
  EXPECT_EQ(AttendanceCaption(Attendance::BigShow, "250000"), "250,000");
  EXPECT_EQ(AttendanceCaption(Attendance::BShowPercent, "060"), "060% of the A-Show Attendance");
}

TEST_F(ShowFiguresTest, PpvBuysAreDecodedFromTheLastRecordAndStoredEncodedInEvery) {
  SavedGameStore store = load(twoPlayerRecords());
  ASSERT_TRUE(ReadPpvBuys(store));
  // Decoding is not exact: the last record's "31.8841" gives about 100000.1318.
  EXPECT_NEAR(ReadPpvBuys(store)->number, 100000.1318, 1e-4);  // the last record's "31.8841"
  EXPECT_TRUE(StorePpvBuys(store, 1000));
  // 1000 buys encode to "0.3188", written to both player records.
  for (std::size_t record : {kFirst, kLast}) EXPECT_EQ(Line(store, record + PromotionLine::BigShowBuys), "0.3188");
  EXPECT_EQ(Line(store, kRival + PromotionLine::BigShowBuys), "31.8841");
}

TEST_F(ShowFiguresTest, TheWindowShowsTheFirstRecordsShowsAndRevertsToTheLasts) {
  SavedGameStore store = load(twoPlayerRecords());
  const std::optional<Viewership> viewership = ReadViewership(store);
  ASSERT_TRUE(viewership);
  // National comes from the first record's TvReach, "National", not from the last record's
  // "Regional".
  EXPECT_TRUE(viewership->national);
  EXPECT_EQ(viewership->shows[0].name, "Monday Brawl");
  // "1.2500" decodes to 10000 viewers.
  EXPECT_DOUBLE_EQ(viewership->shows[0].figure.number, 10000);  // TV: encoded viewers
  EXPECT_DOUBLE_EQ(viewership->shows[1].figure.number, 2500);  // weekly PPV: buys as stored
  EXPECT_EQ(viewership->shows[2].name, "");
  EXPECT_EQ(ReadShowFigure(store, 0).value().number, 3000);
  // The last record's show 1 is TV with "2.5000", twice 1.2500, so 20000 viewers; its show 0 is
  // the PPV "3000", read as stored.
  EXPECT_EQ(ReadShowFigure(store, 1).value().number, 20000);
}

TEST_F(ShowFiguresTest, AShowFigureIsStoredByEachRecordsKindOfShow) {
  SavedGameStore store = load(twoPlayerRecords());
  const std::size_t figure = ShowBlock::Starts[0] + ShowBlock::ShowFigure;
  // Each player record converts the typed figure by the kind of its own show 0. The first record's
  // show 0 is TV, so 10000 is encoded as "1.2500"; the last record's is PPV, so the text is stored
  // as typed.
  EXPECT_TRUE(StoreShowFigure(store, 0, "0010000"));
  EXPECT_EQ(Line(store, kFirst + figure), "1.2500");   // TV
  EXPECT_EQ(Line(store, kLast + figure), "0010000");   // PPV, as typed
  // The rival's line stays as built.
  EXPECT_EQ(Line(store, kRival + figure), "0.0000");
}

}  // namespace
}  // namespace vm
