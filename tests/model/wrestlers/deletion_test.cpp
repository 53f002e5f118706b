/*
 * Checks deleting a wrestler from a save. DeleteRosterWrestler, for the player's wrestlers,
 * rewrites the release files and then the wrestler, win/loss and momentum files, while
 * DeleteOtherWrestler rewrites the reference files and then the wrestlers file. Each test builds a
 * save, loads it through the fixture, runs one deletion and compares the files and the store with
 * a hand-edited copy of the save. A parameterised case varies how many win/loss entries the
 * deleted wrestler has, and a last test checks how ListedWrestlerNames splits wrestlers between
 * the two windows.
 */
#include "model/wrestlers/deletion.h"

#include <gtest/gtest.h>

#include <ostream>

#include "model/wrestlers/operation_fixture.h"
#include "model/wrestlers/release.h"
#include "support/case_name.h"

namespace vm {
namespace {

using vmtest::kReferenceFiles;
using vmtest::kReleaseFiles;
using vmtest::kRosterFiles;
using vmtest::SaveBuilder;
using vmtest::Then;

using vmtest::kAce;
using vmtest::kPlayer;

class DeletionTest : public vmtest::OperationTest {};

// A roster with Ace, who has that many win/loss entries, a valet, a feud and
// a place in the player's promotion.
SaveBuilder RosterWithAce(int entries) {
  SaveBuilder save;
  save.wrestler("Bea Stone").set(L::Valet, kAce);
  save.wrestler(kAce);
  save.wrestler("Cal Rook", "Rival Pro");
  save.winLoss("Bea Stone", "Female", "3", "4", "40");
  // Ace's and Cal's entries alternate after Bea's, so removing Ace's entries must skip over Cal's.
  for (int e = 0; e < entries; ++e) {
    save.winLoss(kAce, "Male", std::to_string(e), "0", std::to_string(60 + e));
    save.winLoss("Cal Rook", "Male", "9", std::to_string(e), std::to_string(70 + e));
  }
  save.promotion(kPlayer).set(7, kAce);
  save.feud(0, "Singles", {kAce, "Bea Stone"});
  return save;
}

// The same save once Ace is deleted: the release takes his first entry, the
// deletion a second, and a third stays.
SaveBuilder AceDeleted(const SaveBuilder& save, int entries) {
  SaveBuilder expected = save;
  expected.wrestlers().erase(expected.wrestlers().begin() + 1);
  expected.wrestlers()[0].set(L::Valet, "no");
  auto& wl = expected.winLosses();
  // Removes Ace's first min(entries, 2) entries in order: with three entries, momentum 60 and 61
  // go and the entry with 62 stays.
  for (int removed = 0; removed < std::min(entries, 2); ++removed) {
    wl.erase(std::find_if(wl.begin(), wl.end(), [](const auto& e) { return e.name == kAce; }));
  }
  expected.promotions()[0].set(7, "NA").set(124, "-");
  std::vector<std::string>& main = expected.mainData();
  std::fill(main.begin() + 91, main.begin() + 103, "");
  std::fill(main.begin() + 275, main.begin() + 278, "0");
  main[305] = "-";
  main[306] = "0";
  return expected;
}

// How many win/loss entries Ace has before the deletion.
struct EntryCount {
  const char* what;
  int entries;
};

// Lets googletest print the parameter by its label instead of its raw bytes.
void PrintTo(const EntryCount& c, std::ostream* os) { *os << c.what; }

class RosterDeletionTest : public DeletionTest, public ::testing::WithParamInterface<EntryCount> {};

TEST_P(RosterDeletionTest, ReleasesThenRemovesHimAndUpToTwoEntries) {
  const int entries = GetParam().entries;
  const SaveBuilder save = RosterWithAce(entries);
  use(save);
  const WriteResult result = DeleteRosterWrestler(store, *folder, kAce);
  ASSERT_TRUE(result.ok()) << result.error().describe("write");
  // expectSave requires the release files to be written before the roster files, counting only
  // those whose bytes change.
  expectSave(AceDeleted(save, entries), Then(kReleaseFiles, kRosterFiles));
  // The store keeps Bea's entry, all of Cal's and any Ace entry past the second: with 3 entries
  // that is 1 + 3 + 1 = 5, with 2 it is 1 + 2 = 3.
  EXPECT_EQ(store.winLossCount(), 1u + entries + (entries == 3 ? 1u : 0u));
}


INSTANTIATE_TEST_SUITE_P(WinLossEntries, RosterDeletionTest,
                         ::testing::Values(EntryCount{"None", 0}, EntryCount{"One", 1},
                                           EntryCount{"Two", 2}, EntryCount{"Three", 3}),
                         vmtest::CaseName());

TEST_F(DeletionTest, OtherWrestlerKeepsHisWinLossEntryMomentumAndFeuds) {
  SaveBuilder save;
  save.wrestler("Bea Stone").set(L::Valet, "Cal Rook");
  save.wrestler("Cal Rook", "Rival Pro");
  save.wrestler("Dee Free", "Free Agent").set(L::Valet, "Cal Rook");
  save.winLoss("Cal Rook", "Male", "4", "4", "33");
  save.feud(1, "Singles", {"Cal Rook", "Bea Stone"});
  save.promotion(kPlayer).set(101, "Cal Rook");
  save.promotion("Rival Pro").set(7, "Cal Rook");
  save.title("Rival Pro", "Rival World", "<TYP=SING>", {"Cal Rook"});
  use(save);
  const WriteResult result = DeleteOtherWrestler(store, *folder, "Cal Rook");
  ASSERT_TRUE(result.ok()) << result.error().describe("write");

  SaveBuilder expected = save;
  // Dee is changed while still at index 2, before erasing Cal shifts her to 1; Bea, a player's
  // wrestler, keeps Cal as her valet while the free agent's becomes no.
  expected.wrestlers()[2].set(L::Valet, "no");
  expected.wrestlers().erase(expected.wrestlers().begin() + 1);
  expected.promotions()[0].set(101, "");
  expected.promotions()[1].set(7, "NA").set(124, "-");
  vmtest::ExpectVacated(expected, 0, "Week 3rd March 2026");
  // Win/loss, momentum and main data are not in the list, so Cal's entry, momentum and feud must
  // stay as they were.
  expectSave(expected, Then(kReferenceFiles, {"wrestlers.bv1"}));
}

TEST_F(DeletionTest, OnlyTheFirstOfTwoWrestlersOfTheSameNameGoes) {
  SaveBuilder save;
  save.wrestler("Cal Rook", "Rival Pro").set(L::ShortName, "First");
  save.wrestler("Dee Free", "Free Agent");
  save.wrestler("Cal Rook", "Free Agent").set(L::ShortName, "Second");
  use(save);
  ASSERT_TRUE(DeleteOtherWrestler(store, *folder, "Cal Rook").ok());

  SaveBuilder expected = save;
  // Only the first record named Cal Rook, the Rival Pro one, is erased; the free agent of the same
  // name stays.
  expected.wrestlers().erase(expected.wrestlers().begin());
  expectSave(expected, Then(kReferenceFiles, {"wrestlers.bv1"}));
}

TEST_F(DeletionTest, ANameNoWrestlerHasRemovesNothing) {
  SaveBuilder save;
  save.wrestler(kAce);
  save.winLoss(kAce, "Male", "1", "1");
  use(save);
  ASSERT_TRUE(DeleteRosterWrestler(store, *folder, "Nobody Here").ok());
  // No wrestler matches, so each expected file equals the baseline and no write may be recorded.
  expectSave(save, Then(kReleaseFiles, kRosterFiles));
}

TEST(ListedWrestlerNames, EachWindowsWrestlersInStoreOrder) {
  SaveBuilder save;
  save.wrestler("Zed Hart");
  save.wrestler("Amy Fox", "Free Agent");
  save.wrestler("Bo Dean");
  save.wrestler("Cy Moss", "steel city wrestling");
  save.wrestler("Di Hart", kPlayer + " ");
  save.wrestler("Ed Lowe", "Rival Pro");
  // A wrestler with an empty name but the player's promotion is still listed in the roster.
  save.wrestler("", kPlayer);
  SavedGameStore store;
  for (const vmtest::WrestlerRecord& w : save.wrestlers())
    for (std::size_t n = 0; n < kWrestlerRecordLines; ++n) store[WrestlerLine(n)].append(w.lines[n]);
  // The store is filled directly, without a folder, and main data gets the player's promotion name
  // as its only line.
  store[L::MainData].append(kPlayer);

  EXPECT_EQ(ListedWrestlerNames(store, WrestlerWindow::Roster),
            (std::vector<std::string>{"Zed Hart", "Bo Dean", ""}));
  // Cy's lowercase promotion and Di's trailing space place them among the others with the free
  // agent and the rival, each list in store order.
  EXPECT_EQ(ListedWrestlerNames(store, WrestlerWindow::Others),
            (std::vector<std::string>{"Amy Fox", "Cy Moss", "Di Hart", "Ed Lowe"}));
}

}  // namespace
}  // namespace vm
