/*
 * Checks that releasing a wrestler from the player's promotion clears what names him: other
 * wrestlers' valets, his first win/loss entry, his feuds, the name slots of the player's promotion
 * records and the player's titles he holds. Each test builds a save, loads it through use(), runs
 * the release and compares the written files with an edited copy of the builder. Matching is by
 * exact text, so a different case, a trailing space or an extra letter keeps a line.
 */
#include "model/wrestlers/release.h"

#include <gtest/gtest.h>

#include "model/wrestlers/operation_fixture.h"

namespace vm {
namespace {

using vmtest::kReleaseFiles;
using vmtest::SaveBuilder;

using vmtest::kAce;
using vmtest::kPlayer;

class ReleaseTest : public vmtest::OperationTest {
 protected:
  // A failed ASSERT returns only from this helper, so the calling test still goes on to compare
  // the save.
  void release(std::string_view name = kAce) {
    const WriteResult result = ReleaseFromPlayerPromotion(store, *folder, name);
    ASSERT_TRUE(result.ok()) << result.error().describe("write");
  }
};

// What erasing feud slot k leaves in the main data.
void ExpectErased(SaveBuilder& expected, std::size_t k) {
  std::vector<std::string>& main = expected.mainData();
  // Slot k has twelve lines from 91 + 12k, three more from 275 + 3k and two from 305 + 2k; for k =
  // 9 these are 199 to 210, 302 to 304, 323 and 324.
  for (std::size_t line = 91 + 12 * k; line < 103 + 12 * k; ++line) main.at(line) = "";
  for (std::size_t line = 275 + 3 * k; line < 278 + 3 * k; ++line) main.at(line) = "0";
  main.at(305 + 2 * k) = "-";
  main.at(306 + 2 * k) = "0";
}

TEST_F(ReleaseTest, ValetsOfThePlayersWrestlersAndHisFirstWinLossEntry) {
  SaveBuilder save;
  save.wrestler(kAce);
  save.wrestler("Bea Stone").set(L::Valet, kAce);
  save.wrestler("Cal Rook", "Rival Pro").set(L::Valet, kAce);
  save.wrestler("Dee Free", "Free Agent").set(L::Valet, kAce);
  save.wrestler("Eve Lane").set(L::Valet, "ace carver");
  save.winLoss("Bea Stone", "Female", "3", "4", "40")
      .winLoss(kAce, "Male", "10", "2", "61")
      .winLoss("Cal Rook", "Male", "5", "5", "70")
      .winLoss(kAce, "Male", "1", "1", "62");
  use(save);
  release();

  SaveBuilder expected = save;
  // Of the four valets naming him, only Bea Stone's becomes "no": Cal's and Dee's promotions are
  // "Rival Pro" and "Free Agent", and Eve's "ace carver" differs in case.
  expected.wrestlers()[1].set(L::Valet, "no");
  // Only his first entry, at index 1, goes; the later entry with his name stays.
  expected.winLosses().erase(expected.winLosses().begin() + 1);
  expectSave(expected, kReleaseFiles);
}

TEST_F(ReleaseTest, FeudsNamingHimInAnySlotWhateverTheirType) {
  SaveBuilder save;
  save.wrestler(kAce);
  save.feud(0, "Singles", {"Bo Dean", "Cy Moss", kAce});
  save.feud(2, "Tag Team", {"Bo Dean", "Cy Moss", "Di Hart", kAce});
  save.feud(4, "singles", {kAce, "Bo Dean"});
  save.feud(5, "Singles", {"Bo Dean", "Cy Moss"});
  save.feud(6, "Singles", {"ace carver", kAce + " "});
  save.feud(9, "None", {"Bo Dean", kAce});
  use(save);
  release();

  SaveBuilder expected = save;
  // Slot 5 does not name him, and slot 6 names him only in another case or with a trailing space,
  // so both stay; slot 4's lower-case type and slot 9's "None" do not stop an erase.
  for (std::size_t k : {0, 2, 4, 9}) ExpectErased(expected, k);
  expectSave(expected, kReleaseFiles);
  // Slot 9 is the last: its lines end the slots and the two companion groups.
  EXPECT_EQ(store[L::MainData].read(210), "");
  EXPECT_EQ(store[L::MainData].read(304), "0");
  EXPECT_EQ(store[L::MainData].read(323), "-");
  EXPECT_EQ(store[L::MainData].read(324), "0");
  EXPECT_EQ(store[L::MainData].read(325), "md325");
}

TEST_F(ReleaseTest, NameSlotsOfEveryRecordOfThePlayersPromotion) {
  SaveBuilder save;
  save.wrestler(kAce);
  save.promotion(kPlayer)
      .set(7, kAce).set(124, "r7")
      .set(97, kAce).set(98, "r98")
      .set(100, kAce)  // a companion line alone counts for nothing
      .set(101, kAce)
      .set(108, kAce).set(109, "Bo Dean").set(115, kAce).set(123, kAce);
  save.promotion("Rival Pro").set(7, kAce).set(93, kAce).set(94, "c94").set(110, kAce);
  save.promotion(kPlayer).set(93, kAce + " ").set(95, kAce).set(96, "c96").set(102, kAce);
  use(save);
  release();

  SaveBuilder expected = save;
  expected.promotions()[0]
      .set(7, "NA").set(124, "-")
      .set(97, "").set(98, "")
      .set(101, "")
      .set(108, "-").set(115, "-").set(123, "-");
  expected.promotions()[2].set(95, "").set(96, "").set(102, "");
  expectSave(expected, kReleaseFiles);
}

TEST_F(ReleaseTest, ThePlayersTitlesHeHoldsByTheLinesThatCountForTheirKind) {
  SaveBuilder save;
  save.wrestler(kAce);
  save.mainLine(MainDataLine::DayOfMonth, "22");
  save.history("Old Belt").history("Week 1st January 2020").history("Won");
  save.title(kPlayer, "SCW World", "<TYP=SING>", {kAce});
  save.title(kPlayer, "SCW Tag", "<TYP=TAG>", {"Bo Dean", kAce});
  save.title(kPlayer, "SCW Trios", "<TYP=TRIO>", {"Bo Dean", "Cy Moss", kAce});
  save.title(kPlayer, "SCW Odd Tag", "<TYP=TAG>", {"Bo Dean", "Cy Moss", kAce});
  save.title(kPlayer, "SCW Tag Holder", "<TYP=TAG>", {}).set(6, kAce);
  save.title("Rival Pro", "Rival World", "<TYP=SING>", {kAce});
  save.title(kPlayer, "SCW Trio Lead", "<TYP=TRIO>", {kAce});
  use(save);
  release();

  SaveBuilder expected = save;
  // Titles 3 and 4 name him only in lines their tag kind does not count, and title 5 is a rival's.
  // Day 22 gives the "22nd" in the history date.
  for (std::size_t c : {0, 1, 2, 6}) vmtest::ExpectVacated(expected, c, "Week 22nd March 2026");
  expectSave(expected, kReleaseFiles);
}

TEST_F(ReleaseTest, NothingNamesHimYetTheFourFilesAreRewritten) {
  SaveBuilder save;
  save.wrestler(kAce);
  save.wrestler("Bea Stone").set(L::Valet, kAce);
  save.winLoss(kAce, "Male", "1", "2");
  save.promotion(kPlayer).set(7, kAce);
  save.title(kPlayer, "SCW World", "<TYP=SING>", {kAce});
  save.feud(3, "Singles", {kAce, "Bea Stone"});
  save.history("Old Belt");
  use(save);
  release("Nobody Here");
  // No line changes, yet the release's files are still expected as written.
  expectSave(save, kReleaseFiles);
}

TEST_F(ReleaseTest, AnEntryWithoutAMomentumLineTakesNoneWithIt) {
  SaveBuilder save;
  save.wrestler(kAce);
  // His entry has no momentum value, so removing it leaves Bea's "40" as the only momentum line.
  save.winLoss("Bea Stone", "Female", "3", "4", "40").winLoss(kAce, "Male", "1", "2", std::nullopt);
  use(save);
  release();

  SaveBuilder expected = save;
  expected.winLosses().pop_back();
  expectSave(expected, kReleaseFiles);
  EXPECT_EQ(store[L::Momentum].items(), (std::vector<std::string>{"40"}));
}

// Files the game cut short keep their length: lines past their end are not
// written, so no line is added to them.
TEST_F(ReleaseTest, ShortFilesKeepTheirLength) {
  SaveBuilder save;
  save.wrestler(kAce);
  save.feud(8, "Singles", {kAce, "Bo Dean"});
  save.mainData().resize(200);  // slot 8 ends at line 198; its companions are missing
  save.promotion(kPlayer);
  save.promotion(kPlayer).set(7, kAce).lines.resize(100);  // +124 is missing
  use(save);
  release();

  SaveBuilder expected = save;
  for (std::size_t line = 187; line <= 198; ++line) expected.mainData()[line] = "";
  expected.promotions()[1].set(7, "NA");
  expectSave(expected, kReleaseFiles);
  EXPECT_EQ(store[L::MainData].length(), 200u);
  EXPECT_EQ(store[L::Promotions].length(), 264u);
}

TEST(VacateChampionship, DatesTheHistoryEntryWithTheDaySuffix) {
  const struct {
    const char* day;
    const char* date;
  } cases[] = {{"1", "Week 1st May 2027"},   {"2", "Week 2nd May 2027"},
               {"3", "Week 3rd May 2027"},   {"11", "Week 11th May 2027"},
               {"12", "Week 12th May 2027"}, {"13", "Week 13th May 2027"},
               {"21", "Week 21st May 2027"}, {"22", "Week 22nd May 2027"},
               {"23", "Week 23rd May 2027"}, {"31", "Week 31st May 2027"},
               {"01", "Week 01th May 2027"}, {"4", "Week 4th May 2027"}};
  // Teens take "th", 21 to 23 and 31 take "st", "nd" and "rd", and "01" keeps its zero and takes
  // "th".
  for (const auto& c : cases) {
    SavedGameStore store;
    store[L::MainData] = StoreList({kPlayer, "x", "Week", c.day, "May", "2027"});
    std::vector<std::string> title(20, "keep");
    title[1] = "Gold Belt";
    title[6] = kAce;
    store[L::Championships] = StoreList(title);
    store[L::TitleHistory].append("earlier");
    VacateChampionship(store, 0);

    EXPECT_EQ(store[L::TitleHistory].items(),
              (std::vector<std::string>{"earlier", "Gold Belt", c.date, "Vacated"}))
        << c.day;
    std::vector<std::string> vacated = title;
    vacated[6] = "Vacant";
    vacated[7] = vacated[8] = vacated[9] = "";
    vacated[10] = vacated[13] = "0";
    EXPECT_EQ(store[L::Championships].items(), vacated);
  }
}

}  // namespace
}  // namespace vm
