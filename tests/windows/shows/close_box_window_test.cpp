// The close box of the editors that write their file when the player leaves
// them: after the exit question's Yes they write it as HOME SCREEN does, and
// only then does the program end.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <ostream>
#include <string>

#include "model/store/save_layout.h"
#include "support/case_name.h"
#include "windows/kit/dialogs.h"
#include "windows/shows/feud_window.h"
#include "windows/shows/ppv_buys_window.h"
#include "windows/shows/show_window_fixture.h"
#include "windows/shows/viewership_window.h"

namespace vm {
namespace {

using vmtest::SaveBuilder;
namespace PL = PromotionLine;

const QString kExit = "Are you sure you wish to exit the Vaultmend?";

struct CloseCase {
  const char* what;
  WindowHost::Window window;
  std::string_view file;  // what its HOME SCREEN writes
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.what; }

class CloseBoxTest : public vmtest::ShowWindowTest, public ::testing::WithParamInterface<CloseCase> {
 protected:
  FormWindow& form() { return windows().window(GetParam().window); }
  std::string_view file() const { return GetParam().file; }

  // Loads the save with the window's file in LF endings, so that any rewrite
  // shows, and gives back the file as loaded.
  std::string loadSave() {
    SaveBuilder save;
    save.feud(1, "Tag Team", {"Ace", "Blaze", "Cole", "Dane"}, "90", "4", "Cold");
    save.promotion("Rival Pro").set(PL::BigShowBuys, "9.9999");
    save.promotion(std::string(SaveBuilder::kPlayer))
        .set(PL::BigShowBuys, "0.3188")
        .set(PL::TvReach, "National")
        .show(0, "Steel Sunday", "PPV", "0012000")
        .show(1, "Steel Monday", "TV", "1.2500");
    unchangedRewrite = save.fileBytes(file());
    const std::string lf = LfOnly(unchangedRewrite);
    save.raw(std::string(file()), lf);
    load(save);
    return lf;
  }
  // What a rewrite of the file as loaded, without the change, would leave.
  std::string unchangedRewrite;

  // Opens the window and changes what it shows, as the player would.
  void openAndChange() {
    windows().form3().show();
    windows().Open(GetParam().window);
    switch (GetParam().window) {
      case WindowHost::kFeuds:
        form().control<QComboBox>("FeudCombo")->setCurrentIndex(1);
        form().control<QPushButton>("IncreaseButton")->click();
        form().control<QPushButton>("IncreaseButton")->click();
        break;
      case WindowHost::kPpvBuys:
        edit("EditLbl1", "PPVBuysTxt", "5000");
        break;
      case WindowHost::kViewership:
        edit("EditLbl2", "AShow2ViewersTxt", "25000");
        break;
      default:
        FAIL() << "no change for this window";
    }
  }
  void edit(const char* editLabel, const char* box, const QString& typed) {
    click(form().control<LabelButton>(editLabel));
    type(form().control<TextBox>(box), typed);
    click(form().control<LabelButton>(editLabel));
  }
  LabelButton* homeScreen() { return form().control<LabelButton>("Label11"); }
  // The texts of the window's labels that are on show, and its bars' widths.
  QStringList shownTexts() {
    QStringList texts;
    for (const QLabel* label : form().findChildren<QLabel*>()) {
      if (label->isVisible()) texts << label->objectName() + "=" + label->text() + "/" + QString::number(label->width());
    }
    return texts;
  }

  // The file that HOME SCREEN writes after the change.
  std::string writtenByHomeScreen() {
    loadSave();
    openAndChange();
    click(homeScreen());
    EXPECT_TRUE(onHomeScreen());
    return fileBytes(file());
  }
};

// A No writes nothing and keeps the change for later; a Yes then writes it.
TEST_P(CloseBoxTest, NoWritesNothingAndYesWritesWhatHomeScreenWritesThenEnds) {
  const std::string expected = writtenByHomeScreen();
  ASSERT_NE(expected, unchangedRewrite);
  const std::string loaded = loadSave();
  openAndChange();
  dialogs.expectQuestion(kExit, false);
  EXPECT_FALSE(form().close());
  EXPECT_TRUE(form().isVisible());
  EXPECT_EQ(endCount, 0);
  EXPECT_EQ(fileBytes(file()), loaded);

  dialogs.expectQuestion(kExit, true);
  EXPECT_TRUE(form().close());
  EXPECT_EQ(fileBytes(file()), expected);
  EXPECT_EQ(endCount, 1);
  for (int n = 1; n <= 9; ++n) EXPECT_FALSE(windows().exists(n)) << n;
}

// The warning is HOME SCREEN's own, naming the file, and so is the question
// that follows it: with No the program stays on the window with the change
// kept, and the next Yes writes it.
TEST_P(CloseBoxTest, AFailedWriteWarnsAndStaysWhenAskedToStay) {
  const std::string expected = writtenByHomeScreen();
  loadSave();
  openAndChange();
  blockFile(file());
  const QString fileName = QString::fromUtf8(file().data(), static_cast<qsizetype>(file().size()));
  dialogs.expectWarningContaining({fileName});
  dialogs.expectQuestion(kLeaveWithoutSavingQuestion, false);
  click(homeScreen());
  EXPECT_FALSE(onHomeScreen());
  const QString homeScreenWarning = dialogs.shown()[dialogs.shown().size() - 2].text;

  dialogs.expectQuestion(kExit, true);
  dialogs.expectWarningContaining({fileName});
  dialogs.expectQuestion(kLeaveWithoutSavingQuestion, false);
  EXPECT_FALSE(form().close());
  EXPECT_EQ(dialogs.shown()[dialogs.shown().size() - 2].text, homeScreenWarning);
  EXPECT_TRUE(form().isVisible());
  EXPECT_FALSE(onHomeScreen());
  EXPECT_EQ(endCount, 0);
  for (int n : {3, static_cast<int>(GetParam().window)}) EXPECT_TRUE(windows().exists(n)) << n;

  unblockFile(file());
  dialogs.expectQuestion(kExit, true);
  EXPECT_TRUE(form().close());
  EXPECT_EQ(fileBytes(file()), expected);
  EXPECT_EQ(endCount, 1);
}

// Told that the file cannot be written, the player can always leave: Yes
// drops the window's changes, from HOME SCREEN to the home screen, and from
// the close box out of the program, the file untouched either way; opened
// again, the window shows what the file holds.
TEST_P(CloseBoxTest, AFailedWriteNeverTrapsThePlayer) {
  const std::string loaded = loadSave();
  windows().form3().show();
  windows().Open(GetParam().window);
  if (GetParam().window == WindowHost::kFeuds) form().control<QComboBox>("FeudCombo")->setCurrentIndex(1);
  const QStringList shown = shownTexts();
  click(homeScreen());
  openAndChange();
  blockFile(file());
  const QString fileName = QString::fromUtf8(file().data(), static_cast<qsizetype>(file().size()));
  dialogs.expectWarningContaining({fileName, "Nothing of this change was saved"});
  dialogs.expectQuestion(kLeaveWithoutSavingQuestion, true);
  click(homeScreen());
  EXPECT_TRUE(onHomeScreen());
  unblockFile(file());
  EXPECT_EQ(fileBytes(file()), loaded);
  windows().Open(GetParam().window);
  if (GetParam().window == WindowHost::kFeuds) form().control<QComboBox>("FeudCombo")->setCurrentIndex(1);
  EXPECT_EQ(shownTexts(), shown);

  openAndChange();
  blockFile(file());
  dialogs.expectQuestion(kExit, true);
  dialogs.expectWarningContaining({fileName});
  dialogs.expectQuestion(kLeaveWithoutSavingQuestion, true);
  EXPECT_TRUE(form().close());
  EXPECT_EQ(endCount, 1);
  unblockFile(file());
  EXPECT_EQ(fileBytes(file()), loaded);
}

INSTANTIATE_TEST_SUITE_P(
    Editors, CloseBoxTest,
    ::testing::Values(CloseCase{"Feuds", WindowHost::kFeuds, SaveFile::MainData},
                      CloseCase{"PpvBuys", WindowHost::kPpvBuys, SaveFile::Promotions},
                      CloseCase{"Viewership", WindowHost::kViewership, SaveFile::Promotions}),
    vmtest::CaseName());

}  // namespace
}  // namespace vm
