#include "model/wrestlers/rename.h"

#include <gtest/gtest.h>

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

// The three operations that look for a wrestler's name in the lines that
// can name him, each with the files it rewrites.
struct NameOperation {
  const char* name;
  WriteResult (*run)(SavedGameStore&, const SaveFolder&, std::string_view name);
  const std::vector<std::string>& files;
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
};

// A wrestler named like an empty place ("no", "NA", "-", "Vacant", "") has no
// line that can be told apart from an empty one: renaming, releasing or
// removing him keeps every line that holds that text, and an entry without a
// name is not his.
TEST_F(RenameTest, LinesHoldingAnEmptyPlacesTextKeepIt) {
  for (const NameOperation& op : kNameOperations) {
    for (std::string_view empty : kEmptySlotTexts) {
      const std::string text(empty);
      SCOPED_TRACE(std::string(op.name) + " of \"" + text + "\"");
      const SaveBuilder save = vmtest::EveryNameLineHolds(text);
      use(save);
      written.clear();
      ASSERT_TRUE(op.run(store, *folder, text).ok());
      expectSave(save, op.files);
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
