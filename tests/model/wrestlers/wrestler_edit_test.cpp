/*
 * Tests the two CONFIRM paths of the wrestler editor: ConfirmRosterWrestler for a wrestler of the
 * player's promotion and ConfirmOtherWrestler for anyone else. Each test builds a save, loads it
 * with use(), runs one confirm whose write must succeed, and compares the store or the saved files
 * with an expected save derived from the starting one. A roster confirm also writes wins, losses
 * and momentum into each win/loss entry of the name, and releases the wrestler when his promotion
 * changes. An other confirm writes the wrestler file, and first renames every reference when the
 * Normal Name changes.
 */
#include "model/wrestlers/wrestler_edit.h"

#include <gtest/gtest.h>

#include "model/wrestlers/operation_fixture.h"

namespace vm {
namespace {

using vmtest::kReferenceFiles;
using vmtest::kReleaseFiles;
using vmtest::kRosterFiles;
using vmtest::SaveBuilder;
using vmtest::Then;

using vmtest::kAce;
using vmtest::kPlayer;

// Every field different from what the builder gives a wrestler.
EditedWrestler Edited(std::string promotion) {
  EditedWrestler e;
  e.drawValue = "37";
  e.ability = "88";
  e.hardcore = "12";
  e.micSkills = "99";
  e.charisma = "1";
  // DecidedToRetire is stored as "D", as ExpectRosterValues expects.
  e.retirement = Retirement::DecidedToRetire;
  e.promotion = std::move(promotion);
  e.gender = "Male";
  e.disp = "Heel";
  e.weightClass = "Light";
  // Month and year are joined into one Expires value, "June 2027", except for a Free Agent, whose
  // Expires becomes "Free Agent" whatever these hold.
  e.expireMonth = "June";
  e.expireYear = "2027";
  // The leading zeros come back unchanged ("007" here, "012" for wins below), so these values are
  // written as given.
  e.wages = "007";
  e.available = false;
  return e;
}

RosterWrestlerEdit RosterEdit(std::string promotion = kPlayer) {
  RosterWrestlerEdit edit;
  edit.common = Edited(std::move(promotion));
  // injured = true is stored as Cond "Inj"; wins, losses and momentum go into his win/loss
  // entries, not into the wrestler record.
  edit.injured = true;
  edit.morale = "100";
  // Stored as role code "3", per RoleCode.
  edit.role = "Upper Carder";
  edit.wins = "012";
  edit.losses = "3";
  edit.momentum = "77";
  return edit;
}

// What Edited() and RosterEdit() write into a wrestler.
void ExpectRosterValues(vmtest::WrestlerRecord& w) {
  // Promotion and Gender are left as built; callers that expect either to change set it
  // afterwards, as ReleasedToFreeAgent does for Promotion.
  w.set(L::DrawValue, "37").set(L::Ability, "88").set(L::Hardcore, "12").set(L::MicSkills, "99")
      .set(L::Charisma, "1").set(L::Cond, "Inj").set(L::Morale, "100").set(L::Retire, "D")
      .set(L::Disp, "Heel").set(L::WeightClass, "Light").set(L::Role, "3")
      .set(L::Expires, "June 2027").set(L::Wages, "007");
}

class RosterConfirmTest : public vmtest::OperationTest {
 protected:
  // Ace has two win/loss entries; the second carries a gender that differs
  // from his own.
  SaveBuilder save() {
    SaveBuilder save;
    // Bea names Ace as her valet, so a release of Ace has a reference to clear.
    save.wrestler(kAce);
    save.wrestler("Bea Stone").set(L::Valet, kAce);
    // Entry order: 0 is Ace (Male), 1 is Bea Stone, 2 is Ace again (Female).
    save.winLoss(kAce, "Male", "5", "6", "50")
        .winLoss("Bea Stone", "Female", "3", "4", "40")
        .winLoss(kAce, "Female", "7", "8", "55");
    return save;
  }
  // The save once Ace has been confirmed into the free agents: his first
  // entry goes with the release, after the values were written into it.
  static SaveBuilder ReleasedToFreeAgent(const SaveBuilder& before) {
    SaveBuilder expected = before;
    ExpectRosterValues(expected.wrestlers()[0]);
    // Expires is overwritten too, because a Free Agent's expiry is "Free Agent" rather than the
    // edited June 2027.
    expected.wrestlers()[0].set(L::Promotion, "Free Agent").set(L::Expires, "Free Agent");
    // Releasing Ace clears Bea's valet reference to him.
    expected.wrestlers()[1].set(L::Valet, "no");
    expected.winLosses().erase(expected.winLosses().begin());
    // After erasing index 0 the list is Bea (0) and Ace's second entry (1); only the latter keeps
    // the edited wins, losses and momentum.
    auto& kept = expected.winLosses()[1];
    kept.wins = "012";
    kept.losses = "3";
    kept.momentum = "77";
    return expected;
  }
  void confirm(const RosterWrestlerEdit& edit, std::string_view name = kAce) {
    const WriteResult result = ConfirmRosterWrestler(store, *folder, name, edit);
    ASSERT_TRUE(result.ok()) << result.error().describe("write");
  }
};

TEST_F(RosterConfirmTest, WritesTheValuesAndEveryWinLossEntryOfHis) {
  const SaveBuilder before = save();
  use(before);
  confirm(RosterEdit());

  // The gender did not change, so no entry's gender is touched.
  SaveBuilder expected = before;
  ExpectRosterValues(expected.wrestlers()[0]);
  // Indices 0 and 2 are Ace's; Bea's entry at 1 keeps 3, 4 and 40.
  for (std::size_t j : {0, 2}) {
    auto& e = expected.winLosses()[j];
    e.wins = "012";
    e.losses = "3";
    e.momentum = "77";
  }
  expectSave(expected, kRosterFiles);
}

TEST_F(RosterConfirmTest, AChangedGenderReachesEveryWinLossEntryOfHis) {
  SaveBuilder before = save();
  // Cy Moss's entry lands at index 3 and shows that only entries of the edited name change gender.
  before.winLoss("Cy Moss", "Male", "1", "1", "20");
  use(before);
  RosterWrestlerEdit edit = RosterEdit();
  edit.common.gender = "Female";
  confirm(edit);

  EXPECT_EQ(store[L::Gender].read(0), "Female");
  // Traced: Ace's first entry goes Male to Female, Bea's is already Female, Ace's second is
  // already Female, and Cy stays Male.
  EXPECT_EQ(store[L::WLGenders].items(),
            (std::vector<std::string>{"Female", "Female", "Female", "Male"}));
}

TEST_F(RosterConfirmTest, AnotherPromotionWritesFirstThenReleasesHim) {
  const SaveBuilder before = save();
  use(before);
  confirm(RosterEdit("Free Agent"));
  expectSave(ReleasedToFreeAgent(before), Then(kReleaseFiles, kRosterFiles));
}

// Once a release of his is in the store, he is no longer the player's: a
// CONFIRM of him (still listed until the window is opened again) to yet
// another promotion releases nothing more, and his next entry stays.
TEST_F(RosterConfirmTest, AWrestlerAlreadyReleasedKeepsHisNextEntry) {
  const SaveBuilder before = save();
  use(before);
  confirm(RosterEdit("Free Agent"));
  restart();
  // This time he moves to Rival Pro, not to the free agents.
  confirm(RosterEdit("Rival Pro"));  // still listed, picked and confirmed again

  SaveBuilder expected = ReleasedToFreeAgent(before);
  // Expires returns to June 2027 because he is no longer a Free Agent; the rest of the first
  // release stays as it was.
  expected.wrestlers()[0].set(L::Promotion, "Rival Pro").set(L::Expires, "June 2027");
  // A second release would have erased Ace's remaining entry as well.
  EXPECT_EQ(store[L::WLNames].items(), (std::vector<std::string>{"Bea Stone", kAce}));
  expectSave(expected, kRosterFiles);
}

TEST_F(RosterConfirmTest, AnEntryWithoutAMomentumLineGetsNone) {
  SaveBuilder before;
  before.wrestler(kAce);
  // Ace's entry has no momentum, so afterwards Momentum holds only Bea's 40 while WLWins covers
  // both entries.
  before.winLoss("Bea Stone", "Female", "3", "4", "40").winLoss(kAce, "Male", "5", "6", std::nullopt);
  use(before);
  confirm(RosterEdit());
  EXPECT_EQ(store[L::Momentum].items(), (std::vector<std::string>{"40"}));
  EXPECT_EQ(store[L::WLWins].items(), (std::vector<std::string>{"3", "012"}));
}

TEST_F(RosterConfirmTest, ANameNoWrestlerHasChangesNothing) {
  const SaveBuilder before = save();
  use(before);
  confirm(RosterEdit(), "Nobody Here");
  expectSave(before, kRosterFiles);
}

TEST_F(RosterConfirmTest, ANameNoWrestlerHasIsStillReleasedFromThePlayersPromotion) {
  SaveBuilder before = save();
  // Slot 7 of the player's promotion names someone who has no wrestler record.
  before.promotion(kPlayer).set(7, "Gone Man");
  use(before);
  confirm(RosterEdit("Rival Pro"), "Gone Man");

  SaveBuilder expected = before;
  // The release sets slot 7 to "NA" and slot 124 to "-" and writes the release files, though no
  // wrestler record matched the name.
  expected.promotions()[0].set(7, "NA").set(124, "-");
  expectSave(expected, Then(kReleaseFiles, kRosterFiles));
}

TEST_F(RosterConfirmTest, AvailabilityIsWrittenOnlyWhenTheWrestlerIsMadeAvailable) {
  const struct {
    bool available;
    const char* injury;
    const char* injuryAfter;
    const char* statusAfter;
  } cases[] = {
      {true, "4", "0", ""},
      {true, "0", "0", "Resting"},
      {false, "4", "4", "Resting"},
  };
  // Only the first case changes anything: injury 4 made available becomes injury 0 with an empty
  // status; injury 0, or an unavailable wrestler, keeps Resting.
  for (const auto& c : cases) {
    SaveBuilder before;
    before.wrestler(kAce).set(L::Injury, c.injury).set(L::Status, "Resting");
    use(before);
    RosterWrestlerEdit edit = RosterEdit();
    edit.common.available = c.available;
    confirm(edit);
    EXPECT_EQ(store[L::Injury].read(0), c.injuryAfter) << c.available << " " << c.injury;
    EXPECT_EQ(store[L::Status].read(0), c.statusAfter) << c.available << " " << c.injury;
  }
}

TEST(RoleCode, EachRoleAndAnythingElse) {
  const struct {
    const char* shown;
    const char* code;
  } cases[] = {{"Lower Carder", "1"}, {"Mid Carder", "2"},   {"Upper Carder", "3"},
               {"Non-Wrestling", "0"}, {"- Select -", "0"}, {"mid carder", "0"}};
  // Matching is exact and case-sensitive, so "mid carder" and "- Select -" both fall to "0", like
  // Non-Wrestling.
  for (const auto& c : cases) EXPECT_EQ(RoleCode(c.shown), c.code) << c.shown;
}

class OtherConfirmTest : public vmtest::OperationTest {
 protected:
  static OtherWrestlerEdit OtherEdit(std::string normalName) {
    OtherWrestlerEdit edit;
    edit.common = Edited("Rival Pro");
    // Female matches Cal Rook's saved gender; available = true clears his injury 2 and his status
    // Hurt.
    edit.common.gender = "Female";
    edit.common.available = true;
    edit.normalName = std::move(normalName);
    edit.shortName = "Crow";
    edit.longName = "Cal the Crow Rook";
    edit.indieBookings = "Yes";
    edit.basedIn = "UK";
    return edit;
  }
  SaveBuilder save() {
    SaveBuilder save;
    save.wrestler("Cal Rook", "Rival Pro")
        .set(L::Gender, "Female")
        .set(L::Injury, "2")
        .set(L::Status, "Hurt")
        .set(L::Codeline, "<ROLE=A><BASE=USA><GIM=B>");
    // Dee Free's valet and Rival Pro's slot 7 are the references a rename must reach.
    save.wrestler("Dee Free", "Free Agent").set(L::Valet, "Cal Rook");
    save.promotion("Rival Pro").set(7, "Cal Rook");
    save.winLoss("Cal Rook", "Female", "1", "1");
    return save;
  }
  // What OtherEdit() writes into Cal Rook, his Normal Name aside: the based-in
  // tag moves to the end of his Codeline, the other tags keep their order.
  static vmtest::WrestlerRecord& ExpectOtherValues(vmtest::WrestlerRecord& w) {
    return w.set(L::DrawValue, "37").set(L::Ability, "88").set(L::Hardcore, "12")
        .set(L::MicSkills, "99").set(L::Charisma, "1").set(L::Retire, "D").set(L::Disp, "Heel")
        .set(L::WeightClass, "Light").set(L::Expires, "June 2027").set(L::Wages, "007")
        .set(L::Injury, "0").set(L::Status, "").set(L::IndieBookings, "Yes")
        .set(L::Codeline, "<ROLE=A><GIM=B><BASE=UK>").set(L::ShortName, "Crow")
        .set(L::LongName, "Cal the Crow Rook");
  }
  void confirm(const OtherWrestlerEdit& edit) {
    const WriteResult result = ConfirmOtherWrestler(store, *folder, "Cal Rook", edit);
    ASSERT_TRUE(result.ok()) << result.error().describe("write");
  }
};

TEST_F(OtherConfirmTest, SameNormalNameWritesTheWrestlerFileOnly) {
  const SaveBuilder before = save();
  use(before);
  confirm(OtherEdit("Cal Rook"));

  // The gender is written even though it did not change; win/loss entries are
  // left alone.
  SaveBuilder expected = before;
  ExpectOtherValues(expected.wrestlers()[0]);
  // With the Normal Name unchanged, only the wrestler file is written.
  expectSave(expected, {"wrestlers.bv1"});
}

TEST_F(OtherConfirmTest, ANewNormalNameRenamesHisReferencesFirst) {
  const SaveBuilder before = save();
  use(before);
  confirm(OtherEdit("cal rook"));  // a change of letter case is a new name

  SaveBuilder expected = before;
  ExpectOtherValues(expected.wrestlers()[0]).set(L::NormalName, "cal rook");
  // Both references follow the new name; his win/loss entry is expected unchanged.
  expected.wrestlers()[1].set(L::Valet, "cal rook");
  expected.promotions()[0].set(7, "cal rook");
  expectSave(expected, Then(kReferenceFiles, {"wrestlers.bv1"}));
}

TEST_F(OtherConfirmTest, AFreeAgentsContractExpiryIsFreeAgent) {
  use(save());
  OtherWrestlerEdit edit = OtherEdit("Cal Rook");
  edit.common.promotion = "Free Agent";
  // The placeholder month and year never reach Expires.
  edit.common.expireMonth = edit.common.expireYear = "- Select -";
  confirm(edit);
  EXPECT_EQ(store[L::Promotion].read(0), "Free Agent");
  EXPECT_EQ(store[L::Expires].read(0), "Free Agent");
}

}  // namespace
}  // namespace vm
