/*
 * Checks the two bulk wrestler changes on a small roster: MakeAllHappy raises morale to 100 and
 * MakeAllAvailable sets injury 0, empty status and condition 100, each only for wrestlers whose
 * promotion equals the player's exactly, and each writes only wrestlers.bv1.
 */
#include "model/wrestlers/bulk_changes.h"

#include <gtest/gtest.h>

#include "model/wrestlers/operation_fixture.h"

namespace vm {
namespace {

using vmtest::SaveBuilder;

using vmtest::kPlayer;

class BulkChangesTest : public vmtest::OperationTest {
 protected:
  // Two of the player's wrestlers, a free agent and wrestlers of promotions
  // whose names only nearly match the player's.
  SaveBuilder roster() {
    SaveBuilder save;
    save.wrestler("Ace Carver").set(L::Morale, "40").set(L::Injury, "3").set(L::Status, "Broken arm")
        .set(L::Cond, "Inj");
    save.wrestler("Bea Stone").set(L::Morale, "100").set(L::Status, "Resting").set(L::Cond, "45");
    save.wrestler("Cal Rook", "Free Agent").set(L::Morale, "30").set(L::Injury, "2").set(L::Cond, "Inj");
    // Dee's promotion differs from the player's only in case and Eve's only by a trailing space,
    // and both stay untouched, so the match is exact.
    save.wrestler("Dee Moss", "steel city wrestling").set(L::Morale, "20").set(L::Injury, "1");
    save.wrestler("Eve Lane", kPlayer + " ").set(L::Morale, "20").set(L::Injury, "1");
    return save;
  }
};

TEST_F(BulkChangesTest, MakeAllHappyRaisesThePlayersWrestlersOnly) {
  const SaveBuilder save = roster();
  use(save);
  ASSERT_TRUE(MakeAllHappy(store, *folder).ok());

  SaveBuilder expected = save;
  expected.wrestlers()[0].set(L::Morale, "100");
  expectSave(expected, {"wrestlers.bv1"});
}

// Bea is already at 100, so the expected bytes equal the baseline and expectSave demands that no
// write be recorded while the file still matches.
TEST_F(BulkChangesTest, MakeAllHappyRewritesTheFileWhenNothingChanges) {
  SaveBuilder save;
  save.wrestler("Bea Stone").set(L::Morale, "100");
  use(save);
  ASSERT_TRUE(MakeAllHappy(store, *folder).ok());
  expectSave(save, {"wrestlers.bv1"});
}

TEST_F(BulkChangesTest, MakeAllAvailableHealsThePlayersUnavailableWrestlers) {
  SaveBuilder save = roster();
  save.wrestler("Fay Dunn").set(L::Injury, "").set(L::Status, "x").set(L::Cond, "80");
  save.wrestler("Gil Roe").set(L::Injury, "0 ").set(L::Cond, "12");
  save.wrestler("Hal Moe").set(L::Cond, "Inj");  // available: keeps "Inj"
  use(save);
  ASSERT_TRUE(MakeAllAvailable(store, *folder).ok());

  SaveBuilder expected = save;
  // Only Ace (injury 3), Fay (empty injury) and Gil (injury "0 ") are healed; Bea and Hal, whose
  // injury lines the builder leaves unset, keep a Resting status, condition 45 or Inj.
  for (std::size_t w : {0, 5, 6}) {
    expected.wrestlers()[w].set(L::Injury, "0").set(L::Status, "").set(L::Cond, "100");
  }
  expectSave(expected, {"wrestlers.bv1"});
}

}  // namespace
}  // namespace vm
