/*
 * Drives the home window (Form3) through the shared window fixture. Each test writes a save built
 * from Figures, loads it with the chooser's load button, then clicks, types and answers scripted
 * dialogs as a player would. The three figure editors are described by Editor records and run
 * through parameterised suites covering blank OK, double-click, rejection, acceptance and failed
 * writes. Those suites compare captions, the in-memory store and the bytes of the Promotions and
 * MainData files before and after each step. Further tests cover layout, saves without a player
 * record, the return to the chooser, exit and close questions, and the menu entries.
 */
#include <QComboBox>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/home/home_figures.h"
#include "model/store/loader.h"
#include "model/store/save_layout.h"
#include "support/case_name.h"
#include "support/ui_close_recorder.h"
#include "support/ui_window_fixture.h"
#include "windows/home/home_window.h"
#include "windows/kit/edit_ok.h"
#include "windows/start/save_chooser_window.h"

namespace vm {
namespace {

using vmtest::SaveBuilder;
using vmtest::WindowTest;

// The promotion name the builder treats as the player's. It is used to place the player records.
const std::string kPlayer(SaveBuilder::kPlayer);
// The eight menu labels that any editor disables while editing and that must be enabled otherwise.
const char* const kMenuLabels[] = {"Label8",  "Label9",  "Label10", "Label13",
                                   "Label15", "Label14", "Label11", "Label12"};
// The overview caption for the default save. Starting an edit replaces it with the revert hint.
const QString kOverview = "'Career' Steel City Wrestling - Week 3";

// The figures a test save holds.
struct Figures {
  // One pair per record of the player's promotion, bank balance first and momentum second. An
  // empty list gives a save with no player record.
  std::vector<std::pair<std::string, std::string>> playerRecords = {{"1500000", "64"}};
  std::string rating = "45", onWarning = "Yes", weeks = "3";
};

SaveBuilder MakeSave(const Figures& f) {
  SaveBuilder save;
  // The player's records are placed between two other promotions, so comparing the whole
  // Promotions file also covers records that must stay untouched.
  save.promotion("Rival Wrestling").set(PromotionLine::BankBalance, "42");
  for (const auto& [bank, momentum] : f.playerRecords) {
    save.promotion(kPlayer)
        .set(PromotionLine::BankBalance, bank)
        .set(PromotionLine::PromotionMomentum, momentum);
  }
  save.promotion("Last Wrestling");
  save.mainLine(MainDataLine::PromoterRating, f.rating)
      .mainLine(MainDataLine::OnWarning, f.onWarning)
      .mainLine(MainDataLine::WarningWeeksLeft, f.weeks);
  save.wrestler("Ace Hart");
  save.wrestler("Bo Rivers", "Rival Wrestling");
  return save;
}

// One of the three figure editors, and what it shows for the default save.
struct Editor {
  const char* what;
  const char* edit;
  const char* box;
  const char* figure;
  std::string_view file;
  const char* message;
  const char* stored;                                // the box's text on EDIT
  std::string (*inStore)(const SavedGameStore&);     // the figure the store holds
  const char* shownNine;                             // the caption after storing "9"
};

// Gives gtest a readable name for the parameter in test names and failure output.
void PrintTo(const Editor& e, std::ostream* os) { *os << e.what; }

// The stored values match the Figures defaults: bank 1500000, rating 45, momentum 64. "$009" and
// "9%" are the captions after a successful store of "9".
const Editor kBank{"BankBalance",       "EditLbl1",         "BankBalanceTxt",
                   "BankBalanceLbl",    SaveFile::Promotions, "Must be a whole number.",
                   "1500000",           StoredBankBalance,  "$009"};
const Editor kRating{"PromoterRating",
                     "EditLbl2",
                     "PromoterRatingTxt",
                     "PromoterRatinglbl",
                     SaveFile::MainData,
                     "Must be a whole number in the range 1-100.",
                     "45",
                     StoredPromoterRating,
                     "9%"};
const Editor kMomentum{"Momentum",
                       "EditLbl3",
                       "PromMomentumTxt",
                       "PromMomentumlbl",
                       SaveFile::Promotions,
                       "Must be a whole number in the range 0-100.",
                       "64",
                       StoredPromotionMomentum,
                       "9%"};

class HomeTest : public WindowTest {
 protected:
  // Loads the save through the chooser's LOAD THIS SAVE.
  Form3& openHome(const Figures& figures = {}) {
    // useSave fills the chooser and starts the session. The click on LOAD THIS SAVE then moves
    // from the chooser to Form3.
    addSave(MakeSave(figures), "Career");
    windows().form2().show();
    useSave("Career");
    click(windows().form2().control<LabelButton>("LoadGamelbl"));
    Form3& home = windows().form3();
    EXPECT_TRUE(home.isVisible());
    return home;
  }
  Form3& home() { return windows().form3(); }
  LabelButton* button(const char* name) { return home().control<LabelButton>(name); }
  TextBox* box(const Editor& e) { return home().control<TextBox>(e.box); }
  QString caption(const char* name) { return home().control<QLabel>(name)->text(); }
  QString overview() { return caption("OverviewLbl"); }

  // Every label an editor disables while it is editing.
  void expectOthersEnabled(const Editor& e, bool enabled) {
    // The editor's own label stays enabled to serve as its OK. The other two edit labels and all
    // the menu labels must share the state given.
    for (const char* name : {"EditLbl1", "EditLbl2", "EditLbl3"}) {
      if (std::string_view(name) != e.edit) {
        EXPECT_EQ(button(name)->isEnabled(), enabled) << name;
      }
    }
    for (const char* name : kMenuLabels) EXPECT_EQ(button(name)->isEnabled(), enabled) << name;
  }
  void expectEditing(const Editor& e) {
    EXPECT_EQ(button(e.edit)->text(), "OK");
    EXPECT_TRUE(box(e)->isVisible());
    expectOthersEnabled(e, false);
  }
  void expectViewing(const Editor& e) {
    EXPECT_EQ(button(e.edit)->text(), "EDIT");
    EXPECT_FALSE(box(e)->isVisible());
    EXPECT_TRUE(home().control<QLabel>(e.figure)->isVisible());
    EXPECT_EQ(overview(), kOverview);
    expectOthersEnabled(e, true);
  }
  // The bytes of both files the editors write.
  std::pair<std::string, std::string> files() {
    // Both files are read because the bank and momentum editors write Promotions and the rating
    // editor writes MainData.
    return {fileBytes(SaveFile::Promotions), fileBytes(SaveFile::MainData)};
  }
};

TEST_F(HomeTest, ControlsStandWhereTheyBelong) {
  Form3& home = openHome();
  // TwipRect takes twips, at 15 per pixel, as the check on Label14's top (6600 / 15) shows.
  EXPECT_EQ(home.control<QLabel>("OverviewLbl")->geometry(), TwipRect(2040, 1440, 15015, 375));
  EXPECT_EQ(home.control<QLabel>("Label2")->geometry(), TwipRect(2160, 2400, 5055, 375));
  EXPECT_EQ(button("EditLbl3")->geometry(), TwipRect(15000, 2880, 1935, 375));
  EXPECT_EQ(button("Label12")->geometry(), TwipRect(5820, 7920, 7455, 375));
  for (const Editor& e : {kBank, kRating, kMomentum}) {
    // Each edit box lies exactly over its figure label, with a 15-character limit, and stays
    // hidden until editing starts.
    EXPECT_EQ(box(e)->geometry(), home.control<QLabel>(e.figure)->geometry()) << e.what;
    EXPECT_EQ(box(e)->maxLength(), 15);
    EXPECT_FALSE(box(e)->isVisible());
  }
  EXPECT_EQ(button("Label14")->text(), "EDIT YOUR VIEWERSHIP");
  EXPECT_EQ(button("Label14")->geometry().top(), 6600 / 15);
}

class EditorTest : public HomeTest, public ::testing::WithParamInterface<Editor> {};

TEST_P(EditorTest, OkWithABlankBoxRevertsAndTheMenuWaitsMeanwhile) {
  const Editor& e = GetParam();
  openHome();
  const QString figureBefore = caption(e.figure);
  const auto filesBefore = files();
  const SavedGameStore storeBefore = windows().store();
  const QString stored = e.stored;

  // On EDIT, the box opens holding the stored figure, fully selected, while the figure label stays
  // visible beneath it.
  click(button(e.edit));
  expectEditing(e);
  EXPECT_EQ(overview(), EditOkGroup::kRevertHint);
  EXPECT_EQ(box(e)->text(), stored);
  EXPECT_EQ(box(e)->selectedText(), stored);
  EXPECT_TRUE(home().control<QLabel>(e.figure)->isVisible());

  // Nothing else can be used meanwhile: no switch, no question.
  click(button("Label11"));
  click(button("Label12"));
  // Picks an edit label other than this editor's own: EditLbl3 when this is EditLbl2, EditLbl2
  // otherwise.
  click(button(e.edit == std::string_view("EditLbl2") ? "EditLbl3" : "EditLbl2"));
  EXPECT_TRUE(home().isVisible());
  EXPECT_FALSE(windows().form2().isVisible());
  expectEditing(e);

  // A blank box on OK reverts with no warning, no write and no store change. The box is left
  // empty, but the next EDIT refills it from the store.
  type(box(e), "");
  click(button(e.edit));
  expectViewing(e);
  EXPECT_TRUE(box(e)->text().isEmpty());
  EXPECT_EQ(caption(e.figure), figureBefore);
  EXPECT_EQ(files(), filesBefore);
  EXPECT_EQ(windows().store(), storeBefore);

  click(button(e.edit));
  EXPECT_EQ(box(e)->text(), stored);
}

// The second press of a double-click on EDIT is no OK: the figure stays in
// editing, and nothing is stored or written.
TEST_P(EditorTest, ADoubleClickOnEditOnlyStartsEditing) {
  const Editor& e = GetParam();
  openHome();
  const SavedGameStore storeBefore = windows().store();
  // A rewrite of either file would replace this mark.
  for (std::string_view file : {SaveFile::Promotions, SaveFile::MainData}) {
    vmtest::WriteBytes(game.path() / "Saved Games" / "Career" / std::string(file), "mark");
  }
  // The fixture's doubleClick sends press, release, double-click and release. Only the first click
  // may act as EDIT.
  doubleClick(button(e.edit));
  expectEditing(e);
  EXPECT_EQ(box(e)->text(), QString::fromLatin1(e.stored));
  EXPECT_EQ(overview(), EditOkGroup::kRevertHint);
  EXPECT_EQ(windows().store(), storeBefore);
  EXPECT_EQ(files(), std::make_pair(std::string("mark"), std::string("mark")));
}

INSTANTIATE_TEST_SUITE_P(Editors, EditorTest, ::testing::Values(kBank, kRating, kMomentum),
                         vmtest::CaseName());

struct Rejection {
  const char* what;
  Editor editor;
  QString typed;
};

void PrintTo(const Rejection& r, std::ostream* os) { *os << r.what; }

class RejectionTest : public HomeTest, public ::testing::WithParamInterface<Rejection> {};

TEST_P(RejectionTest, WarnsAndStaysInEditingWithNothingChanged) {
  const Editor& e = GetParam().editor;
  openHome();
  const auto filesBefore = files();
  const SavedGameStore storeBefore = windows().store();
  const QString figureBefore = caption(e.figure);
  click(button(e.edit));
  type(box(e), GetParam().typed);
  // The warning is scripted before the OK click that raises it.
  dialogs.expectWarning(e.message);
  click(button(e.edit));

  expectEditing(e);
  EXPECT_EQ(box(e)->text(), GetParam().typed);
  // A rejected OK clears the revert hint even though editing continues.
  EXPECT_EQ(overview(), kOverview);  // the revert hint is gone
  EXPECT_EQ(caption(e.figure), figureBefore);
  EXPECT_EQ(files(), filesBefore);
  EXPECT_EQ(windows().store(), storeBefore);
  // Exactly one dialog must have been shown, and it must be a warning.
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].kind, vmtest::MessageKind::Warning);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, RejectionTest,
    ::testing::Values(
        Rejection{"BankWithALetter", kBank, "12a"},
        Rejection{"BankWithAThousandsComma", kBank, "1,000"},
        Rejection{"BankWithAPoint", kBank, "1.5"},
        Rejection{"BankNegative", kBank, "-5"},
        Rejection{"BankWithALeadingSpace", kBank, " 5"},
        Rejection{"BankWithAWideDigit", kBank, QString::fromUtf8("\xef\xbc\x95")},
        Rejection{"RatingZero", kRating, "0"},
        Rejection{"RatingAbove100", kRating, "101"},
        Rejection{"RatingWithAPoint", kRating, "1.0"},
        Rejection{"RatingWithAPlusSign", kRating, "+5"},
        Rejection{"MomentumNegative", kMomentum, "-1"},
        Rejection{"MomentumWithAPoint", kMomentum, "5.0"},
        Rejection{"MomentumWithAComma", kMomentum, "1,0"},
        Rejection{"MomentumAbove100", kMomentum, "101"}),
    vmtest::CaseName());

struct Acceptance {
  const char* what;
  Editor editor;
  QString typed;
  QString shown;
  Figures after;  // the save's figures once the change is written
};

void PrintTo(const Acceptance& a, std::ostream* os) { *os << a.what; }

// Default figures with only the first player record's bank changed.
Figures WithBank(std::string bank) {
  Figures f;
  f.playerRecords[0].first = std::move(bank);
  return f;
}

// Every accepted rating in these cases expects the warning cleared, with OnWarning "No" and 0
// weeks left, even for "050".
Figures WithRating(std::string rating) {
  Figures f;
  f.rating = std::move(rating);
  f.onWarning = "No";
  f.weeks = "0";
  return f;
}

Figures WithMomentum(std::string momentum) {
  Figures f;
  f.playerRecords[0].second = std::move(momentum);
  return f;
}

class AcceptanceTest : public HomeTest, public ::testing::WithParamInterface<Acceptance> {};

TEST_P(AcceptanceTest, StoresTheFigureAsTypedAndRewritesItsFile) {
  const Acceptance& a = GetParam();
  const Editor& e = a.editor;
  openHome();
  // The file this editor does not write must keep its bytes.
  const std::string otherFile(e.file == SaveFile::MainData ? SaveFile::Promotions
                                                           : SaveFile::MainData);
  const std::string otherBefore = fileBytes(otherFile);

  click(button(e.edit));
  type(box(e), a.typed);
  click(button(e.edit));

  expectViewing(e);
  EXPECT_EQ(caption(e.figure), a.shown);
  // The expected bytes come from building the whole save again with the new figures, so the
  // written file must match the builder's output byte for byte.
  const SaveBuilder expected = MakeSave(a.after);
  EXPECT_EQ(fileBytes(e.file), expected.fileBytes(e.file));
  EXPECT_EQ(fileBytes(otherFile), otherBefore);
  // The store holds what the file now holds.
  const LoadOutcome reloaded = LoadSavedGame(windows().saveFolder());
  ASSERT_FALSE(reloaded.error);
  EXPECT_EQ(windows().store(), reloaded.store);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, AcceptanceTest,
    ::testing::Values(
        Acceptance{"BankLeadingZerosKept", kBank, "007", "$007", WithBank("007")},
        Acceptance{"BankThousands", kBank, "1234567", "$1,234,567", WithBank("1234567")},
        Acceptance{"BankFifteenDigits", kBank, "999999999999999", "$999,999,999,999,999",
                   WithBank("999999999999999")},
        Acceptance{"RatingTopEndsTheWarning", kRating, "100", "100%", WithRating("100")},
        Acceptance{"RatingAsTyped", kRating, "050", "050%", WithRating("050")},
        Acceptance{"MomentumZero", kMomentum, "0", "0%", WithMomentum("0")},
        Acceptance{"MomentumTop", kMomentum, "100", "100%", WithMomentum("100")}),
    vmtest::CaseName());

TEST_F(HomeTest, EveryRecordOfThePlayersPromotionTakesTheFigure) {
  Figures two;
  // With two player records, the box opens with the later record's values, and OK writes the new
  // figure into both records.
  two.playerRecords = {{"100", "10"}, {"2000", "20"}};
  openHome(two);
  click(button("EditLbl1"));
  EXPECT_EQ(box(kBank)->text(), "2000");  // the later record's
  type(box(kBank), "5");
  click(button("EditLbl1"));
  click(button("EditLbl3"));
  EXPECT_EQ(box(kMomentum)->text(), "20");
  type(box(kMomentum), "7");
  click(button("EditLbl3"));

  Figures after;
  // Both records are expected to hold bank 5 and momentum 7 after the two edits.
  after.playerRecords = {{"5", "7"}, {"5", "7"}};
  EXPECT_EQ(fileBytes(SaveFile::Promotions), MakeSave(after).fileBytes(SaveFile::Promotions));
  // A typed "5" is shown as $005, just as "9" is shown as $009 for kBank.
  EXPECT_EQ(caption("BankBalanceLbl"), "$005");
  EXPECT_EQ(caption("PromMomentumlbl"), "7%");
}

// A save without a record of the player's promotion has no bank balance and
// no momentum: loaded first, or after a save whose figures were edited, both
// are shown empty and cannot be edited, also once the rating has been edited.
TEST_F(HomeTest, ASaveWithoutAPlayerRecordShowsNoBankBalanceOrMomentum) {
  Figures none;
  // No player record, a rating of 30 and no warning.
  none.playerRecords = {};
  none.rating = "30";
  none.onWarning = "No";
  const auto expectNoRecordFigures = [&] {
    EXPECT_EQ(caption("BankBalanceLbl"), "");
    EXPECT_EQ(caption("PromMomentumlbl"), "");
    EXPECT_FALSE(button("EditLbl1")->isEnabled());
    EXPECT_FALSE(button("EditLbl3")->isEnabled());
    EXPECT_TRUE(button("EditLbl2")->isEnabled());
    for (const char* name : kMenuLabels) EXPECT_TRUE(button(name)->isEnabled()) << name;
    // Clicking the disabled EDIT must not enter editing.
    click(button("EditLbl1"));
    EXPECT_EQ(button("EditLbl1")->text(), "EDIT");
    EXPECT_FALSE(box(kBank)->isVisible());
  };
  const auto loadFromHome = [&](const std::string& name) {
    click(button("Label11"));  // LOAD A DIFFERENT SAVE
    useSave(name);
    click(windows().form2().control<LabelButton>("LoadGamelbl"));
    ASSERT_TRUE(home().isVisible());
  };
  // A second save, Rich, with the default figures, to switch to and back from.
  addSave(MakeSave({}), "Rich");

  openHome(none);
  {
    SCOPED_TRACE("loaded first");
    expectNoRecordFigures();
  }
  // Editing the rating leaves the other two as they were.
  click(button("EditLbl2"));
  type(box(kRating), "35");
  click(button("EditLbl2"));
  EXPECT_EQ(caption("PromoterRatinglbl"), "35%");
  EXPECT_FALSE(button("EditLbl1")->isEnabled());
  EXPECT_FALSE(button("EditLbl3")->isEnabled());

  // Switching to a save with a record re-enables both editors and shows its figures.
  loadFromHome("Rich");
  EXPECT_EQ(caption("BankBalanceLbl"), "$1,500,000");
  EXPECT_EQ(caption("PromMomentumlbl"), "64%");
  EXPECT_TRUE(button("EditLbl1")->isEnabled());
  EXPECT_TRUE(button("EditLbl3")->isEnabled());
  click(button("EditLbl1"));
  type(box(kBank), "5");
  click(button("EditLbl1"));
  EXPECT_EQ(caption("BankBalanceLbl"), "$005");

  // Loading Career again must not rewrite Promotions, so its bytes are taken here and compared
  // afterwards.
  const std::string promotionsBefore = fileBytes(SaveFile::Promotions);
  loadFromHome("Career");
  {
    SCOPED_TRACE("after a save with a record");
    expectNoRecordFigures();
  }
  // The rating edited earlier was written to Career's MainData, so it is shown again after the
  // reload.
  EXPECT_EQ(caption("PromoterRatinglbl"), "35%");
  EXPECT_EQ(fileBytes(SaveFile::Promotions), promotionsBefore);
}

// A file that cannot be replaced: the warning names it, the window goes back
// to viewing and the store keeps the figure for the next write.
class FailedWriteTest : public HomeTest, public ::testing::WithParamInterface<Editor> {};

TEST_P(FailedWriteTest, WarnsNamingTheFileAndKeepsTheRowOpenForAnotherTry) {
  const Editor& e = GetParam();
  openHome();
  const std::string stored = e.inStore(windows().store());
  const QString shown = caption(e.figure);
  const auto file = game.path() / "Saved Games" / "Career" / std::string(e.file);
  // The file is moved aside and a folder put at its path. The write then fails, and the original
  // bytes are kept for the second try.
  std::filesystem::rename(file, game.path() / "aside");
  std::filesystem::create_directory(file);  // nothing can be renamed over a folder

  click(button(e.edit));
  type(box(e), "9");
  // The warning must name the file and say that nothing was saved.
  dialogs.expectWarningContaining({QString::fromLatin1(e.file.data(), e.file.size()),
                                   "Nothing of this change was saved"});
  click(button(e.edit));
  EXPECT_EQ(button(e.edit)->text(), "OK");
  EXPECT_EQ(box(e)->text(), "9");
  // After the failure the store keeps the old figure and the caption is unchanged, while the box
  // stays open holding 9.
  EXPECT_EQ(e.inStore(windows().store()), stored);
  EXPECT_EQ(caption(e.figure), shown);

  // With the file restored, the same OK succeeds: the store takes 9 and the caption shows
  // shownNine.
  std::filesystem::remove(file);
  std::filesystem::rename(game.path() / "aside", file);
  click(button(e.edit));
  expectViewing(e);
  EXPECT_EQ(e.inStore(windows().store()), "9");
  EXPECT_EQ(caption(e.figure), e.shownNine);
}

INSTANTIATE_TEST_SUITE_P(Editors, FailedWriteTest, ::testing::Values(kBank, kRating, kMomentum),
                         vmtest::CaseName());

TEST_F(HomeTest, LoadADifferentSaveReturnsToTheChooserAsItWasLeft) {
  Form3& home = openHome();
  // The home window is moved so the chooser's position can be checked against it.
  home.move(50, 60);
  const SavedGameStore storeBefore = windows().store();
  click(button("Label11"));
  Form2& chooser = windows().form2();
  EXPECT_TRUE(chooser.isVisible());
  EXPECT_FALSE(home.isVisible());
  EXPECT_EQ(chooser.pos(), home.pos());
  EXPECT_EQ(chooser.control<QLabel>("SaveNameLbl")->text(), "Career");
  EXPECT_TRUE(chooser.control<LabelButton>("LoadGamelbl")->isEnabled());
  EXPECT_EQ(windows().store(), storeBefore);
}

TEST_F(HomeTest, ExitAnsweredNoChangesNothing) {
  Form3& home = openHome();
  // Answering No leaves the window open and the end callback uncalled.
  dialogs.expectQuestion("Are you sure you wish to exit the Vaultmend?", false);
  click(button("Label12"));
  EXPECT_TRUE(home.isVisible());
  EXPECT_EQ(endCount, 0);
}

TEST_F(HomeTest, ExitAnsweredYesEndsAtOnceWithoutClosingOrWriting) {
  openHome();
  vmtest::CloseRecorder recorder;
  vmtest::WatchAllWindows(windows(), recorder);
  const auto filesBefore = files();
  dialogs.expectQuestion("Are you sure you wish to exit the Vaultmend?", true);
  click(button("Label12"));
  EXPECT_EQ(endCount, 1);
  // An empty close order shows that exit ends through the callback without closing any window.
  // Form3 still exists, and neither file is rewritten.
  EXPECT_EQ(recorder.order(), "");
  EXPECT_TRUE(windows().exists(3));
  EXPECT_EQ(files(), filesBefore);
}

// The close box of any window but the start-up window asks first.
TEST_F(HomeTest, TheCloseBoxAsksBeforeEndingTheProgram) {
  Form3& home = openHome();
  vmtest::CloseRecorder recorder;
  vmtest::WatchAllWindows(windows(), recorder);
  dialogs.expectQuestion("Are you sure you wish to exit the Vaultmend?", false);
  // close() returns false when the question is answered No.
  EXPECT_FALSE(home.close());
  EXPECT_TRUE(home.isVisible());
  EXPECT_EQ(endCount, 0);

  // The closes recorded so far are cleared, so only those caused by the Yes answer are checked.
  recorder.closed.clear();
  dialogs.expectQuestion("Are you sure you wish to exit the Vaultmend?", true);
  EXPECT_TRUE(home.close());
  // The window asked about closes first; the unload then closes the others in order.
  EXPECT_EQ(recorder.order(), "Form3 Form1 Form2 Form4 Form5 Form6 Form7 Form8 Form9");
  EXPECT_EQ(endCount, 1);
  // After Yes, none of the nine windows exists.
  for (int n = 1; n <= 9; ++n) EXPECT_FALSE(windows().exists(n)) << n;
}

// Each menu entry opens its own window and no other.
struct MenuCase {
  const char* what;
  const char* label;
  int window;
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.what; }

class MenuTest : public HomeTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuTest, OpensItsWindow) {
  openHome();
  click(button(GetParam().label));
  // Only windows 4 to 9 are checked, and exists must be true for the label's own window alone.
  for (int n = 4; n <= 9; ++n) EXPECT_EQ(windows().exists(n), n == GetParam().window) << n;
}

INSTANTIATE_TEST_SUITE_P(Entries, MenuTest,
                         ::testing::Values(MenuCase{"YourWrestlers", "Label8", 4},
                                           MenuCase{"OtherWrestlers", "Label9", 5},
                                           MenuCase{"YourAttendance", "Label10", 6},
                                           MenuCase{"YourFeuds", "Label13", 7},
                                           MenuCase{"YourPpvBuys", "Label15", 8},
                                           MenuCase{"YourViewership", "Label14", 9}),
                         vmtest::CaseName());

}  // namespace
}  // namespace vm
