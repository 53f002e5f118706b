// A change stopped by a file that cannot be written saves nothing: every file
// of the save and the loaded store are as they were, the window keeps what
// the player did, and CONFIRM or DELETE pressed again ends where one clean run
// ends. Given up instead, the change leaves no trace for a later save.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "model/store/loader.h"
#include "support/case_name.h"
#include "windows/wrestlers/wrestler_editor_window_fixture.h"

namespace vm {
namespace {

using vmtest::SaveBuilder;
using vmtest::WrestlerWindowTest;

const std::string kPlayer(SaveBuilder::kPlayer);
const QString kSaveQuestion = QStringLiteral("Save these changes to the file?");
const QString kDeleteQuestion = QStringLiteral(
    "Completely delete all trace of this wrestler from your save and vacate any Championship "
    "they hold?");
const QString kSaved = QStringLiteral("Changes saved successfully.");

// Vance is the player's champion with a feud, a valet naming him and three
// win/loss entries; Dax, a free agent, holds a tag title and is named by
// another promotion and a valet.
SaveBuilder Save() {
  SaveBuilder save;
  save.promotion(kPlayer).set(PromotionLine::WrestlerRefPairs[0], "Vance Stone");
  save.promotion("apex Pro").set(PromotionLine::WrestlerRefSingles[0], "Dax Reed");
  save.wrestler("Vance Stone");
  save.wrestler("Brick Hollis").set(L::Valet, "Vance Stone");
  save.wrestler("Dax Reed", "Free Agent").set(L::Expires, "Free Agent");
  save.wrestler("Ely Trent", "apex Pro").set(L::Valet, "Dax Reed");
  save.winLoss("Vance Stone", "Male", "5", "6", "50");
  save.winLoss("Brick Hollis", "Male", "1", "2", "40");
  save.winLoss("Vance Stone", "Male", "7", "7", "51");
  save.winLoss("Vance Stone", "Male", "8", "8", "52");
  save.title(kPlayer, "World Title", "<TYP=SING>", {"Vance Stone"});
  save.title("apex Pro", "Apex Tag", "<TYP=TAG>", {"Dax Reed", "Ely Trent"});
  save.feud(0, "Singles", {"Vance Stone", "Brick Hollis"});
  return save;
}

enum class Change { Rename, Release, RosterDeletion, OtherDeletion };
enum class Then { Retry, GiveUp };

struct Case {
  std::string what;
  Change change;
  std::string_view failing;
  Then then;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

std::vector<Case> Cases() {
  // The files each change rewrites in this save (those whose bytes it changes).
  const std::vector<std::string_view> all(SaveFile::All.begin(), SaveFile::All.end());
  const struct {
    const char* what;
    Change change;
    std::vector<std::string_view> files;
  } changes[] = {
      {"Rename", Change::Rename, {SaveFile::Promotions, SaveFile::Championships, SaveFile::Wrestlers}},
      {"Release", Change::Release, all},
      {"RosterDeletion", Change::RosterDeletion, all},
      {"OtherDeletion", Change::OtherDeletion,
       {SaveFile::Promotions, SaveFile::Championships, SaveFile::TitleHistory, SaveFile::Wrestlers}}};
  const struct {
    const char* what;
    Then then;
  } thens[] = {{"ThenRetried", Then::Retry}, {"ThenGivenUp", Then::GiveUp}};
  std::vector<Case> cases;
  for (const auto& c : changes) {
    for (std::string_view file : c.files) {
      std::string fileWord(file.substr(0, file.find('.')));
      for (const auto& t : thens)
        cases.push_back({std::string(c.what) + "_" + fileWord + "Fails_" + t.what, c.change, file,
                         t.then});
    }
  }
  return cases;
}

class WholeChangeTest : public WrestlerWindowTest, public ::testing::WithParamInterface<Case> {
 protected:
  void setReadOnly(const std::string& save, std::string_view file, bool readOnly) {
    using P = std::filesystem::perms;
    std::filesystem::permissions(game.path() / "Saved Games" / save / std::string(file),
                                 P::owner_write | P::group_write | P::others_write,
                                 readOnly ? std::filesystem::perm_options::remove
                                          : std::filesystem::perm_options::add);
  }

  FormWindow& openWindow(Change change) {
    windows().form3().show();
    FormWindow* w = nullptr;
    if (change == Change::Rename || change == Change::OtherDeletion) {
      windows().form5().Open();
      w = &windows().form5();
    } else {
      windows().form4().Open();
      w = &windows().form4();
    }
    return *w;
  }

  // Makes the change in the save's window; with a failing file, the warning
  // names it.
  FormWindow& makeChange(const std::string& save, Change change, std::string_view failing) {
    useSave(save);
    FormWindow& w = openWindow(change);
    if (!failing.empty()) setReadOnly(save, failing, true);
    const bool deletion = change == Change::RosterDeletion || change == Change::OtherDeletion;
    dialogs.expectQuestion(deletion ? kDeleteQuestion : kSaveQuestion, true);
    if (failing.empty()) {
      dialogs.expectInformation(deletion ? QStringLiteral("Deletion completed.") : kSaved);
    } else {
      dialogs.expectWarningContaining({QString::fromLatin1(failing.data(), failing.size()),
                                       "Nothing of this change was saved: the save is as it was.",
                                       "You can try the change again once the cause is mended."});
    }
    switch (change) {
      case Change::Rename:
        choose(w, "Dax Reed");
        type(box(w, "NormalNameTxt"), "Zed Rivers");
        clickLabel(w, "Label27");
        break;
      case Change::Release:
        choose(w, "Vance Stone");
        combo(w, "PromCombo")->setCurrentText("apex Pro");
        clickLabel(w, "Label27");
        break;
      case Change::RosterDeletion:
        choose(w, "Vance Stone");
        clickLabel(w, "DeleteWrestlerLbl");
        break;
      case Change::OtherDeletion:
        choose(w, "Dax Reed");
        clickLabel(w, "DeleteWrestlerLbl");
        break;
    }
    if (!failing.empty()) setReadOnly(save, failing, false);
    return w;
  }

  // CONFIRM or DELETE pressed again, as the window stands.
  void retry(FormWindow& w, Change change) {
    const bool deletion = change == Change::RosterDeletion || change == Change::OtherDeletion;
    dialogs.expectQuestion(deletion ? kDeleteQuestion : kSaveQuestion, true);
    dialogs.expectInformation(deletion ? QStringLiteral("Deletion completed.") : kSaved);
    clickLabel(w, deletion ? "DeleteWrestlerLbl" : "Label27");
  }

  // The promoter rating of the home screen, saved.
  void saveAFigure() {
    FormWindow& home = windows().form3();
    click(home.control<QWidget>("EditLbl2"));
    type(home.control<QWidget>("PromoterRatingTxt"), "77");
    click(home.control<QWidget>("EditLbl2"));
  }

  // CANCEL CHANGES (a deletion has none: DELETE drops what was not
  // confirmed), HOME SCREEN, and a figure saved.
  void giveUpThenSaveAFigure(FormWindow& w) {
    if (enabled(w, "Label28")) clickLabel(w, "Label28");
    clickLabel(w, "Label11");
    saveAFigure();
  }

  std::vector<std::string> files(const std::string& save) const {
    std::vector<std::string> bytes;
    for (std::string_view file : SaveFile::All) bytes.push_back(fileBytes(file, save));
    return bytes;
  }
};

TEST_P(WholeChangeTest, AFailedChangeSavesNothingAndIsRetriedOrGivenUpWhole) {
  const Case& c = GetParam();
  addSave(Save(), "Clean");
  addSave(Save(), "Career");

  makeChange("Clean", c.change, "");
  dialogs.verifyAllShown();
  ASSERT_NE(fileBytes(c.failing, "Clean"), Save().fileBytes(c.failing)) << "the change leaves it as it was";
  std::vector<std::string> expected = files("Clean");
  if (c.then == Then::GiveUp) {
    // Given up, the change leaves the save as a figure saved alone does.
    addSave(Save(), "Figure");
    useSave("Figure");
    windows().form3().show();
    saveAFigure();
    expected = files("Figure");
  }

  FormWindow& w = makeChange("Career", c.change, c.failing);
  dialogs.verifyAllShown();
  for (std::string_view file : SaveFile::All) EXPECT_EQ(fileBytes(file), Save().fileBytes(file)) << file;
  // He stays loaded, with what was typed and chosen, and listed.
  const bool others = c.change == Change::Rename || c.change == Change::OtherDeletion;
  const QString name = others ? "Dax Reed" : "Vance Stone";
  EXPECT_TRUE(enabled(w, "Label27"));
  EXPECT_EQ(SelectedText(w.control<QListWidget>("List1")), name);
  EXPECT_TRUE(listItems(w).contains(name));
  if (c.change == Change::Rename) {
    EXPECT_EQ(box(w, "NormalNameTxt")->text(), "Zed Rivers");
  } else if (c.change == Change::Release) {
    EXPECT_EQ(combo(w, "PromCombo")->currentText(), "apex Pro");
  }
  EXPECT_TRUE(LoadSavedGame(SaveFolder(game.path() / "Saved Games" / "Career")).store == windows().store());

  if (c.then == Then::Retry) {
    retry(w, c.change);
  } else {
    giveUpThenSaveAFigure(w);
  }
  dialogs.verifyAllShown();
  const std::vector<std::string> actual = files("Career");
  for (std::size_t f = 0; f < SaveFile::All.size(); ++f)
    EXPECT_EQ(actual[f], expected[f]) << SaveFile::All[f];
}

INSTANTIATE_TEST_SUITE_P(Changes, WholeChangeTest, ::testing::ValuesIn(Cases()), vmtest::CaseName());

}  // namespace
}  // namespace vm
