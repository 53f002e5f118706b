// CONFIRM CHANGES, DELETE, MAKE ALL HAPPY and MAKE ALL AVAILABLE in the two
// wrestler editors, with the files they rewrite.
#include <filesystem>
#include <functional>
#include <ostream>

#include "support/case_name.h"
#include "windows/wrestlers/wrestler_editor_window_fixture.h"

namespace vm {
namespace {

using vmtest::Crlf;
using vmtest::SaveBuilder;
using vmtest::WrestlerRecord;
using vmtest::WrestlerWindowTest;

// The combo item that stands for no selection; choosing it in any criteria combo makes CONFIRM
// answer with kNoChoice.
const QString kSelect = QStringLiteral("- Select -");
const QString kSaveQuestion = QStringLiteral("Save these changes to the file?");
const QString kDeleteQuestion = QStringLiteral(
    "Completely delete all trace of this wrestler from your save and vacate any Championship "
    "they hold?");
// The player's promotion name as a std::string, so it can be passed to SaveBuilder::promotion and
// title.
const std::string kPlayer(SaveBuilder::kPlayer);

// An edit of a loaded wrestler and the one warning CONFIRM gives for it.
struct CheckCase {
  // Shown through SCOPED_TRACE, so a failing case names itself.
  const char* what;
  // Applied to the window after the wrestler is chosen and before CONFIRM is clicked.
  std::function<void(FormWindow&)> edit;
  // The only warning expected, even when the edit breaks more than one check.
  QString warning;
};

// For example, NotValid("Wages") gives "Value entered for Wages is not valid." followed by the
// whole-number rule.
QString NotValid(const char* field) {
  return QStringLiteral("Value entered for %1 is not valid.\n\nMust be a whole positive numerical value.")
      .arg(QLatin1String(field));
}

const QString kNoChoice =
    QStringLiteral("There is at least one criteria where no option has been selected from the list.");
// The expiry must fall after March 2026, the in-game month named here: April 2026 passes, while
// March 2026 or any earlier month is refused.
const QString kTooEarly = QStringLiteral(
    "Contract expiry date cannot be in the same month or earlier as the current in-game date "
    "March 2026.");

std::function<void(FormWindow&)> Choose(const char* comboName, QString item) {
  // The combo name and the item are captured by value, so the returned edit can run after this
  // call has returned.
  return [=](FormWindow& w) { w.control<QComboBox>(comboName)->setCurrentText(item); };
}
std::function<void(FormWindow&)> Expiry(QString month, QString year) {
  // Month is set before year; the two combos together make up the expiry date.
  return [=](FormWindow& w) {
    Choose("ExpireMonthCombo", month)(w);
    Choose("ExpireYearCombo", year)(w);
  };
}

class WrestlerSaveTest : public WrestlerWindowTest {
 protected:
  // Vance is the player's injured champion with a feud; Dax a free agent.
  static SaveBuilder Save() {
    SaveBuilder save;
    save.promotion(kPlayer).set(PromotionLine::WrestlerRefPairs[0], "Vance Stone");
    save.promotion("apex Pro").set(PromotionLine::WrestlerRefSingles[0], "Dax Reed");
    save.wrestler("Vance Stone").set(L::Injury, "4").set(L::Status, "Broken arm").set(L::Cond, "Inj");
    save.wrestler("Brick Hollis").set(L::Valet, "Vance Stone");
    save.wrestler("Dax Reed", "Free Agent").set(L::Expires, "Free Agent");
    save.wrestler("Ely Trent", "apex Pro").set(L::Valet, "Dax Reed");
    save.winLoss("Vance Stone", "Male", "5", "6", "50");
    save.winLoss("Brick Hollis", "Male", "1", "2", "40");
    save.title(kPlayer, "World Title", "<TYP=SING>", {"Vance Stone"});
    save.feud(0, "Singles", {"Vance Stone", "Brick Hollis"});
    return save;
  }

  // Returns the first record whose NormalName matches, by reference, so set() changes the builder
  // in place; an unknown name throws, so a mistyped test fails loudly.
  static WrestlerRecord& Wrestler(SaveBuilder& save, const std::string& name) {
    for (WrestlerRecord& w : save.wrestlers()) {
      if (w.get(L::NormalName) == name) return w;
    }
    throw std::logic_error("no wrestler " + name);
  }

  void expectFilesAsBuilt(const SaveBuilder& save) {
    // Each save file is compared byte for byte with the builder's rendering of it, and the file
    // name is streamed into any failure.
    for (std::string_view file : SaveFile::All) {
      EXPECT_EQ(fileBytes(file), save.fileBytes(file)) << file;
    }
  }

  void setReadOnly(std::string_view file, bool readOnly) {
    // Only the Career folder is touched, so this helper applies to the default save loaded by
    // openRoster and openOthers.
    const std::filesystem::path path = game.path() / "Saved Games" / "Career" / std::string(file);
    using P = std::filesystem::perms;
    // Removing the write bits for owner, group and others makes the editor's next write to that
    // file fail; add restores them.
    std::filesystem::permissions(path, P::owner_write | P::group_write | P::others_write,
                                 readOnly ? std::filesystem::perm_options::remove
                                          : std::filesystem::perm_options::add);
  }

  // Types into each box in turn.
  static std::function<void(FormWindow&)> Type(std::vector<std::pair<const char*, QString>> boxes) {
    // Boxes are typed in the order given, so with {"WagesTxt", ""} followed by {"WinsTxt", "x"}
    // both fields are bad at the moment CONFIRM is clicked.
    return [=](FormWindow& w) {
      for (const auto& [name, typed] : boxes) type(w.control<QWidget>(name), typed);
    };
  }

  // Each edit of the loaded wrestler gets its warning, and he stays loaded.
  void expectRefused(FormWindow& w, const QString& name, const std::vector<CheckCase>& cases) {
    for (const CheckCase& c : cases) {
      // Every case chooses the wrestler afresh, so edits from one case do not carry into the next.
      SCOPED_TRACE(c.what);
      choose(w, name);
      c.edit(w);
      // Both dialog answers are queued before the click that raises them; the Yes answer is what
      // lets the checks run and produce c.warning.
      dialogs.expectQuestion(kSaveQuestion, true);
      dialogs.expectWarning(c.warning);
      clickLabel(w, "Label27");
      // An enabled Label27 with a disabled List1 shows that the wrestler is still loaded for
      // editing after the refusal.
      EXPECT_TRUE(enabled(w, "Label27"));
      EXPECT_FALSE(enabled(w, "List1"));
      // Label28 ends the edit, after which the list is enabled again and the next case can click
      // it.
      clickLabel(w, "Label28");
    }
  }

  void confirmSaved(FormWindow& w) {
    // Yes to the question, then the success message; any other dialog fails the expectation.
    dialogs.expectQuestion(kSaveQuestion, true);
    dialogs.expectInformation("Changes saved successfully.");
    clickLabel(w, "Label27");
  }
};

TEST_F(WrestlerSaveTest, AnsweringNoKeepsTheEditsLoadedAndTheSaveUntouched) {
  const SaveBuilder save = Save();
  Form4& w = openRoster(save);
  choose(w, "Vance Stone");
  bar(w, "CharismaScroll")->setValue(80);
  dialogs.expectQuestion(kSaveQuestion, false);
  dialogs.expectInformation("Save aborted.");
  clickLabel(w, "Label27");
  EXPECT_EQ(text(w, "CharismaLbl"), "80");
  EXPECT_TRUE(enabled(w, "Label27"));
  EXPECT_FALSE(enabled(w, "List1"));
  EXPECT_EQ(stored(L::Charisma, "Vance Stone"), "55");
  // The button cursor is kept on Label27 after the No answer.
  EXPECT_EQ(w.control<QWidget>("Label27")->cursor().shape(), ButtonCursor().shape());
  expectFilesAsBuilt(save);
}

TEST_F(WrestlerSaveTest, RosterChecksReportOnlyTheFirstFailureInOrder) {
  // Checks run in a fixed order: an unselected criteria combo, then Wages, Wins and Losses, then
  // the expiry date. Each case breaks an earlier check together with a later one, so only the
  // earlier warning should appear.
  const std::vector<CheckCase> cases = {
      {"role not chosen, wages blank too",
       [](FormWindow& w) {
         Choose("RoleCombo", kSelect)(w);
         // Blank wages here are never reported, because the missing role is caught first.
         Type({{"WagesTxt", ""}})(w);
       },
       kNoChoice},
      {"expiry year not chosen", Choose("ExpireYearCombo", kSelect), kNoChoice},
      {"wages blank, wins bad too", Type({{"WagesTxt", ""}, {"WinsTxt", "x"}}), NotValid("Wages")},
      {"wages with a comma", Type({{"WagesTxt", "1,000"}}), NotValid("Wages")},
      {"wages with a point", Type({{"WagesTxt", "12.5"}}), NotValid("Wages")},
      {"wages below nought", Type({{"WagesTxt", "-3"}}), NotValid("Wages")},
      {"wages with a leading blank", Type({{"WagesTxt", " 5"}}), NotValid("Wages")},
      {"wins blank, losses bad too", Type({{"WinsTxt", ""}, {"LossesTxt", "x"}}), NotValid("Wins")},
      {"losses not a number", Type({{"LossesTxt", "7a"}}), NotValid("Losses")},
      {"expiry this month", Expiry("March", "2026"), kTooEarly},
      {"expiry earlier this year", Expiry("January", "2026"), kTooEarly},
  };
  const SaveBuilder save = Save();
  // openRoster returns the Form4 reference that expectRefused then works on.
  expectRefused(openRoster(save), "Vance Stone", cases);
  // No refused CONFIRM may write anything.
  expectFilesAsBuilt(save);
}

TEST_F(WrestlerSaveTest, OtherWrestlerChecksReportOnlyTheFirstFailureInOrder) {
  // Dax is a free agent whose expiry is "Free Agent", so signing him to apex Pro leaves both
  // expiry combos unselected.
  const auto signedTo = [](FormWindow& w) { Choose("PromCombo", "apex Pro")(w); };
  // Here the order is: criteria combos, Wages, blank names, names already held by another
  // wrestler, characters the save cannot store, and then the expiry date.
  const std::vector<CheckCase> cases = {
      {"indie bookings not chosen", Choose("IndieBookingsCombo", kSelect), kNoChoice},
      {"signed, expiry not chosen yet", signedTo, kNoChoice},
      {"wages with a point, names blank too", Type({{"WagesTxt", "1.5"}, {"NormalNameTxt", ""}}),
       NotValid("Wages")},
      {"normal name blank", Type({{"NormalNameTxt", ""}}), QStringLiteral("Name fields cannot be blank.")},
      {"long name blank", Type({{"LongNametxt", ""}}), QStringLiteral("Name fields cannot be blank.")},
      {"another's normal name, and his long name",
       Type({{"NormalNameTxt", "Ely Trent"}, {"LongNametxt", "Ely Trent the Great"}}),
       QStringLiteral("The new Normal Name you have entered already exists in this save for another person.")},
      {"new normal name, another's long name",
       Type({{"NormalNameTxt", "Dax Rivers"}, {"LongNametxt", "Ely Trent the Great"}}),
       QStringLiteral("The new Long Name you have entered already exists in this save for another person.")},
      {"a name the save cannot hold",
       [](FormWindow& w) { box(w, "ShortNameTxt")->setText(QString::fromUtf8("Dax \u0141")); },
       QString::fromUtf8("The name \"Dax \u0141\" holds a character that a Brawlvane save cannot "
                         "store.\n\nPlease type the name without it.")},
      {"signed until February",
       [&](FormWindow& w) {
         // signedTo is captured by reference; it outlives this lambda because the cases are used
         // only within this test.
         signedTo(w);
         Expiry("February", "2026")(w);
       },
       kTooEarly},
  };
  const SaveBuilder save = Save();
  expectRefused(openOthers(save), "Dax Reed", cases);
  expectFilesAsBuilt(save);
}

TEST_F(WrestlerSaveTest, RosterSaveWritesTheWrestlerWinLossAndMomentumFiles) {
  // The roster save changes one field per control and checks the three files the roster window
  // writes.
  SaveBuilder save = Save();
  Form4& w = openRoster(save);
  choose(w, "Vance Stone");
  bar(w, "DrawScroll")->setValue(70);
  bar(w, "CharismaScroll")->setValue(80);
  bar(w, "MoraleScroll")->setValue(95);
  bar(w, "MomScroll")->setValue(65);
  click(w.control<QPushButton>("ChangeStatusButton"));  // heals "Inj" to 100
  // Condition is set after the heal, so the stored Cond is 90 and not the healed 100.
  bar(w, "CondScroll")->setValue(90);
  check(w, "RetiredCheck")->click();
  combo(w, "GenderCombo")->setCurrentText("Female");
  combo(w, "DispCombo")->setCurrentText("Heel");
  combo(w, "WeightCombo")->setCurrentText("Light");
  combo(w, "RoleCombo")->setCurrentText("Upper Carder");
  combo(w, "ExpireMonthCombo")->setCurrentText("April");  // next month passes
  combo(w, "ExpireYearCombo")->setCurrentText("2026");
  // Wages are stored exactly as typed, so "007" keeps its leading zeros.
  type(box(w, "WagesTxt"), "007");
  type(box(w, "WinsTxt"), "12");
  type(box(w, "LossesTxt"), "3");
  confirmSaved(w);

  SaveBuilder expected = Save();
  // RoleCombo's "Upper Carder" is stored as "3"; RetiredCheck is stored as "R"; the heal clears
  // Injury to "0" and Status to empty.
  Wrestler(expected, "Vance Stone")
      .set(L::DrawValue, "70")
      .set(L::Charisma, "80")
      .set(L::Morale, "95")
      .set(L::Cond, "90")
      .set(L::Retire, "R")
      .set(L::Gender, "Female")
      .set(L::Disp, "Heel")
      .set(L::WeightClass, "Light")
      .set(L::Role, "3")
      .set(L::Expires, "April 2026")
      .set(L::Wages, "007")
      .set(L::Injury, "0")
      .set(L::Status, "");
  EXPECT_EQ(fileBytes(SaveFile::Wrestlers), expected.fileBytes(SaveFile::Wrestlers));
  // Each win/loss entry spans four lines: name, gender, wins and losses. Vance's gender follows
  // the edit to Female, and his wins and losses follow the typed 12 and 3.
  EXPECT_EQ(fileBytes(SaveFile::WinLoss),
            Crlf({"Vance Stone", "Female", "12", "3", "Brick Hollis", "Male", "1", "2"}));
  // The momentum file keeps one line per win/loss entry, in the same order: Vance's 50 becomes the
  // scrolled 65, and Brick's 40 is unchanged.
  EXPECT_EQ(fileBytes(SaveFile::Momentum), Crlf({"65", "40"}));
  // These files stay byte-for-byte as built.
  for (std::string_view file : {SaveFile::MainData, SaveFile::Promotions, SaveFile::Championships}) {
    EXPECT_EQ(fileBytes(file), save.fileBytes(file)) << file;
  }

  // Back to browsing, the list as it was.
  for (const char* name : {"List1", "Label3", "Label5", "Label11"}) EXPECT_TRUE(enabled(w, name)) << name;
  // With Label27 disabled and WrestlerName empty, nobody is loaded after the save.
  EXPECT_FALSE(enabled(w, "Label27"));
  EXPECT_EQ(text(w, "WrestlerName"), "");
  EXPECT_EQ(listItems(w), (QStringList{"Brick Hollis", "Vance Stone"}));
}

// A wrestler without a win/loss entry has no wins or losses: his boxes show
// none, neither those of the wrestler shown before him nor those of the save
// loaded before, and cannot be edited; CONFIRM saves him without any.
struct NoEntryCase {
  // Labels the case in test names through PrintTo.
  const char* what;
  // When true, a second save with no win/loss entries is loaded before Cole is chosen.
  bool anotherSave;
};

// Lets gtest print the case by its label instead of by its raw bytes.
void PrintTo(const NoEntryCase& c, std::ostream* os) { *os << c.what; }

class NoWinLossEntryTest : public WrestlerSaveTest, public ::testing::WithParamInterface<NoEntryCase> {};

TEST_P(NoWinLossEntryTest, ShowsNoWinsOrLossesAndSavesWithoutThem) {
  SaveBuilder first = Save();
  // Cole gets a wrestler record but no winLoss line.
  first.wrestler("Cole Price");
  Form4& w = openRoster(first);
  choose(w, "Vance Stone");
  // Vance is chosen first so the boxes hold his 5 wins; a stale value would then show in Cole's
  // boxes.
  ASSERT_EQ(box(w, "WinsTxt")->text(), "5");
  clickLabel(w, "Label28");

  SaveBuilder shown = first;
  std::string folder = "Career";
  if (GetParam().anotherSave) {
    // Label11 is clicked before a different save is loaded and the window reopened.
    clickLabel(w, "Label11");
    shown = SaveBuilder();
    shown.promotion(kPlayer);
    shown.wrestler("Cole Price");
    folder = "Other";
    // The second save lives in the "Other" folder, so its files are checked there.
    addSave(shown, folder);
    useSave(folder);
    w.Open();
    // Reopening on the other save clears the boxes even before anyone is chosen.
    for (const char* name : {"WinsTxt", "LossesTxt"}) EXPECT_EQ(box(w, name)->text(), "") << name;
  }
  choose(w, "Cole Price");
  for (const char* name : {"WinsTxt", "LossesTxt"}) {
    EXPECT_EQ(box(w, name)->text(), "") << name;
    // With no entry there is nothing to edit, so both boxes are disabled.
    EXPECT_FALSE(enabled(w, name)) << name;
  }
  combo(w, "RoleCombo")->setCurrentText("Upper Carder");
  confirmSaved(w);
  EXPECT_EQ(stored(L::Role, "Cole Price"), "3");
  for (std::string_view file : {SaveFile::WinLoss, SaveFile::Momentum}) {
    // The win/loss and momentum files are unchanged: saving Cole adds no entry for him.
    EXPECT_EQ(fileBytes(file, folder), shown.fileBytes(file)) << file;
  }
}

INSTANTIATE_TEST_SUITE_P(Wrestlers, NoWinLossEntryTest,
                         ::testing::Values(NoEntryCase{"InTheSameSave", false},
                                           NoEntryCase{"AfterAnotherSave", true}),
                         vmtest::CaseName());

// Moving the player's wrestler to another promotion releases him from everything tied to the
// player.
TEST_F(WrestlerSaveTest, LeavingThePlayersPromotionReleasesHimButKeepsHimListed) {
  SaveBuilder save = Save();
  Form4& w = openRoster(save);
  choose(w, "Vance Stone");
  combo(w, "PromCombo")->setCurrentText("apex Pro");
  confirmSaved(w);

  SaveBuilder expected = Save();
  Wrestler(expected, "Vance Stone").set(L::Promotion, "apex Pro");
  // Brick's valet line pointed at Vance, so it is reset to "no".
  Wrestler(expected, "Brick Hollis").set(L::Valet, "no");
  EXPECT_EQ(fileBytes(SaveFile::Wrestlers), expected.fileBytes(SaveFile::Wrestlers));
  // Vance's four win/loss lines and his momentum line are removed; Brick's stay.
  EXPECT_EQ(fileBytes(SaveFile::WinLoss), Crlf({"Brick Hollis", "Male", "1", "2"}));
  EXPECT_EQ(fileBytes(SaveFile::Momentum), Crlf({"40"}));
  EXPECT_EQ(fileBytes(SaveFile::TitleHistory),
            Crlf({"World Title", "Week 3rd March 2026", "Vacated"}));
  EXPECT_NE(fileBytes(SaveFile::MainData), save.fileBytes(SaveFile::MainData));  // feud erased
  // He is still listed after the save, and Brick is still listed first.
  EXPECT_EQ(listItems(w), (QStringList{"Brick Hollis", "Vance Stone"}));
}

// Renaming Dax carries the new name to Ely's valet line and to apex Pro's singles line.
TEST_F(WrestlerSaveTest, OtherWrestlerSaveRenamesHimAndTheListFollowsTheNewName) {
  SaveBuilder save = Save();
  Form5& w = openOthers(save);
  choose(w, "Dax Reed");
  type(box(w, "NormalNameTxt"), "Zed Rivers");
  type(box(w, "ShortNameTxt"), "Rivers");
  type(box(w, "LongNametxt"), "Zed \"the Tide\" Rivers");
  combo(w, "PromCombo")->setCurrentText("apex Pro");
  combo(w, "ExpireMonthCombo")->setCurrentText("June");
  combo(w, "ExpireYearCombo")->setCurrentText("2027");
  combo(w, "GenderCombo")->setCurrentText("Female");
  combo(w, "IndieBookingsCombo")->setCurrentText("Yes");
  combo(w, "BasedInCombo")->setCurrentText("UK");
  bar(w, "AbilityScroll")->setValue(33);
  type(box(w, "WagesTxt"), "2500");
  confirmSaved(w);

  SaveBuilder expected = Save();
  Wrestler(expected, "Ely Trent").set(L::Valet, "Zed Rivers");
  Wrestler(expected, "Dax Reed")
      .set(L::Ability, "33")
      .set(L::Promotion, "apex Pro")
      .set(L::Gender, "Female")
      .set(L::Expires, "June 2027")
      .set(L::Wages, "2500")
      .set(L::IndieBookings, "Yes")
      .set(L::Codeline, "<BASE=UK>")
      .set(L::NormalName, "Zed Rivers")
      .set(L::ShortName, "Rivers")
      .set(L::LongName, "Zed \"the Tide\" Rivers");
  EXPECT_EQ(fileBytes(SaveFile::Wrestlers), expected.fileBytes(SaveFile::Wrestlers));
  std::string promotions = save.fileBytes(SaveFile::Promotions);
  // 12 is the length of "\r\nDax Reed\r\n"; the CRLF on each side matches only a whole line, and
  // the longer replacement text is put in its place.
  promotions.replace(promotions.find("\r\nDax Reed\r\n"), 12, "\r\nZed Rivers\r\n");
  EXPECT_EQ(fileBytes(SaveFile::Promotions), promotions);
  for (std::string_view file : {SaveFile::MainData, SaveFile::WinLoss, SaveFile::Momentum}) {
    EXPECT_EQ(fileBytes(file), save.fileBytes(file)) << file;
  }

  // The list now carries the new name, with Ely listed before Zed.
  EXPECT_EQ(listItems(w), (QStringList{"Ely Trent", "Zed Rivers"}));
  EXPECT_TRUE(enabled(w, "List1"));
  choose(w, "Zed Rivers");
  EXPECT_EQ(box(w, "NormalNameTxt")->text(), "Zed Rivers");
  // Choosing by the new name loads the saved promotion, so the store also knows him by it.
  EXPECT_EQ(combo(w, "PromCombo")->currentText(), "apex Pro");
}

TEST_F(WrestlerSaveTest, KeepingTheNormalNameSkipsTheDuplicateChecksAndTheRename) {
  SaveBuilder save = Save();
  Form5& w = openOthers(save);
  choose(w, "Dax Reed");
  type(box(w, "LongNametxt"), "Ely Trent the Great");  // another's, allowed while the name stays
  confirmSaved(w);
  SaveBuilder expected = Save();
  Wrestler(expected, "Dax Reed").set(L::LongName, "Ely Trent the Great");
  EXPECT_EQ(fileBytes(SaveFile::Wrestlers), expected.fileBytes(SaveFile::Wrestlers));
  // Without a rename, the promotions file is left as built.
  EXPECT_EQ(fileBytes(SaveFile::Promotions), save.fileBytes(SaveFile::Promotions));
}

TEST_F(WrestlerSaveTest, AFailedWriteWarnsAndKeepsTheWrestlerLoadedForAnotherTry) {
  const SaveBuilder save = Save();
  Form4& w = openRoster(save);
  choose(w, "Vance Stone");
  bar(w, "CharismaScroll")->setValue(80);
  setReadOnly(SaveFile::Wrestlers, true);
  dialogs.expectQuestion(kSaveQuestion, true);
  // The warning must name wrestlers.bv1 and mention that it is read-only.
  dialogs.expectWarningContaining({"wrestlers.bv1", "read-only"});
  clickLabel(w, "Label27");
  EXPECT_TRUE(enabled(w, "Label27"));
  EXPECT_FALSE(enabled(w, "List1"));
  EXPECT_EQ(text(w, "CharismaLbl"), "80");
  // The failed write leaves the file as built, while the window still shows 80.
  EXPECT_EQ(fileBytes(SaveFile::Wrestlers), save.fileBytes(SaveFile::Wrestlers));

  setReadOnly(SaveFile::Wrestlers, false);
  confirmSaved(w);
  // Once the file is writable again, CONFIRM writes 80; the CRLF on each side matches it only as a
  // whole line.
  EXPECT_NE(fileBytes(SaveFile::Wrestlers).find("\r\n80\r\n"), std::string::npos);
  EXPECT_TRUE(enabled(w, "List1"));
}

TEST_F(WrestlerSaveTest, ARenameWhoseWriteFailedCanBeSavedAgain) {
  const SaveBuilder save = Save();
  Form5& w = openOthers(save);
  choose(w, "Dax Reed");
  type(box(w, "NormalNameTxt"), "Zed Rivers");
  setReadOnly(SaveFile::Wrestlers, true);
  dialogs.expectQuestion(kSaveQuestion, true);
  dialogs.expectWarningContaining({"wrestlers.bv1"});
  clickLabel(w, "Label27");
  // Nothing was saved: the store and the list know him by his old name, and
  // the box keeps the new one for another try.
  EXPECT_EQ(SelectedText(w.control<QListWidget>("List1")), "Dax Reed");
  EXPECT_EQ(box(w, "NormalNameTxt")->text(), "Zed Rivers");
  // The store still finds him by his old name, so a second CONFIRM is again a rename from Dax
  // Reed.
  EXPECT_TRUE(FindWrestlerIndex(windows().store(), "Dax Reed").has_value());
  expectFilesAsBuilt(save);

  setReadOnly(SaveFile::Wrestlers, false);
  confirmSaved(w);
  EXPECT_NE(fileBytes(SaveFile::Wrestlers).find("\r\nZed Rivers\r\n"), std::string::npos);
  // The retried rename completes: the file holds Zed Rivers, and the list shows the new name.
  EXPECT_EQ(listItems(w), (QStringList{"Ely Trent", "Zed Rivers"}));
}

// The texts the save keeps for an empty place cannot become a Normal Name:
// every line that named him would then read as naming nobody.
TEST_F(WrestlerSaveTest, ANewNormalNameThatMeansAnEmptyPlaceIsRefused) {
  std::vector<CheckCase> cases;
  // One case is made for each empty-place text: "no", "NA", "-" and "Vacant".
  for (const char* emptyPlace : {"no", "NA", "-", "Vacant"}) {
    cases.push_back({emptyPlace, Type({{"NormalNameTxt", emptyPlace}}),
                     QStringLiteral("The new Normal Name you have entered, \"%1\", is what this "
                                    "save uses for an empty place.\n\nPlease enter another name.")
                         .arg(emptyPlace)});
  }
  const SaveBuilder save = Save();
  expectRefused(openOthers(save), "Dax Reed", cases);
  expectFilesAsBuilt(save);
}

TEST_F(WrestlerSaveTest, AWrestlerAlreadyNamedLikeAnEmptyPlaceCanStillBeSaved) {
  SaveBuilder save = Save();
  // A wrestler whose stored name is already "Vacant".
  save.wrestler("Vacant", "apex Pro");
  Form5& w = openOthers(save);
  choose(w, "Vacant");
  type(box(w, "WagesTxt"), "777");
  confirmSaved(w);
  // The builder is changed only after the window has loaded, so it now gives the bytes expected
  // after the save.
  Wrestler(save, "Vacant").set(L::Wages, "777");
  expectFilesAsBuilt(save);
}

// Names already stored with a control character can be kept as they are;
// a name that changes must be free of them.
TEST_F(WrestlerSaveTest, StoredNamesWithControlCharactersCanBeKeptButNotChangedToAnother) {
  SaveBuilder save = Save();
  // The Normal Name holds a tab, the Short Name \x01 and the Long Name \x7F, all stored as built.
  save.wrestler("Vic\tTor", "apex Pro").set(L::ShortName, "V\x01").set(L::LongName, "Vic\x7FTor");
  Form5& w = openOthers(save);
  // Only the Short Name is changed, to another control character, so only that field is reported.
  expectRefused(w, "Vic\tTor",
                {{"another short name with a control character",
                  [](FormWindow& form) { box(form, "ShortNameTxt")->setText("V\x02"); },
                  QStringLiteral("The new Short Name you have entered holds a control character, such "
                                 "as a tab, that a name cannot hold.\n\nPlease type the name without it.")}});
  expectFilesAsBuilt(save);

  choose(w, "Vic\tTor");
  type(box(w, "WagesTxt"), "777");
  // Keeping all three stored names lets this save pass, and only Wages changes.
  confirmSaved(w);
  Wrestler(save, "Vic\tTor").set(L::Wages, "777");
  expectFilesAsBuilt(save);
}

// Dax is the first member of a tag title and his promotion's single wrestler
// line; a rename of his stops at a file that cannot be written.
struct StoppedRenameCase {
  // Labels the case in test names through PrintTo.
  const char* what;
  // The file made read-only before the first CONFIRM, so the rename stops there.
  std::string_view failingFile;
  bool confirmAgain;  // or DELETE at once
  // The value can equal the first attempt, differ from it, or be the original name, as the three
  // ConfirmedAgain and RenamedAgain cases show.
  const char* finalName = "Dax Renamed";  // typed again before the second CONFIRM
};
void PrintTo(const StoppedRenameCase& c, std::ostream* os) { *os << c.what; }

class StoppedRenameTest : public WrestlerSaveTest,
                          public ::testing::WithParamInterface<StoppedRenameCase> {};

TEST_P(StoppedRenameTest, TheNextConfirmOrDeleteFinishesIt) {
  // Dax Steele is added last; promotions()[1] and titles()[1] are apex Pro and its tag title,
  // since the player's promotion and the World Title come first.
  const StoppedRenameCase& c = GetParam();
  SaveBuilder save = Save();
  save.promotions()[1].set(PromotionLine::WrestlerRefLine, "Dax Steele");  // apex Pro
  save.wrestler("Dax Steele", "apex Pro");
  save.title("apex Pro", "Apex Tag", "<TYP=TAG>", {"Dax Steele", "Ely Trent"});
  Form5& w = openOthers(save);
  choose(w, "Dax Steele");
  type(box(w, "NormalNameTxt"), "Dax Renamed");
  setReadOnly(c.failingFile, true);
  dialogs.expectQuestion(kSaveQuestion, true);
  // The file name comes from a string_view, which may not be null-terminated, so its size is
  // passed explicitly.
  dialogs.expectWarningContaining({QString::fromUtf8(c.failingFile.data(), c.failingFile.size())});
  clickLabel(w, "Label27");
  // Write access is restored before the second action, which then has to finish the stopped
  // rename.
  setReadOnly(c.failingFile, false);

  if (c.confirmAgain) {
    type(box(w, "NormalNameTxt"), c.finalName);
    confirmSaved(w);
    // The rename is expected to have reached every file, including the one that failed at first.
    SaveBuilder renamed = save;
    renamed.promotions()[1].set(PromotionLine::WrestlerRefLine, c.finalName);
    renamed.titles()[1].set(ChampionshipLine::TitleHolderMember1, c.finalName);
    // The builder copy still knows him as Dax Steele, so he is found by that name.
    Wrestler(renamed, "Dax Steele").set(L::NormalName, c.finalName);
    expectFilesAsBuilt(renamed);
    // Choosing by the final name shows that the list follows the completed rename.
    choose(w, c.finalName);
  }
  dialogs.expectQuestion(kDeleteQuestion, true);
  dialogs.expectInformation("Deletion completed.");
  clickLabel(w, "DeleteWrestlerLbl");

  // The expected save starts from the save as built, so deleting after a rename and deleting
  // without one must give the same bytes.
  SaveBuilder deleted = save;
  deleted.promotions()[1].set(PromotionLine::WrestlerRefLine, "NA").set(124, "-");
  deleted.titles()[1].set(6, "Vacant").set(7, "").set(8, "").set(9, "").set(10, "0").set(13, "0");
  deleted.history("Apex Tag").history("Week 3rd March 2026").history("Vacated");
  // pop_back removes Dax Steele, the wrestler added last.
  deleted.wrestlers().pop_back();
  expectFilesAsBuilt(deleted);
}

INSTANTIATE_TEST_SUITE_P(
    Renames, StoppedRenameTest,
    ::testing::Values(StoppedRenameCase{"PromotionsFileConfirmedAgain", SaveFile::Promotions, true},
                      StoppedRenameCase{"TitlesFileConfirmedAgain", SaveFile::Championships, true},
                      StoppedRenameCase{"PromotionsFileRenamedAgain", SaveFile::Promotions, true,
                                        "Dax Final"},
                      StoppedRenameCase{"PromotionsFileRenamedBack", SaveFile::Promotions, true,
                                        "Dax Steele"},
                      StoppedRenameCase{"PromotionsFileThenDelete", SaveFile::Promotions, false},
                      StoppedRenameCase{"TitlesFileThenDelete", SaveFile::Championships, false}),
    vmtest::CaseName());

TEST_F(WrestlerSaveTest, DeleteAnsweredNoLeavesHimLoaded) {
  const SaveBuilder save = Save();
  Form4& w = openRoster(save);
  choose(w, "Vance Stone");
  dialogs.expectQuestion(kDeleteQuestion, false);
  // No to the deletion question gives "Action aborted.", and he stays loaded.
  dialogs.expectInformation("Action aborted.");
  clickLabel(w, "DeleteWrestlerLbl");
  EXPECT_EQ(text(w, "WrestlerName"), "Vance Stone");
  EXPECT_TRUE(enabled(w, "DeleteWrestlerLbl"));
  expectFilesAsBuilt(save);
}

TEST_F(WrestlerSaveTest, DeletingFromTheRosterReleasesHimAndRefillsTheList) {
  SaveBuilder save = Save();
  Form4& w = openRoster(save);
  choose(w, "Vance Stone");
  // An unconfirmed edit is dropped by the deletion rather than saved.
  bar(w, "CharismaScroll")->setValue(99);  // not confirmed: dropped
  dialogs.expectQuestion(kDeleteQuestion, true);
  dialogs.expectInformation("Deletion completed.");
  clickLabel(w, "DeleteWrestlerLbl");

  SaveBuilder expected = Save();
  Wrestler(expected, "Brick Hollis").set(L::Valet, "no");
  auto& list = expected.wrestlers();
  // Vance is the first wrestler in Save(), so begin() removes him.
  list.erase(list.begin());  // Vance
  EXPECT_EQ(fileBytes(SaveFile::Wrestlers), expected.fileBytes(SaveFile::Wrestlers));
  EXPECT_EQ(fileBytes(SaveFile::WinLoss), Crlf({"Brick Hollis", "Male", "1", "2"}));
  EXPECT_EQ(fileBytes(SaveFile::Momentum), Crlf({"40"}));
  EXPECT_EQ(listItems(w), (QStringList{"Brick Hollis"}));
  for (const char* name : {"List1", "Label3", "Label5", "Label11"}) EXPECT_TRUE(enabled(w, name)) << name;
  EXPECT_FALSE(enabled(w, "DeleteWrestlerLbl"));
  // The button cursor stays on DeleteWrestlerLbl while it is disabled.
  EXPECT_EQ(w.control<QWidget>("DeleteWrestlerLbl")->cursor().shape(), ButtonCursor().shape());
}

TEST_F(WrestlerSaveTest, DeletingTheLastOtherWrestlerLeavesAnEmptyDisabledList) {
  SaveBuilder save;
  save.promotion(kPlayer);
  save.wrestler("Vance Stone");
  // Vance belongs to the player, so Dax is the only wrestler the Form5 list can show.
  save.wrestler("Dax Reed", "Free Agent");
  save.winLoss("Dax Reed", "Male", "2", "2", "30");
  Form5& w = openOthers(save);
  choose(w, "Dax Reed");
  dialogs.expectQuestion(kDeleteQuestion, true);
  dialogs.expectInformation("Deletion completed.");
  clickLabel(w, "DeleteWrestlerLbl");
  EXPECT_TRUE(listItems(w).isEmpty());
  // An empty list is also disabled, so nothing can be clicked in it.
  EXPECT_FALSE(enabled(w, "List1"));
  save.wrestlers().pop_back();
  EXPECT_EQ(fileBytes(SaveFile::Wrestlers), save.fileBytes(SaveFile::Wrestlers));
  // His win/loss entry stays: this window's deletion does not touch it.
  EXPECT_EQ(fileBytes(SaveFile::WinLoss), save.fileBytes(SaveFile::WinLoss));
}

// A deletion that cannot be saved deletes nothing: he stays loaded and
// listed, and DELETE once the file can be written deletes him.
TEST_F(WrestlerSaveTest, AFailedDeletionWarnsAndKeepsHimLoadedAndListed) {
  const SaveBuilder save = Save();
  Form4& w = openRoster(save);
  choose(w, "Vance Stone");
  setReadOnly(SaveFile::MainData, true);
  dialogs.expectQuestion(kDeleteQuestion, true);
  // The warning has to name maindata.bv1, mention read-only, and say that nothing of the change
  // was saved.
  dialogs.expectWarningContaining({"maindata.bv1", "read-only", "Nothing of this change was saved"});
  clickLabel(w, "DeleteWrestlerLbl");
  EXPECT_EQ(text(w, "WrestlerName"), "Vance Stone");
  EXPECT_TRUE(enabled(w, "DeleteWrestlerLbl"));
  EXPECT_FALSE(enabled(w, "List1"));
  // Vance is still listed, and every file is as built.
  EXPECT_EQ(listItems(w), (QStringList{"Brick Hollis", "Vance Stone"}));
  expectFilesAsBuilt(save);

  setReadOnly(SaveFile::MainData, false);
  dialogs.expectQuestion(kDeleteQuestion, true);
  dialogs.expectInformation("Deletion completed.");
  clickLabel(w, "DeleteWrestlerLbl");
  EXPECT_EQ(listItems(w), (QStringList{"Brick Hollis"}));
  // The second DELETE removes him from the store as well as from the list.
  EXPECT_TRUE(FindWrestlerIndex(windows().store(), "Vance Stone") == std::nullopt);
}

// When his own file could not be written, nothing was deleted; DELETE once
// it can be deletes him, and a second wrestler of the same name stays.
TEST_F(WrestlerSaveTest, ADeletionTriedAgainAfterHisOwnFileFailedDeletesNobodyElse) {
  SaveBuilder save = Save();
  // A second Dax Reed, added after Ely; choose clicks the first list item named Dax Reed.
  save.wrestler("Dax Reed", "Free Agent").set(L::ShortName, "Other Dax");
  Form5& w = openOthers(save);
  choose(w, "Dax Reed");
  setReadOnly(SaveFile::Wrestlers, true);
  dialogs.expectQuestion(kDeleteQuestion, true);
  dialogs.expectWarningContaining({"wrestlers.bv1", "read-only"});
  clickLabel(w, "DeleteWrestlerLbl");
  expectFilesAsBuilt(save);

  setReadOnly(SaveFile::Wrestlers, false);
  dialogs.expectQuestion(kDeleteQuestion, true);
  dialogs.expectInformation("Deletion completed.");
  clickLabel(w, "DeleteWrestlerLbl");

  SaveBuilder expected = save;
  auto& wrestlers = expected.wrestlers();
  // find_if removes the first Dax Reed, which is the one chosen; the one whose Short Name is Other
  // Dax stays.
  wrestlers.erase(std::find_if(wrestlers.begin(), wrestlers.end(),
                               [](WrestlerRecord& x) { return x.get(L::NormalName) == "Dax Reed"; }));
  // Ely's valet named Dax Reed, so it becomes "no" even though another Dax Reed remains.
  Wrestler(expected, "Ely Trent").set(L::Valet, "no");
  EXPECT_EQ(fileBytes(SaveFile::Wrestlers), expected.fileBytes(SaveFile::Wrestlers));
  EXPECT_EQ(listItems(w), (QStringList{"Dax Reed", "Ely Trent"}));
}

// A CONFIRM that would have released him could not be saved, so it took
// nothing; DELETE pressed then takes two entries, as one deletion does, and
// his third entry stays.
TEST_F(WrestlerSaveTest, DeleteAfterAFailedReleaseTakesNoWinLossEntryTooMany) {
  SaveBuilder save = Save();
  // Vance now has three win/loss entries: 5/6 with momentum 50, 7/7 with 51, and 8/8 with 52.
  save.winLoss("Vance Stone", "Male", "7", "7", "51");
  save.winLoss("Vance Stone", "Male", "8", "8", "52");
  Form4& w = openRoster(save);
  choose(w, "Vance Stone");
  combo(w, "PromCombo")->setCurrentText("apex Pro");
  setReadOnly(SaveFile::Promotions, true);
  dialogs.expectQuestion(kSaveQuestion, true);
  // The release fails at promotions.bv1, so none of his entries may be taken at this point.
  dialogs.expectWarningContaining({"promotions.bv1", "read-only"});
  clickLabel(w, "Label27");

  setReadOnly(SaveFile::Promotions, false);
  dialogs.expectQuestion(kDeleteQuestion, true);
  dialogs.expectInformation("Deletion completed.");
  clickLabel(w, "DeleteWrestlerLbl");
  EXPECT_EQ(fileBytes(SaveFile::WinLoss),
            Crlf({"Brick Hollis", "Male", "1", "2", "Vance Stone", "Male", "8", "8"}));
  EXPECT_EQ(fileBytes(SaveFile::Momentum), Crlf({"40", "52"}));
}

TEST_F(WrestlerSaveTest, MassButtonsAskThenChangeOnlyThePlayersWrestlers) {
  SaveBuilder save = Save();
  // Dax is an injured free agent; his Injury of 2 has to survive both mass actions.
  Wrestler(save, "Dax Reed").set(L::Injury, "2");
  Form4& w = openRoster(save);

  const QString happy = QStringLiteral(
      "This will make all of your contracted wrestlers have 100 for Morale.\n\nProceed?");
  const QString healed = QStringLiteral(
      "This will make all of your contracted wrestlers available to work, fully healing any "
      "injuries.\n\nProceed?");
  // Label3 raises the morale question and Label5 the healing question; answering No to both writes
  // nothing.
  dialogs.expectQuestion(happy, false);
  clickLabel(w, "Label3");
  dialogs.expectQuestion(healed, false);
  clickLabel(w, "Label5");
  expectFilesAsBuilt(save);

  setReadOnly(SaveFile::Wrestlers, true);
  dialogs.expectQuestion(happy, true);
  // A failed write during the morale boost warns about wrestlers.bv1 and changes no file.
  dialogs.expectWarningContaining({"wrestlers.bv1"});
  clickLabel(w, "Label3");
  expectFilesAsBuilt(save);
  setReadOnly(SaveFile::Wrestlers, false);

  dialogs.expectQuestion(happy, true);
  dialogs.expectInformation("Morale Boost successfully completed.");
  clickLabel(w, "Label3");
  dialogs.expectQuestion(healed, true);
  dialogs.expectInformation("Mass Healing successfully completed.");
  clickLabel(w, "Label5");

  SaveBuilder expected = save;
  // Only Vance and Brick, the player's wrestlers, change: both get Morale 100, and the healing
  // clears Vance's injury, status and condition to 0, empty and 100.
  Wrestler(expected, "Vance Stone").set(L::Morale, "100").set(L::Injury, "0").set(L::Status, "").set(L::Cond, "100");
  Wrestler(expected, "Brick Hollis").set(L::Morale, "100");
  EXPECT_EQ(fileBytes(SaveFile::Wrestlers), expected.fileBytes(SaveFile::Wrestlers));
  EXPECT_TRUE(enabled(w, "List1"));

  // With nothing left to change there is nothing to write, so a file that
  // cannot be written stops nothing.
  setReadOnly(SaveFile::Wrestlers, true);
  dialogs.expectQuestion(happy, true);
  dialogs.expectInformation("Morale Boost successfully completed.");
  clickLabel(w, "Label3");
}

}  // namespace
}  // namespace vm
