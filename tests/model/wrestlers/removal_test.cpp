/*
 * Checks that removing a wrestler from every promotion clears valets outside the player's
 * promotion, the name slots of every promotion record and every title he holds, whoever owns it.
 * His own win/loss entry, momentum line and feuds stay. Each test runs the removal on a built save
 * and compares the reference files with an edited copy.
 */
#include "model/wrestlers/removal.h"

#include <gtest/gtest.h>

#include "model/wrestlers/operation_fixture.h"

namespace vm {
namespace {

using vmtest::kReferenceFiles;
using vmtest::SaveBuilder;

using vmtest::kCal;
using vmtest::kPlayer;

class RemovalTest : public vmtest::OperationTest {
 protected:
  void remove(std::string_view name = kCal) {
    const WriteResult result = RemoveFromAllPromotions(store, *folder, name);
    ASSERT_TRUE(result.ok()) << result.error().describe("write");
  }
};

TEST_F(RemovalTest, ValetsOutsideThePlayersPromotionAndNothingOfHisOwn) {
  SaveBuilder save;
  save.wrestler(kCal, "Rival Pro");
  save.wrestler("Bea Stone").set(L::Valet, kCal);
  save.wrestler("Dee Free", "Free Agent").set(L::Valet, kCal);
  save.wrestler("Gus Hale", "Rival Pro").set(L::Valet, kCal);
  save.wrestler("Hal Moe", "steel city wrestling").set(L::Valet, kCal);
  save.winLoss(kCal, "Male", "4", "4", "33");
  save.feud(1, "Singles", {kCal, "Bea Stone"});
  use(save);
  remove();

  // His win/loss entry, momentum line and feud stay; the main data is not written.
  SaveBuilder expected = save;
  // Indices 2 to 4 are the free agent, the rival's wrestler and Hal Moe, whose promotion differs
  // from kPlayer only in case and so counts as another. Bea Stone keeps her valet.
  for (std::size_t w : {2, 3, 4}) expected.wrestlers()[w].set(L::Valet, "no");
  expectSave(expected, kReferenceFiles);
}

TEST_F(RemovalTest, NameSlotsOfEveryPromotionThePlayersIncluded) {
  SaveBuilder save;
  save.wrestler(kCal, "Rival Pro");
  save.promotion(kPlayer).set(101, kCal);
  save.promotion("Rival Pro").set(7, kCal).set(124, "r124").set(113, kCal).set(95, kCal + "x");
  save.promotion("Other Fed").set(93, kCal).set(94, "c94").set(99, kCal).set(100, "c100").set(102, kCal);
  use(save);
  remove();

  SaveBuilder expected = save;
  expected.promotions()[0].set(101, "");
  expected.promotions()[1].set(7, "NA").set(124, "-").set(113, "-");
  expected.promotions()[2].set(93, "").set(94, "").set(99, "").set(100, "").set(102, "");
  expectSave(expected, kReferenceFiles);
}

TEST_F(RemovalTest, EveryTitleHeHoldsWhoeverOwnsIt) {
  SaveBuilder save;
  save.wrestler(kCal, "Rival Pro");
  save.mainLine(MainDataLine::DayOfMonth, "11");
  save.title("Rival Pro", "Rival World", "<TYP=SING>", {kCal});
  save.title(kPlayer, "SCW Odd Tag", "<TYP=TAG>", {"Bo Dean", "Cy Moss", kCal});
  save.title(kPlayer, "SCW Tag", "<TYP=TAG>", {"Bo Dean", kCal});
  save.title("", "Ownerless Trios", "<TYP=TRIO>", {"Bo Dean", "Cy Moss", kCal});
  use(save);
  remove();

  SaveBuilder expected = save;
  // Title 1 names him as a tag title's third member and stays. The ownerless trios title is
  // vacated, and day 11 gives "11th".
  for (std::size_t c : {0, 2, 3}) vmtest::ExpectVacated(expected, c, "Week 11th March 2026");
  expectSave(expected, kReferenceFiles);
}

TEST_F(RemovalTest, NothingNamesHimYetTheThreeFilesAreRewritten) {
  SaveBuilder save;
  save.wrestler(kCal, "Rival Pro");
  save.wrestler("Dee Free", "Free Agent").set(L::Valet, kCal);
  save.promotion("Rival Pro").set(7, kCal);
  save.title("Rival Pro", "Rival World", "<TYP=SING>", {kCal});
  save.history("Old Belt");
  use(save);
  remove("Nobody Here");
  // Nothing matches, yet the reference files are still expected as written.
  expectSave(save, kReferenceFiles);
}

}  // namespace
}  // namespace vm
