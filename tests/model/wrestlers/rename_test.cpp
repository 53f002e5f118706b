#include "model/wrestlers/rename.h"

#include <gtest/gtest.h>

#include "model/wrestlers/deletion.h"
#include "model/wrestlers/operation_fixture.h"
#include "model/wrestlers/release.h"
#include "model/wrestlers/removal.h"

namespace vm {
namespace {

using vmtest::kReferenceFiles;
using vmtest::SaveBuilder;

using vmtest::kPlayer;
const std::string kOld = vmtest::kCal;
const std::string kNew = "Cal \"The Crow\" Rook";

class RenameTest : public vmtest::OperationTest {
 protected:
  void rename() {
    const WriteResult result = RenameWrestlerReferences(store, *folder, kOld, kNew);
    ASSERT_TRUE(result.ok()) << result.error().describe("write");
  }
};

TEST_F(RenameTest, ValetsOfEveryWrestlerThatEqualTheOldName) {
  SaveBuilder save;
  save.wrestler(kOld, "Rival Pro");
  save.wrestler("Bea Stone").set(L::Valet, kOld);
  save.wrestler("Dee Free", "Free Agent").set(L::Valet, kOld);
  save.wrestler("Gus Hale", "Rival Pro").set(L::Valet, "cal rook");
  save.wrestler("Hal Moe", "Rival Pro").set(L::Valet, kOld + " Jr");
  use(save);
  rename();

  SaveBuilder expected = save;
  for (std::size_t w : {1, 2}) expected.wrestlers()[w].set(L::Valet, kNew);
  expectSave(expected, kReferenceFiles);
}

TEST_F(RenameTest, NameSlotsOfEveryPromotionButNotTheirCompanions) {
  SaveBuilder save;
  save.wrestler(kOld, "Rival Pro");
  save.promotion(kPlayer).set(7, kOld).set(124, kOld).set(93, kOld).set(94, kOld).set(102, kOld);
  save.promotion("Rival Pro").set(7, kOld).set(99, kOld).set(101, kOld).set(108, kOld).set(123, kOld)
      .set(5, kOld);  // not a name slot
  use(save);
  rename();

  SaveBuilder expected = save;
  expected.promotions()[0].set(7, kNew).set(93, kNew).set(102, kNew);
  expected.promotions()[1].set(7, kNew).set(99, kNew).set(101, kNew).set(108, kNew).set(123, kNew);
  expectSave(expected, kReferenceFiles);
}

TEST_F(RenameTest, HolderLinesThatCountForEachTitlesKind) {
  SaveBuilder save;
  save.wrestler(kOld, "Rival Pro");
  save.title(kPlayer, "SCW World", "<TYP=SING>", {kOld});
  save.title("Rival Pro", "Rival Tag", "<TYP=TAG>", {kOld, "Bo Dean", kOld}).set(6, kOld);
  save.title("Rival Pro", "Rival Trios", "<TYP=TRIO>", {"Bo Dean", kOld, "Cy Moss"});
  save.title(kPlayer, "Untyped", "<TYP=NONE>", {}).set(6, kOld).set(7, kOld);
  use(save);
  rename();

  SaveBuilder expected = save;
  expected.titles()[0].set(6, kNew);
  expected.titles()[1].set(7, kNew).set(9, kNew);  // the tag title's holder line keeps the old name
  expected.titles()[2].set(8, kNew);
  expectSave(expected, kReferenceFiles);
}

// The operations that look for a wrestler's name in the lines that can name
// him, each with the files it rewrites.
struct NameOperation {
  const char* name;
  WriteResult (*run)(SavedGameStore&, const SaveFolder&, std::string_view name);
  std::vector<std::string> files;
};
const NameOperation kNameOperations[] = {
    {"rename", [](SavedGameStore& s, const SaveFolder& f,
                  std::string_view name) { return RenameWrestlerReferences(s, f, name, kNew); },
     kReferenceFiles},
    {"release", [](SavedGameStore& s, const SaveFolder& f,
                   std::string_view name) { return ReleaseFromPlayerPromotion(s, f, name); },
     vmtest::kReleaseFiles},
    {"removal", [](SavedGameStore& s, const SaveFolder& f,
                   std::string_view name) { return RemoveFromAllPromotions(s, f, name); },
     kReferenceFiles},
    {"roster deletion", [](SavedGameStore& s, const SaveFolder& f,
                           std::string_view name) { return DeleteRosterWrestler(s, f, name); },
     vmtest::Then(vmtest::kReleaseFiles, vmtest::kRosterFiles)},
    {"other deletion", [](SavedGameStore& s, const SaveFolder& f,
                          std::string_view name) { return DeleteOtherWrestler(s, f, name); },
     vmtest::Then(kReferenceFiles, {"wrestlers.bv1"})},
};

// EveryNameLineHolds(name) with the wrestler of that name (the player's for
// the operations of the roster window, which release only the player's
// wrestlers, in another promotion for the others) and a win/loss entry of
// his, and what each operation on that name leaves of it. Each kind of line holds a text of its own for an empty
// place: "no" a valet, "NA" a promotion's single line, "-" its list lines,
// "Vacant" a singles title's holder, and the empty text the pair and single
// lines, title members and feud participants; the empty text names nobody in
// any of them. A line that holds his name refers to him unless his name is
// that line's own empty place.
bool RosterOperation(const std::string& op) { return op == "release" || op == "roster deletion"; }

SaveBuilder NameLinesSave(const std::string& op, const std::string& name) {
  SaveBuilder save = vmtest::EveryNameLineHolds(name);
  save.wrestler(name, RosterOperation(op) ? vmtest::kPlayer : "Rival Pro");
  save.winLoss(name, "Male", "2", "3", "20");
  return save;
}

SaveBuilder AfterNameOperation(const std::string& op, const std::string& name) {
  SaveBuilder e = NameLinesSave(op, name);
  const bool rename = op == "rename";
  const bool release = RosterOperation(op);
  const bool removal = op == "removal" || op == "other deletion";
  auto refers = [&](std::string_view emptyPlace) { return !name.empty() && name != emptyPlace; };
  // Sets the line to the new name, or clears it to its empty place.
  auto act = [&](auto& record, auto line, std::string_view emptyPlace) {
    record.set(line, rename ? kNew : std::string(emptyPlace));
  };

  if (refers("no")) {
    if (rename || release) act(e.wrestlers()[0], L::Valet, "no");  // the player's wrestler
    if (rename || removal) act(e.wrestlers()[1], L::Valet, "no");  // a free agent
  }
  for (std::size_t p : {0, 1}) {
    if (release && p == 1) continue;  // a release clears the player's promotion only
    vmtest::PromotionRecord& promotion = e.promotions()[p];
    if (refers("NA")) {
      act(promotion, 7, "NA");
      if (!rename) promotion.set(124, "-");
    }
    for (std::size_t line : {93, 95, 97, 99, 101, 102}) {
      if (!refers("")) continue;
      act(promotion, line, "");
      if (!rename && line < 101) promotion.set(line + 1, "");
    }
    for (std::size_t line = 108; line <= 123; ++line) {
      if (refers("-")) act(promotion, line, "-");
    }
  }
  // The titles in record order: each promotion's singles title, then its trios.
  for (std::size_t t = 0; t < 4; ++t) {
    if (release && t >= 2) continue;  // a release vacates the player's titles only
    const bool singles = t % 2 == 0;
    if (!refers(singles ? "Vacant" : "")) continue;
    if (!rename) {
      vmtest::ExpectVacated(e, t, "Week 3rd March 2026");
    } else if (singles) {
      e.titles()[t].set(6, kNew);
    } else {
      for (std::size_t line : {7, 8, 9}) e.titles()[t].set(line, kNew);
    }
  }
  std::vector<std::string>& main = e.mainData();
  if (release && refers("")) {  // the feud he takes part in is erased
    std::fill(main.begin() + 91, main.begin() + 103, "");
    std::fill(main.begin() + 275, main.begin() + 278, "0");
    main[305] = "-";
    main[306] = "0";
  }
  // His win/loss entry is found by his name, but an entry without one is nobody's.
  if (release && !name.empty()) e.winLosses().pop_back();
  if (op == "roster deletion" || op == "other deletion") e.wrestlers().pop_back();
  return e;
}

// A wrestler may be called like an empty place ("no", "NA", "-", "Vacant",
// or nothing at all): renaming, releasing, removing or deleting him changes
// every line that refers to him, keeps every line that holds the same text as
// its own empty place, and writes nothing past the end of a file.
TEST_F(RenameTest, EachKindOfLineKeepsItsOwnEmptyPlaceAndActsOnHisName) {
  for (const NameOperation& op : kNameOperations) {
    for (const std::string name : {"", "no", "NA", "-", "Vacant"}) {
      SCOPED_TRACE(std::string(op.name) + " of \"" + name + "\"");
      use(NameLinesSave(op.name, name));
      written.clear();
      ASSERT_TRUE(op.run(store, *folder, name).ok());
      expectSave(AfterNameOperation(op.name, name), op.files);
    }
  }
}

// Reads past the end of a file cut short give "", which an empty name must
// not take for his: no operation on it writes past the end.
TEST_F(RenameTest, AnEmptyNameLengthensNoFile) {
  SaveBuilder save;
  save.wrestler("Bea Stone").set(L::Valet, "");
  save.raw("promotions.bv1", "Short Pro\r\n").raw("championships.bv1", "Short Title\r\n");
  save.winLoss("", "Male", "1", "1", "10");
  for (const NameOperation& op : kNameOperations) {
    SCOPED_TRACE(op.name);
    use(save);
    written.clear();
    ASSERT_TRUE(op.run(store, *folder, "").ok());
    expectSave(save, op.files);
  }
}

TEST_F(RenameTest, WinLossFeudAndHistoryLinesKeepTheOldName) {
  SaveBuilder save;
  save.wrestler(kOld, "Rival Pro");
  save.winLoss(kOld, "Male", "1", "1");
  save.feud(0, "Singles", {kOld, "Bea Stone"});
  save.history(kOld);
  use(save);
  rename();
  expectSave(save, kReferenceFiles);
}

}  // namespace
}  // namespace vm
