/*
 * Checks the stored encodings of big-show buys, national viewers and big-show attendance. It also
 * checks the in-game date text and its day suffixes, the feud slot line numbers, and the reading
 * and writing of the BASE tags in a based-in text.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/common/numbers.h"
#include "model/store/encodings.h"
#include "model/store/save_layout.h"
#include "model/store/saved_game_store.h"

namespace vm {
namespace {

TEST(Encodings, BigShowBuysRoundTrip) {
  EXPECT_EQ(EncodeBigShowBuys(100000), "31.8841");
  // Decoding does not return the exact number encoded, but formatting rounds it back: 100000.1318
  // shows as "100,000" and 999.8727 as "1,000".
  EXPECT_NEAR(DecodeBigShowBuys("31.8841").number, 100000.1318, 1e-4);
  EXPECT_EQ(FormatNumber(DecodeBigShowBuys("31.8841"), Mask::Thousands), "100,000");
  EXPECT_EQ(EncodeBigShowBuys(1000), "0.3188");
  EXPECT_NEAR(DecodeBigShowBuys("0.3188").number, 999.8727, 1e-4);
  EXPECT_EQ(FormatNumber(DecodeBigShowBuys("0.3188"), Mask::Thousands), "1,000");
  EXPECT_EQ(FormatNumber(DecodeBigShowBuys("0.3188"), Mask::Whole), "1000");
  EXPECT_EQ(EncodeBigShowBuys(100000000), "31884.0580");
}

TEST(Encodings, NationalViewers) {
  EXPECT_EQ(EncodeNationalViewers(10000), "1.2500");
  EXPECT_DOUBLE_EQ(DecodeNationalViewers("1.2500").number, 10000);
}

TEST(Encodings, BigShowAttendance) {
  const struct {
    const char* typed;
    const char* stored;
    const char* shown;
  } cases[] = {{"50000", "41666", "49999"}, {"60000", "50000", "60000"},
               {"10", "8", "9"}, {"500000", "416666", "499999"}, {"000010", "8", "9"}};
  // The typed figure is stored divided by 1.2 and shown multiplied by 1.2, each rounded down, so a
  // round trip can lose one: 50000 → 41666 → 49999.2 → 49999, while 60000 → 50000 → 60000. The
  // leading zeros in "000010" are read as 10.
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeBigShowAttendance(c.typed), c.stored) << c.typed;
    EXPECT_EQ(DecodeBigShowAttendance(c.stored), c.shown) << c.typed;
  }
}

TEST(InGameDate, DaySuffixes) {
  const struct {
    const char* day;
    const char* suffix;
  } cases[] = {{"1", "st "},  {"21", "st "}, {"31", "st "}, {"2", "nd "}, {"22", "nd "},
               {"3", "rd "},  {"23", "rd "}, {"11", "th "}, {"12", "th "}, {"13", "th "},
               {"01", "th "}, {"4", "th "},  {"", "th "}};
  // 11, 12 and 13 take "th", as do "01" with its leading zero and an empty day; each suffix ends
  // with a space.
  for (const auto& c : cases) EXPECT_EQ(DaySuffix(c.day), c.suffix) << c.day;
}

TEST(InGameDate, JoinsTheDateLines) {
  SavedGameStore store;
  for (const char* line : {"Steel City", "x", "Week", "3", "March", "2026"})
    store[L::MainData].append(line);
  EXPECT_EQ(InGameDateText(store), "Week 3rd March 2026");
}

TEST(Layout, FeudSlotsAndTheirCompanions) {
  // Slot 9 starts at 91 + 9 × 12 = 199, and its twelfth line is 199 + 11 = 210.
  EXPECT_EQ(FeudSlot::Start(0), 91u);
  EXPECT_EQ(FeudSlot::Start(9) + FeudSlot::Lines - 1, 210u);
  EXPECT_EQ(FeudSlot::AuxTripleStart(9), 302u);
  EXPECT_EQ(FeudSlot::AuxPairStart(9) + 1, 324u);
}

TEST(Layout, BasedInTags) {
  // The tag's index is returned: USA 0, OTH 3 (and UK 1, JAP 2 in the writes below). Tags match
  // case by case, so "usa" finds nothing.
  EXPECT_EQ(ReadBasedIn("<X><BASE=UK><BASE=USA>"), 0u);  // USA is looked for first
  EXPECT_EQ(ReadBasedIn("<BASE=OTH>"), 3u);
  EXPECT_EQ(ReadBasedIn("<BASE=usa>"), std::nullopt);
  // Every BASE tag is removed and the chosen one is appended at the end; a text already holding
  // <BASE=JAP> comes back unchanged, its UK tag included.
  EXPECT_EQ(WriteBasedIn("<A><BASE=UK>b<BASE=USA>c", 2), "<A>bc<BASE=JAP>");
  EXPECT_EQ(WriteBasedIn("<BASE=UK><BASE=JAP>", 2), "<BASE=UK><BASE=JAP>");
  EXPECT_EQ(WriteBasedIn("", 1), "<BASE=UK>");
}

}  // namespace
}  // namespace vm
