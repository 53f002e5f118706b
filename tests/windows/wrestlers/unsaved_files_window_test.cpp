// A change stopped by a file that cannot be written: the whole change is in
// the store already, the files left unwritten stay marked, and whatever the
// player saves next, in whichever window, writes them. The files then are
// exactly what one clean run of the change (and of that next save) writes.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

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
enum class Then { SameWindow, Reopened, HomeScreenFigure };

struct Case {
  std::string what;
  Change change;
  std::string_view failing;
  Then then;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

std::vector<Case> Cases() {
  const std::vector<std::string_view> all(SaveFile::All.begin(), SaveFile::All.end());
  const std::vector<std::string_view> references = {SaveFile::Promotions, SaveFile::Championships,
                                                    SaveFile::TitleHistory, SaveFile::Wrestlers};
  const struct {
    const char* what;
    Change change;
    std::vector<std::string_view> files;
  } changes[] = {{"Rename", Change::Rename, references},
                 {"Release", Change::Release, all},
                 {"RosterDeletion", Change::RosterDeletion, all},
                 {"OtherDeletion", Change::OtherDeletion, references}};
  const struct {
    const char* what;
    Then then;
  } thens[] = {{"ThenSameWindow", Then::SameWindow},
               {"ThenReopened", Then::Reopened},
               {"ThenHomeScreenFigure", Then::HomeScreenFigure}};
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

class UnsavedFilesTest : public WrestlerWindowTest, public ::testing::WithParamInterface<Case> {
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
      dialogs.expectWarningContaining({QString::fromLatin1(failing.data(), failing.size())});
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

  void confirmSaved(FormWindow& w) {
    dialogs.expectQuestion(kSaveQuestion, true);
    dialogs.expectInformation(kSaved);
    clickLabel(w, "Label27");
  }

  // Confirms another wrestler of the window, unchanged.
  void confirmAnother(FormWindow& w, Change change) {
    const bool others = change == Change::Rename || change == Change::OtherDeletion;
    choose(w, others ? "Ely Trent" : "Brick Hollis");
    confirmSaved(w);
  }

  void leave(FormWindow& w) {
    if (enabled(w, "Label28")) clickLabel(w, "Label28");  // CANCEL CHANGES
    clickLabel(w, "Label11");                              // HOME SCREEN
  }

  // What the player does next. A change whose CONFIRM failed leaves him
  // loaded, and CONFIRM pressed again is the retry; after a clean run
  // there is nothing to retry.
  void saveNext(FormWindow& w, Change change, Then then, bool failed) {
    const bool stillLoaded = change == Change::Rename || change == Change::Release;
    switch (then) {
      case Then::SameWindow:
        if (stillLoaded) {
          if (failed) confirmSaved(w);
        } else {
          confirmAnother(w, change);
        }
        break;
      case Then::Reopened: {
        leave(w);
        FormWindow& again = openWindow(change);
        if (change == Change::Rename) {
          choose(again, "Zed Rivers");
          confirmSaved(again);
        } else {
          confirmAnother(again, change);
        }
        break;
      }
      case Then::HomeScreenFigure: {
        leave(w);
        FormWindow& home = windows().form3();
        click(home.control<QWidget>("EditLbl2"));
        type(home.control<QWidget>("PromoterRatingTxt"), "77");
        click(home.control<QWidget>("EditLbl2"));
        break;
      }
    }
  }

  std::vector<std::string> files(const std::string& save) const {
    std::vector<std::string> bytes;
    for (std::string_view file : SaveFile::All) bytes.push_back(fileBytes(file, save));
    return bytes;
  }
};

TEST_P(UnsavedFilesTest, TheNextSaveWritesWhatOneCleanRunWrites) {
  const Case& c = GetParam();
  addSave(Save(), "Clean");
  addSave(Save(), "Career");

  FormWindow& clean = makeChange("Clean", c.change, "");
  saveNext(clean, c.change, c.then, false);
  dialogs.verifyAllShown();

  FormWindow& w = makeChange("Career", c.change, c.failing);
  dialogs.verifyAllShown();
  // The failed file is still as it was.
  EXPECT_EQ(fileBytes(c.failing), Save().fileBytes(c.failing));
  saveNext(w, c.change, c.then, true);

  const std::vector<std::string> expected = files("Clean");
  const std::vector<std::string> actual = files("Career");
  for (std::size_t f = 0; f < SaveFile::All.size(); ++f)
    EXPECT_EQ(actual[f], expected[f]) << SaveFile::All[f];
}

INSTANTIATE_TEST_SUITE_P(Changes, UnsavedFilesTest, ::testing::ValuesIn(Cases()),
                         vmtest::CaseName());

// Between a rename that stopped and the next save, another wrestler takes the
// freed name: the next save writes the first rename's lines as they were
// made, and the lines of the second stay his.
TEST_F(UnsavedFilesTest, ANameFreedByAStoppedRenameCanBeTakenByAnother) {
  SaveBuilder save = Save();
  save.wrestler("Odin Steele", "apex Pro");
  save.wrestler("Ivy Lake", "apex Pro").set(L::Valet, "Odin Steele");
  save.title("apex Pro", "Apex Trios", "<TYP=TRIO>", {"Ely Trent", "Ivy Lake", "Odin Steele"});
  addSave(save, "Career");
  useSave("Career");
  FormWindow& w = openWindow(Change::Rename);

  setReadOnly("Career", SaveFile::Championships, true);
  dialogs.expectQuestion(kSaveQuestion, true);
  dialogs.expectWarningContaining({"championships.bv1"});
  choose(w, "Dax Reed");
  type(box(w, "NormalNameTxt"), "Zed Rivers");
  clickLabel(w, "Label27");
  setReadOnly("Career", SaveFile::Championships, false);
  clickLabel(w, "Label28");

  choose(w, "Odin Steele");
  type(box(w, "NormalNameTxt"), "Dax Reed");
  confirmSaved(w);
  choose(w, "Zed Rivers");
  confirmSaved(w);

  SaveBuilder expected = save;
  for (vmtest::WrestlerRecord& x : expected.wrestlers()) {
    if (x.get(L::NormalName) == "Dax Reed") x.set(L::NormalName, "Zed Rivers");
    else if (x.get(L::NormalName) == "Odin Steele") x.set(L::NormalName, "Dax Reed");
    if (x.get(L::Valet) == "Dax Reed") x.set(L::Valet, "Zed Rivers");
    else if (x.get(L::Valet) == "Odin Steele") x.set(L::Valet, "Dax Reed");
  }
  expected.promotions()[1].set(PromotionLine::WrestlerRefSingles[0], "Zed Rivers");
  expected.titles()[1].set(ChampionshipLine::TitleHolderMember1, "Zed Rivers");
  expected.titles()[2].set(ChampionshipLine::TitleHolderMember3, "Dax Reed");
  for (std::string_view file : SaveFile::All) EXPECT_EQ(fileBytes(file), expected.fileBytes(file)) << file;

  // His deletion vacates his own title, not the one of the new Dax Reed.
  choose(w, "Zed Rivers");
  dialogs.expectQuestion(kDeleteQuestion, true);
  dialogs.expectInformation("Deletion completed.");
  clickLabel(w, "DeleteWrestlerLbl");
  EXPECT_EQ(SplitLines(fileBytes(SaveFile::Championships))[40 + ChampionshipLine::TitleHolderMember3],
            "Dax Reed");
  EXPECT_EQ(SplitLines(fileBytes(SaveFile::Championships))[20 + ChampionshipLine::TitleHolderMember1],
            "");
}

}  // namespace
}  // namespace vm
