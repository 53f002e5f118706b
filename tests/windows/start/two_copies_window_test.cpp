// Two copies of the program on one save, each with its own windows: what one
// saves, the other never writes over. It is refused whole with a warning that
// says to load the save again, and once loaded again it goes through and
// keeps the first copy's change.
#include <QListWidget>

#include <memory>
#include <string>

#include "model/store/loader.h"
#include "model/store/save_layout.h"
#include "support/ui_window_fixture.h"
#include "windows/home/home_window.h"
#include "windows/shows/feud_window.h"
#include "windows/wrestlers/other_wrestlers_window.h"
#include "windows/wrestlers/your_wrestlers_window.h"

namespace vm {
namespace {

using vmtest::SaveBuilder;

const QString kSaveQuestion = QStringLiteral("Save these changes to the file?");
const QString kHappy =
    QStringLiteral("This will make all of your contracted wrestlers have 100 for Morale.\n\nProceed?");

class TwoCopiesTest : public vmtest::WindowTest {
 protected:
  void SetUp() override {
    SaveBuilder save;
    save.promotion(std::string(SaveBuilder::kPlayer));
    save.promotion("apex Pro").set(PromotionLine::WrestlerRefSingles[0], "Dax Reed");
    save.wrestler("Vance Stone").set(L::Morale, "40");
    save.wrestler("Dax Reed", "apex Pro");
    addSave(save);
    useSave();
    second_ = std::make_unique<WindowSet>(WindowSet::Options{game.path(), &secondDialogs, [] {}});
    loadInSecond();
  }
  void TearDown() override { secondDialogs.verifyAllShown(); }

  void loadInSecond() {
    const SaveFolder folder(game.path() / "Saved Games" / "Career");
    LoadOutcome loaded = LoadSavedGame(folder);
    ASSERT_FALSE(loaded.error);
    second_->StartSession(std::move(loaded.store), folder, {});
  }
  WindowSet& second() { return *second_; }

  // The first copy renames Dax Reed to Zed Rivers.
  void renameInFirst() {
    windows().form3().show();
    windows().Open(WindowHost::kOtherWrestlers);
    Form5& others = windows().form5();
    auto* list = others.control<QListWidget>("List1");
    list->setCurrentItem(list->findItems("Dax Reed", Qt::MatchExactly).front());
    type(others.control<QWidget>("NormalNameTxt"), "Zed Rivers");
    dialogs.expectQuestion(kSaveQuestion, true);
    dialogs.expectInformation("Changes saved successfully.");
    click(others.control<QWidget>("Label27"));
    dialogs.verifyAllShown();
  }

  std::string files() const {
    std::string all;
    for (std::string_view file : SaveFile::All) all += fileBytes(file) + "|";
    return all;
  }

  vmtest::ScriptedDialogs secondDialogs;

 private:
  std::unique_ptr<WindowSet> second_;
};

TEST_F(TwoCopiesTest, TheSecondCopyNeverWritesOverTheFirstCopysChange) {
  renameInFirst();
  const std::string afterFirst = files();

  second().form3().show();
  second().Open(WindowHost::kYourWrestlers);
  Form4& roster = second().form4();
  secondDialogs.expectQuestion(kHappy, true);
  secondDialogs.expectWarningContaining(
      {"\"wrestlers.bv1\" was changed by another program after Vaultmend loaded this save",
       "Nothing of this change was saved: the save is as it was.",
       "Load the save again (LOAD A DIFFERENT SAVE, then LOAD THIS SAVE) and make the change once more."});
  click(roster.control<QWidget>("Label3"));
  secondDialogs.verifyAllShown();
  EXPECT_EQ(files(), afterFirst);

  // A file that neither copy changed, left unchanged, is not written and
  // gives no warning.
  second().window(WindowHost::kHome).show();
  second().Open(WindowHost::kFeuds);
  click(second().form7().control<QWidget>("Label11"));
  EXPECT_EQ(files(), afterFirst);

  loadInSecond();
  second().Open(WindowHost::kYourWrestlers);
  secondDialogs.expectQuestion(kHappy, true);
  secondDialogs.expectInformation("Morale Boost successfully completed.");
  click(roster.control<QWidget>("Label3"));
  const std::vector<std::string> wrestlers = SplitLines(fileBytes(SaveFile::Wrestlers));
  EXPECT_EQ(wrestlers[ListIndex(L::Morale)], "100");
  EXPECT_EQ(wrestlers[kWrestlerRecordLines + ListIndex(L::NormalName)], "Zed Rivers");
}

// Each copy's change to the file the other also changed is refused; a
// figure row then stays open in the second copy.
TEST_F(TwoCopiesTest, AFigureOfTheSecondCopyWaitsInItsRow) {
  renameInFirst();
  second().Open(WindowHost::kHome);
  Form3& home = second().form3();
  click(home.control<QWidget>("EditLbl1"));
  type(home.control<QWidget>("BankBalanceTxt"), "2500");
  secondDialogs.expectWarningContaining({"\"promotions.bv1\" was changed by another program"});
  click(home.control<QWidget>("EditLbl1"));
  EXPECT_EQ(home.control<LabelButton>("EditLbl1")->text(), "OK");
  EXPECT_EQ(SplitLines(fileBytes(SaveFile::Promotions))[PromotionLine::RecordLines + PromotionLine::WrestlerRefSingles[0]], "Zed Rivers");
}

}  // namespace
}  // namespace vm
