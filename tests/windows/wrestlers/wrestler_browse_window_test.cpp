// Opening the two wrestler editors, browse mode, loading a wrestler and the
// reactions of the controls.
#include <functional>
#include <ostream>

#include "support/case_name.h"
#include "windows/wrestlers/wrestler_editor_window_fixture.h"

namespace vm {
namespace {

using vmtest::SaveBuilder;
using vmtest::WrestlerWindowTest;

// The placeholder every drop-down shows when nothing is chosen; the tests compare currentText
// against it to mean "no choice".
const QString kSelect = QStringLiteral("- Select -");

// Fixture that adds a three-promotion save and one shared browse-mode check to the wrestler window
// helpers. Each test then adds its own wrestlers, opens one of the two windows and drives its
// controls.
class WrestlerBrowseTest : public WrestlerWindowTest {
 protected:
  // The player's promotion and two others; wrestlers are added by each test.
  static SaveBuilder ThreePromotions() {
    // The promotions are added out of alphabetical order, so the sorted PromCombo the list test
    // expects cannot come from file order alone.
    SaveBuilder save;
    save.promotion("Zenith Wrestling");
    save.promotion(std::string(SaveBuilder::kPlayer));
    save.promotion("apex Pro");
    return save;
  }

  // Browse mode as every way back to it leaves the window.
  static void expectBrowseMode(FormWindow& w, bool roster) {
    // Names the window in any failure, since the same checks run against both the roster window
    // and the others window.
    SCOPED_TRACE(w.objectName().toStdString());
    EXPECT_EQ(w.control<QListWidget>("List1")->selectedItems().size(), 0);
    EXPECT_EQ(text(w, "WrestlerName"), "");
    // These bars, labels and drop-downs are common to both windows. The roster window adds
    // condition, morale and momentum together with RoleCombo. The others window adds indie
    // bookings, based-in and three name boxes, and those boxes must be empty and locked as well.
    std::vector<const char*> bars = {"DrawScroll", "AbilityScroll", "HCScroll", "MicScroll",
                                     "CharismaScroll", "RetireScroll"};
    std::vector<const char*> values = {"DrawLbl", "AbilityLbl", "HCLbl", "MicLbl", "CharismaLbl",
                                       "RetireLbl"};
    std::vector<const char*> combos = {"PromCombo", "GenderCombo", "DispCombo", "WeightCombo",
                                       "ExpireMonthCombo", "ExpireYearCombo"};
    if (roster) {
      bars.insert(bars.end(), {"CondScroll", "MoraleScroll", "MomScroll"});
      values.insert(values.end(), {"CondLbl", "MoraleLbl", "MomLbl"});
      combos.push_back("RoleCombo");
    } else {
      combos.insert(combos.end(), {"IndieBookingsCombo", "BasedInCombo"});
      for (const char* name : {"NormalNameTxt", "ShortNameTxt", "LongNametxt"}) {
        EXPECT_EQ(box(w, name)->text(), "") << name;
        EXPECT_FALSE(enabled(w, name)) << name;
      }
    }
    for (const char* name : bars) {
      // In browse mode each bar rests at 1 and is disabled, and each value label shows "-" rather
      // than that 1.
      EXPECT_EQ(bar(w, name)->value(), 1) << name;
      EXPECT_FALSE(enabled(w, name)) << name;
    }
    for (const char* name : values) EXPECT_EQ(text(w, name), "-") << name;
    for (const char* name : combos) {
      EXPECT_EQ(combo(w, name)->currentText(), kSelect) << name;
      EXPECT_FALSE(enabled(w, name)) << name;
    }
    for (const char* name : {"RetiredCheck", "DecidedCheck"}) {
      EXPECT_FALSE(check(w, name)->isChecked()) << name;
      EXPECT_FALSE(enabled(w, name)) << name;
    }
    // The edit buttons, the wages box and the status button are all locked. Label11 alone stays
    // enabled, because, as the home screen test below shows, it is the way out of the window.
    for (const char* name : {"Label27", "Label28", "DeleteWrestlerLbl", "WagesTxt",
                             "ChangeStatusButton"}) {
      EXPECT_FALSE(enabled(w, name)) << name;
    }
    EXPECT_EQ(box(w, "WagesTxt")->text(), "");
    EXPECT_EQ(text(w, "WrestlerStatus"), "-");
    // The status label goes back to white as well as "-", so a red or green colour left by an
    // earlier wrestler would fail here.
    EXPECT_EQ(w.control<QLabel>("WrestlerStatus")->palette().color(QPalette::WindowText),
              BgrColor(Colour::White));
    EXPECT_EQ(w.control<QPushButton>("ChangeStatusButton")->text(), "-");
    EXPECT_TRUE(enabled(w, "Label11"));
  }
};

// The roster lists only the player's wrestlers, sorted without regard to case ("ace Morgan" comes
// first). The others window lists the rest. Cole's promotion is only a wrestler's field and has no
// promotion record, so PromCombo gains no item for it.
TEST_F(WrestlerBrowseTest, EachWindowListsItsOwnWrestlersSortedWithTheRebuiltDropDowns) {
  SaveBuilder save = ThreePromotions();
  save.wrestler("Vance Stone");
  save.wrestler("ace Morgan");
  save.wrestler("Dax Reed", "Free Agent");
  save.wrestler("Brick Hollis");
  save.wrestler("Cole Price", "steel city wrestling");  // another promotion by letter case
  save.wrestler("Ely Trent", "Zenith Wrestling");

  Form4& roster = openRoster(save);
  EXPECT_TRUE(roster.isVisible());
  EXPECT_FALSE(windows().form3().isVisible());
  EXPECT_EQ(listItems(roster), (QStringList{"ace Morgan", "Brick Hollis", "Vance Stone"}));
  EXPECT_EQ(comboItems(roster, "PromCombo"),
            (QStringList{kSelect, "apex Pro", "Free Agent", "Steel City Wrestling",
                         "Zenith Wrestling"}));
  // With the builder's current year the list starts at 2026 and runs eleven years. The non-numeric
  // year test below gives 0 to 10 the same way.
  QStringList years{kSelect};
  for (int y = 2026; y <= 2036; ++y) years << QString::number(y);
  EXPECT_EQ(comboItems(roster, "ExpireYearCombo"), years);
  // With wrestlers to list, the list and its two neighbouring labels are enabled; the empty roster
  // test expects all three disabled.
  for (const char* name : {"List1", "Label3", "Label5"}) EXPECT_TRUE(enabled(roster, name)) << name;
  expectBrowseMode(roster, true);

  // Clicking Label11 from browse mode hides the roster and shows the home screen; the others
  // window is then opened from there.
  clickLabel(roster, "Label11");
  EXPECT_TRUE(windows().form3().isVisible());
  EXPECT_FALSE(roster.isVisible());
  windows().form5().Open();
  Form5& others = windows().form5();
  EXPECT_EQ(listItems(others), (QStringList{"Cole Price", "Dax Reed", "Ely Trent"}));
  EXPECT_TRUE(enabled(others, "List1"));
  expectBrowseMode(others, false);

  // Opening again rebuilds from the store without doubling anything.
  clickLabel(others, "Label11");
  // A reopen that appended instead of clearing would give 6 names and 10 promotions here instead
  // of 3 and 5.
  windows().form4().Open();
  EXPECT_EQ(listItems(roster).size(), 3);
  EXPECT_EQ(comboItems(roster, "PromCombo").size(), 5);
  EXPECT_EQ(comboItems(roster, "ExpireYearCombo"), years);
}

// A current year of "abc" reads as 0, so the years offered run from 0 to 10.
TEST_F(WrestlerBrowseTest, ACurrentYearWithoutANumberGivesTheYearsFromNought) {
  SaveBuilder save = ThreePromotions();
  save.wrestler("Vance Stone");
  save.mainLine(MainDataLine::CurrentYear, "abc");
  Form4& w = openRoster(save);
  QStringList years{kSelect};
  for (int y = 0; y <= 10; ++y) years << QString::number(y);
  EXPECT_EQ(comboItems(w, "ExpireYearCombo"), years);
}

// The information dialog is queued before opening, and the window is still visible afterwards, so
// the message comes with the window already shown. A free agent does not count as under contract.
TEST_F(WrestlerBrowseTest, AnEmptyRosterSaysSoOverTheOpenedWindow) {
  SaveBuilder save = ThreePromotions();
  save.wrestler("Dax Reed", "Free Agent");
  dialogs.expectInformation("You don't have any wrestlers under contract!");
  Form4& w = openRoster(save);
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(listItems(w).isEmpty());
  for (const char* name : {"List1", "Label3", "Label5"}) EXPECT_FALSE(enabled(w, name)) << name;
  expectBrowseMode(w, true);
}

// Only the player's wrestler exists, so the others list is empty and its list is disabled.
TEST_F(WrestlerBrowseTest, NoOtherWrestlersSaysSoOverTheOpenedWindow) {
  SaveBuilder save = ThreePromotions();
  save.wrestler("Vance Stone");
  dialogs.expectInformation("No other wrestlers found!");
  Form5& w = openOthers(save);
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(enabled(w, "List1"));
  expectBrowseMode(w, false);
}

// A stored figure, what its bar and label show, and what the store then holds.
struct ClampCase {
  L field;
  const char* scroll;
  const char* label;
  std::string storedText;
  int barValue;
  QString labelText;
  std::string storedAfter;
};

TEST_F(WrestlerBrowseTest, LoadingShowsFiguresAndWritesOutOfRangeOnesBackAsTheirBound) {
  // Worked cases: Draw "0" and "abc" become 1 and "150" becomes 99, in the store too, while "07"
  // stays as typed. Charisma 12.5 and 13.5 set the bar to 12 and 14 but keep their text. Retire
  // "R" and "D" are markers shown as letters with the bar at 1. Retire "75" becomes 50. Retire "0"
  // shows 0 but stores 1. Retire "7.6" shows 8 but stores 7.6. Cond "Inj" is kept, but lower-case
  // "inj" becomes 1.
  const std::vector<ClampCase> cases = {
      {L::DrawValue, "DrawScroll", "DrawLbl", "0", 1, "1", "1"},
      {L::DrawValue, "DrawScroll", "DrawLbl", "150", 99, "99", "99"},
      {L::DrawValue, "DrawScroll", "DrawLbl", "abc", 1, "1", "1"},
      {L::DrawValue, "DrawScroll", "DrawLbl", "07", 7, "07", "07"},
      {L::Charisma, "CharismaScroll", "CharismaLbl", "12.5", 12, "12.5", "12.5"},  // half to even
      {L::Charisma, "CharismaScroll", "CharismaLbl", "13.5", 14, "13.5", "13.5"},
      {L::Retire, "RetireScroll", "RetireLbl", "R", 1, "R", "R"},
      {L::Retire, "RetireScroll", "RetireLbl", "D", 1, "D", "D"},
      {L::Retire, "RetireScroll", "RetireLbl", "75", 50, "50", "50"},
      {L::Retire, "RetireScroll", "RetireLbl", "1.2", 1, "1.2", "1.2"},
      {L::Retire, "RetireScroll", "RetireLbl", "0", 1, "0", "1"},
      {L::Retire, "RetireScroll", "RetireLbl", "7.6", 8, "8", "7.6"},
      {L::Cond, "CondScroll", "CondLbl", "Inj", 1, "Inj", "Inj"},
      {L::Cond, "CondScroll", "CondLbl", "inj", 1, "1", "1"},
      {L::Morale, "MoraleScroll", "MoraleLbl", "101", 100, "100", "100"},
  };
  SaveBuilder save = ThreePromotions();
  // Each case gets its own wrestler, named by its index plus 10, so all cases load from one save.
  for (std::size_t k = 0; k < cases.size(); ++k) {
    save.wrestler("Case " + std::to_string(10 + k)).set(cases[k].field, cases[k].storedText);
  }
  Form4& w = openRoster(save);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const ClampCase& c = cases[k];
    SCOPED_TRACE(c.storedText);
    const std::string name = "Case " + std::to_string(10 + k);
    choose(w, QString::fromStdString(name));
    EXPECT_EQ(bar(w, c.scroll)->value(), c.barValue);
    EXPECT_EQ(text(w, c.label), c.labelText);
    EXPECT_EQ(stored(c.field, name), c.storedAfter);
    // Label28 returns the window to browse mode, which is needed before the next wrestler can be
    // chosen.
    clickLabel(w, "Label28");
  }
  // The load writes no file: the corrections wait for the next rewrite.
  EXPECT_EQ(fileBytes(SaveFile::Wrestlers), save.fileBytes(SaveFile::Wrestlers));
}

// "R" ticks and enables RetiredCheck and locks DecidedCheck and the retire bar. Cond "Inj" locks
// the condition bar. Loading a wrestler also locks the list, Label3, Label5 and Label11, and
// enables the edit controls. The win/loss entry is what enables WinsTxt and LossesTxt.
TEST_F(WrestlerBrowseTest, LoadingSetsTheRetirementBoxesAndTheBarsEnabledState) {
  SaveBuilder save = ThreePromotions();
  save.wrestler("Retired One").set(L::Retire, "R").set(L::Cond, "Inj");
  save.wrestler("Decided One").set(L::Retire, "D");
  save.wrestler("Years One").set(L::Retire, "12");
  save.winLoss("Retired One", "Male", "2", "3", "50");
  Form4& w = openRoster(save);

  choose(w, "Retired One");
  EXPECT_TRUE(check(w, "RetiredCheck")->isChecked());
  EXPECT_TRUE(enabled(w, "RetiredCheck"));
  EXPECT_FALSE(check(w, "DecidedCheck")->isChecked());
  EXPECT_FALSE(enabled(w, "DecidedCheck"));
  EXPECT_FALSE(enabled(w, "RetireScroll"));
  EXPECT_FALSE(enabled(w, "CondScroll"));
  for (const char* name : {"List1", "Label3", "Label5", "Label11"}) EXPECT_FALSE(enabled(w, name)) << name;
  for (const char* name : {"Label27", "Label28", "DeleteWrestlerLbl", "MoraleScroll", "MomScroll",
                           "RoleCombo", "WinsTxt", "LossesTxt", "WagesTxt"}) {
    EXPECT_TRUE(enabled(w, name)) << name;
  }

  // Cancelling with a ticked box leaves no trace of it.
  clickLabel(w, "Label28");
  // Cancelling after a loaded tick must leave a full browse mode, with both boxes unticked, and
  // give back the list controls.
  expectBrowseMode(w, true);
  for (const char* name : {"List1", "Label3", "Label5"}) EXPECT_TRUE(enabled(w, name)) << name;

  // "D" ticks DecidedCheck and locks RetiredCheck; the condition bar stays enabled because this
  // wrestler's Cond is not "Inj".
  choose(w, "Decided One");
  EXPECT_TRUE(check(w, "DecidedCheck")->isChecked());
  EXPECT_TRUE(enabled(w, "DecidedCheck"));
  EXPECT_FALSE(enabled(w, "RetiredCheck"));
  EXPECT_TRUE(enabled(w, "CondScroll"));
  clickLabel(w, "Label28");

  // A numeric Retire shows its years and leaves the bar and both boxes enabled.
  choose(w, "Years One");
  EXPECT_EQ(text(w, "RetireLbl"), "12");
  for (const char* name : {"RetireScroll", "RetiredCheck", "DecidedCheck"}) EXPECT_TRUE(enabled(w, name));
}

// Ticking DecidedCheck sets the label to "D", drops the bar to 1 and locks both the bar and the
// other box.
TEST_F(WrestlerBrowseTest, TickingAndUntickingARetirementBox) {
  SaveBuilder save = ThreePromotions();
  save.wrestler("Years One").set(L::Retire, "12");
  Form4& w = openRoster(save);
  choose(w, "Years One");

  check(w, "DecidedCheck")->click();
  EXPECT_EQ(text(w, "RetireLbl"), "D");
  EXPECT_EQ(bar(w, "RetireScroll")->value(), 1);
  EXPECT_FALSE(enabled(w, "RetireScroll"));
  EXPECT_FALSE(check(w, "RetiredCheck")->isChecked());
  EXPECT_FALSE(enabled(w, "RetiredCheck"));

  // Unticking does not restore the 12 years; the bar stays at 1 and the label now shows "1".
  check(w, "DecidedCheck")->click();
  EXPECT_EQ(text(w, "RetireLbl"), "1");  // the years before the tick are not restored
  EXPECT_EQ(bar(w, "RetireScroll")->value(), 1);
  EXPECT_TRUE(enabled(w, "RetireScroll"));
  EXPECT_TRUE(enabled(w, "RetiredCheck"));

  // With DecidedCheck unticked, RetiredCheck can be ticked; it shows "R" and locks the other box
  // in turn.
  check(w, "RetiredCheck")->click();
  EXPECT_EQ(text(w, "RetireLbl"), "R");
  EXPECT_FALSE(enabled(w, "DecidedCheck"));

  // Moving a bar shows its value.
  bar(w, "AbilityScroll")->setValue(42);
  EXPECT_EQ(text(w, "AbilityLbl"), "42");
}

// Each bar has a change reaction of its own; moving one shows its value in
// its own label and in no other.
TEST_F(WrestlerBrowseTest, EachBarShowsItsValueInItsOwnLabel) {
  // Each bar is paired with the label it must write to.
  const std::vector<std::pair<const char*, const char*>> bars = {
      {"DrawScroll", "DrawLbl"},       {"AbilityScroll", "AbilityLbl"}, {"HCScroll", "HCLbl"},
      {"MicScroll", "MicLbl"},         {"CharismaScroll", "CharismaLbl"},
      {"RetireScroll", "RetireLbl"},   {"CondScroll", "CondLbl"},
      {"MoraleScroll", "MoraleLbl"},   {"MomScroll", "MomLbl"}};
  SaveBuilder save = ThreePromotions();
  // The wrestler gets a numeric Retire and a win/loss entry before loading, so every one of the
  // nine bars has a figure loaded from the save.
  save.wrestler("Dax Reed").set(L::Retire, "12");
  save.winLoss("Dax Reed", "Male", "1", "1", "50");
  Form4& w = openRoster(save);
  choose(w, "Dax Reed");
  for (std::size_t k = 0; k < bars.size(); ++k) {
    SCOPED_TRACE(bars[k].first);
    // Bar k is set to 11 + k, so each bar gets its own value; the first bar gets 11 and the ninth
    // gets 19.
    bar(w, bars[k].first)->setValue(static_cast<int>(11 + k));
    // Every label set so far is checked again, so a bar that wrote into another bar's label would
    // overwrite an earlier value and fail here.
    for (std::size_t m = 0; m <= k; ++m) {
      EXPECT_EQ(text(w, bars[m].second), QString::number(11 + m)) << bars[m].second;
    }
  }
}

// Choosing Free Agent resets month and year to the placeholder and locks them. Choosing a real
// promotion unlocks them but does not restore May 2028.
TEST_F(WrestlerBrowseTest, FreeAgentClearsAndLocksTheExpiryUntilAPromotionIsChosen) {
  SaveBuilder save = ThreePromotions();
  save.wrestler("Dax Reed", "apex Pro");
  Form5& w = openOthers(save);
  choose(w, "Dax Reed");
  combo(w, "ExpireMonthCombo")->setCurrentText("May");
  combo(w, "ExpireYearCombo")->setCurrentText("2028");

  combo(w, "PromCombo")->setCurrentText("Free Agent");
  for (const char* name : {"ExpireMonthCombo", "ExpireYearCombo"}) {
    EXPECT_EQ(combo(w, name)->currentText(), kSelect) << name;
    EXPECT_FALSE(enabled(w, name)) << name;
  }
  combo(w, "PromCombo")->setCurrentText("Zenith Wrestling");
  for (const char* name : {"ExpireMonthCombo", "ExpireYearCombo"}) {
    EXPECT_EQ(combo(w, name)->currentText(), kSelect) << name;
    EXPECT_TRUE(enabled(w, name)) << name;
  }
}

// Injury "3" with Cond "Inj" shows as unavailable in red. The button raises the condition to 100,
// enables its bar, turns the status green and locks itself. The stored Injury is still "3"
// afterwards.
TEST_F(WrestlerBrowseTest, MakeAvailableHealsAnInjuredConditionOnTheRoster) {
  SaveBuilder save = ThreePromotions();
  save.wrestler("Hurt One").set(L::Injury, "3").set(L::Cond, "Inj");
  save.wrestler("Sore One").set(L::Injury, "").set(L::Cond, "40");
  Form4& w = openRoster(save);

  choose(w, "Hurt One");
  auto* status = w.control<QLabel>("WrestlerStatus");
  EXPECT_EQ(status->text(), "Wrestler is unavailable");
  EXPECT_EQ(status->palette().color(QPalette::WindowText), BgrColor(Colour::Red));
  EXPECT_EQ(w.control<QPushButton>("ChangeStatusButton")->text(), "Make Available");
  click(w.control<QPushButton>("ChangeStatusButton"));
  EXPECT_EQ(bar(w, "CondScroll")->value(), 100);
  EXPECT_TRUE(enabled(w, "CondScroll"));
  EXPECT_EQ(text(w, "CondLbl"), "100");
  EXPECT_EQ(status->text(), "Wrestler is available");
  EXPECT_EQ(status->palette().color(QPalette::WindowText), BgrColor(Colour::Green));
  EXPECT_FALSE(enabled(w, "ChangeStatusButton"));
  EXPECT_EQ(stored(L::Injury, "Hurt One"), "3");  // only CONFIRM stores it
  clickLabel(w, "Label28");

  // An empty Injury is unavailable too; a numeric condition is left as it is.
  choose(w, "Sore One");
  // An empty Injury also shows as unavailable. Making the wrestler available leaves the numeric
  // condition of 40 untouched.
  EXPECT_EQ(status->text(), "Wrestler is unavailable");
  click(w.control<QPushButton>("ChangeStatusButton"));
  EXPECT_EQ(text(w, "CondLbl"), "40");
  EXPECT_EQ(status->text(), "Wrestler is available");
}

// Two entries for one wrestler: the later one supplies wins 8 and losses 9. The store's momentum
// lines read 1 and 100, the stored 0 and 120 each brought to its bound.
TEST_F(WrestlerBrowseTest, RosterShowsWinsLossesAndMomentumOfTheLastMatchingEntry) {
  SaveBuilder save = ThreePromotions();
  save.wrestler("Twice Listed");
  save.wrestler("No Record");
  save.wrestler("Short Momentum");
  save.winLoss("Twice Listed", "Male", "3", "4", "0");
  save.winLoss("Twice Listed", "Male", "8", "9", "120");
  save.winLoss("Short Momentum", "Male", "21", "22", std::nullopt);  // momentum.bv1 ends early
  Form4& w = openRoster(save);

  choose(w, "Twice Listed");
  EXPECT_EQ(windows().store()[L::Momentum].items(), (std::vector<std::string>{"1", "100"}));
  EXPECT_EQ(bar(w, "MomScroll")->value(), 100);
  EXPECT_EQ(text(w, "MomLbl"), "100");
  EXPECT_EQ(box(w, "WinsTxt")->text(), "8");
  EXPECT_EQ(box(w, "LossesTxt")->text(), "9");
  clickLabel(w, "Label28");
  // Browse mode keeps the last wins and losses on show.
  EXPECT_EQ(box(w, "WinsTxt")->text(), "8");
  EXPECT_FALSE(enabled(w, "WinsTxt"));

  // A wrestler without an entry has no wins or losses: none shown, none to edit.
  choose(w, "No Record");
  EXPECT_EQ(text(w, "MomLbl"), "-");
  for (const char* name : {"WinsTxt", "LossesTxt"}) {
    EXPECT_EQ(box(w, name)->text(), "") << name;
    EXPECT_FALSE(enabled(w, name)) << name;
  }
  clickLabel(w, "Label28");

  // The third entry has no momentum line, because the store holds only two. Its momentum shows
  // "-", yet its wins and losses still load and are editable.
  choose(w, "Short Momentum");
  EXPECT_EQ(windows().store()[L::Momentum].length(), 2u);
  EXPECT_EQ(text(w, "MomLbl"), "-");  // no line to show
  EXPECT_EQ(box(w, "WinsTxt")->text(), "21");
  EXPECT_TRUE(enabled(w, "WinsTxt"));
  EXPECT_TRUE(enabled(w, "LossesTxt"));
}

// A stored Expires text and the month and year it shows.
struct ExpiryCase {
  std::string expires;
  QString month, year;
};

TEST_F(WrestlerBrowseTest, ExpiryShowsMonthAndYearWhenTheyAreAmongTheItems) {
  // A part shows only when it exactly matches an item. "December 2040" is past the offered years,
  // so its year shows the placeholder. Lower-case "march" does not match a month. "March" alone
  // and "Free Agent" match neither part. The month drop-down stays enabled in all cases, because
  // every wrestler here is on the roster.
  const std::vector<ExpiryCase> cases = {
      {"December 2030", "December", "2030"},
      {"December 2040", "December", kSelect},  // beyond the eleven years offered
      {"march 2027", kSelect, "2027"},
      {"March", kSelect, kSelect},
      {"Free Agent", kSelect, kSelect},
  };
  SaveBuilder save = ThreePromotions();
  for (std::size_t k = 0; k < cases.size(); ++k) {
    save.wrestler("Case " + std::to_string(k)).set(L::Expires, cases[k].expires);
  }
  Form4& w = openRoster(save);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    SCOPED_TRACE(cases[k].expires);
    choose(w, QString::fromStdString("Case " + std::to_string(k)));
    EXPECT_EQ(combo(w, "ExpireMonthCombo")->currentText(), cases[k].month);
    EXPECT_EQ(combo(w, "ExpireYearCombo")->currentText(), cases[k].year);
    EXPECT_TRUE(enabled(w, "ExpireMonthCombo"));
    clickLabel(w, "Label28");
  }
}

// Empty gender, disposition and weight words load as Male, Face and Heavy. Role "4" matches no
// item, while Role "0" shows "Non-Wrestling". A roster wrestler's PromCombo shows the player's
// promotion.
TEST_F(WrestlerBrowseTest, RosterLoadShowsThePlayersPromotionAndTheDefaultsForUnknownWords) {
  SaveBuilder save = ThreePromotions();
  save.wrestler("Plain One")
      .set(L::Gender, "")
      .set(L::Disp, "")
      .set(L::WeightClass, "")
      .set(L::Role, "4");
  save.wrestler("Usual One")
      .set(L::Gender, "Female")
      .set(L::Disp, "Heel")
      .set(L::WeightClass, "Light")
      .set(L::Role, "0");
  Form4& w = openRoster(save);

  choose(w, "Plain One");
  EXPECT_EQ(combo(w, "PromCombo")->currentText(), "Steel City Wrestling");
  EXPECT_EQ(combo(w, "GenderCombo")->currentText(), "Male");
  EXPECT_EQ(combo(w, "DispCombo")->currentText(), "Face");
  EXPECT_EQ(combo(w, "WeightCombo")->currentText(), "Heavy");
  EXPECT_EQ(combo(w, "RoleCombo")->currentText(), kSelect);
  EXPECT_EQ(box(w, "WagesTxt")->text(), "1500");
  EXPECT_EQ(text(w, "WrestlerName"), "Plain One");
  clickLabel(w, "Label28");

  choose(w, "Usual One");
  EXPECT_EQ(combo(w, "GenderCombo")->currentText(), "Female");
  EXPECT_EQ(combo(w, "DispCombo")->currentText(), "Heel");
  EXPECT_EQ(combo(w, "WeightCombo")->currentText(), "Light");
  EXPECT_EQ(combo(w, "RoleCombo")->currentText(), "Non-Wrestling");
}

// Dax's long name keeps its quotes, and with Free Agent both expiry drop-downs are locked. Of the
// two BASE tags in the codeline, USA is the one shown. Ely's missing promotion, the unknown
// "maybe" and the empty codeline each leave the placeholder, and his expiry stays enabled.
TEST_F(WrestlerBrowseTest, OthersLoadShowsNamesPromotionIndieBookingsAndBasedIn) {
  SaveBuilder save = ThreePromotions();
  save.wrestler("Dax Reed", "Free Agent")
      .set(L::ShortName, "Dax")
      .set(L::LongName, "Dax \"the Axe\" Reed")
      .set(L::IndieBookings, "Yes")
      .set(L::Codeline, "<A=1><BASE=UK><BASE=USA>")
      .set(L::Expires, "Free Agent");
  save.wrestler("Ely Trent", "Gone Promotion").set(L::IndieBookings, "maybe").set(L::Codeline, "");
  Form5& w = openOthers(save);

  choose(w, "Dax Reed");
  EXPECT_EQ(box(w, "NormalNameTxt")->text(), "Dax Reed");
  EXPECT_EQ(box(w, "ShortNameTxt")->text(), "Dax");
  EXPECT_EQ(box(w, "LongNametxt")->text(), "Dax \"the Axe\" Reed");
  EXPECT_EQ(combo(w, "PromCombo")->currentText(), "Free Agent");
  EXPECT_FALSE(enabled(w, "ExpireMonthCombo"));
  EXPECT_FALSE(enabled(w, "ExpireYearCombo"));
  EXPECT_EQ(combo(w, "IndieBookingsCombo")->currentText(), "Yes");
  EXPECT_EQ(combo(w, "BasedInCombo")->currentText(), "USA");
  for (const char* name : {"NormalNameTxt", "ShortNameTxt", "LongNametxt", "IndieBookingsCombo",
                           "BasedInCombo"}) {
    EXPECT_TRUE(enabled(w, name)) << name;
  }
  clickLabel(w, "Label28");
  expectBrowseMode(w, false);

  choose(w, "Ely Trent");
  EXPECT_EQ(combo(w, "PromCombo")->currentText(), kSelect);
  EXPECT_EQ(combo(w, "IndieBookingsCombo")->currentText(), kSelect);
  EXPECT_EQ(combo(w, "BasedInCombo")->currentText(), kSelect);
  EXPECT_TRUE(enabled(w, "ExpireMonthCombo"));
}

// Tabbing into a name box selects all of it, wherever its cursor stood.
TEST_F(WrestlerBrowseTest, TabbingIntoANameBoxSelectsAllOfItWhereverItsCursorStood) {
  SaveBuilder save = ThreePromotions();
  save.wrestler("Dax Reed", "Free Agent").set(L::ShortName, "Daxie").set(L::LongName, "Dax Reed Jr");
  Form5& w = openOthers(save);
  // hasFocus only holds in the active window, so the window must be active before the focus and
  // Tab checks can pass.
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  choose(w, "Dax Reed");
  for (const char* name : {"NormalNameTxt", "ShortNameTxt", "LongNametxt"}) {
    SCOPED_TRACE(name);
    TextBox* target = box(w, name);
    // Walks back along the focus chain to the nearest widget that Tab could leave from: one that
    // takes tab focus and is enabled and visible.
    QWidget* before = target->previousInFocusChain();
    while (!(before->focusPolicy() & Qt::TabFocus) || !before->isEnabled() || !before->isVisible())
      before = before->previousInFocusChain();
    // The cursor is moved to the middle of the text first, so the full selection must come from
    // the focus-in itself and not from where the cursor already stood.
    target->setCursorPosition(3);
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(target->hasFocus());
    EXPECT_EQ(target->selectionStart(), 0);
    EXPECT_EQ(target->selectedText(), target->text());
  }
}

TEST_F(WrestlerBrowseTest, NamesAreShownFromTheirStoredBytes) {
  SaveBuilder save = ThreePromotions();
  // The stored name uses single non-ASCII bytes, and the test expects it shown as the accented
  // name. The long name's markup must appear as literal characters.
  save.wrestler("Jos\xE9 Pe\xF1" "a", "Free Agent").set(L::LongName, "<b>Jos\xE9 & Co</b>");
  Form5& w = openOthers(save);
  choose(w, QString::fromUtf8("José Peña"));
  EXPECT_EQ(text(w, "WrestlerName"), QString::fromUtf8("José Peña"));
  // A plain-text label keeps names containing markup from being rendered as rich text.
  EXPECT_EQ(w.control<QLabel>("WrestlerName")->textFormat(), Qt::PlainText);
  EXPECT_EQ(box(w, "LongNametxt")->text(), QString::fromUtf8("<b>José & Co</b>"));
}

// While a wrestler is loaded, Label11 does nothing. Only after Label28 returns the window to
// browse mode does it go to the home screen.
TEST_F(WrestlerBrowseTest, HomeScreenLeavesOnlyFromBrowseMode) {
  SaveBuilder save = ThreePromotions();
  save.wrestler("Vance Stone");
  Form4& w = openRoster(save);
  choose(w, "Vance Stone");
  clickLabel(w, "Label11");
  EXPECT_TRUE(w.isVisible());
  clickLabel(w, "Label28");
  clickLabel(w, "Label11");
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(windows().form3().isVisible());
}

// A save whose promotions would put something else before "- Select -": the
// player's own promotion has no record, and Ely's promotion is gone.
struct NoChoiceCase {
  // Label printed for the case, used as the test's name suffix.
  const char* what;
  std::function<void(SaveBuilder&)> promotions;
  QStringList items;  // of PromCombo
};
// Lets gtest print the case by its label instead of its raw bytes.
void PrintTo(const NoChoiceCase& c, std::ostream* os) { *os << c.what; }

class NoChoiceFirstTest : public WrestlerBrowseTest,
                          public ::testing::WithParamInterface<NoChoiceCase> {};

// The save has no record for the player's promotion, and Ely's promotion does not exist. Loading
// either wrestler therefore leaves PromCombo on the placeholder. CONFIRM then asks its question,
// warns that a choice is missing and writes no file.
TEST_P(NoChoiceFirstTest, SelectHeadsThePromotionsAndIsRefusedByConfirm) {
  const NoChoiceCase& c = GetParam();
  SaveBuilder save;
  save.promotion("Zenith Wrestling");
  c.promotions(save);
  save.wrestler("Vance Stone");
  save.winLoss("Vance Stone", "Male", "5", "6");
  save.wrestler("Ely Trent", "Gone Promotion");

  Form4& roster = openRoster(save);
  // Runs the same checks on the roster window, then on the others window; for the second pass the
  // test leaves through the home screen and opens it.
  for (auto [w, name] : {std::pair<FormWindow*, QString>{&roster, "Vance Stone"},
                         {&windows().form5(), "Ely Trent"}}) {
    SCOPED_TRACE(w->objectName().toStdString());
    if (w != &roster) {
      clickLabel(roster, "Label11");
      windows().form5().Open();
    }
    // '#' and a space both come before '-' in character order, so a plain sort would put "#1
    // Velvet Rope" or " Apex" above "- Select -". The placeholder must still come first.
    EXPECT_EQ(comboItems(*w, "PromCombo"), c.items);
    EXPECT_EQ(combo(*w, "PromCombo")->currentText(), kSelect);

    choose(*w, name);
    EXPECT_EQ(combo(*w, "PromCombo")->currentText(), kSelect);
    dialogs.expectQuestion("Save these changes to the file?", true);
    dialogs.expectWarning(
        "There is at least one criteria where no option has been selected from the list.");
    clickLabel(*w, "Label27");
    // After the refusal the window stays in edit mode with CONFIRM still enabled.
    EXPECT_TRUE(enabled(*w, "Label27"));
    for (std::string_view file : SaveFile::All) EXPECT_EQ(fileBytes(file), save.fileBytes(file)) << file;

    clickLabel(*w, "Label28");
    EXPECT_EQ(combo(*w, "PromCombo")->currentText(), kSelect);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Promotions, NoChoiceFirstTest,
    ::testing::Values(
        NoChoiceCase{"NameStartingWithAHash",
                     [](SaveBuilder& s) { s.promotion("#1 Velvet Rope"); },
                     {kSelect, "#1 Velvet Rope", "Free Agent", "Zenith Wrestling"}},
        NoChoiceCase{"NameStartingWithABlank", [](SaveBuilder& s) { s.promotion(" Apex"); },
                     {kSelect, " Apex", "Free Agent", "Zenith Wrestling"}},
        // The blank line is a promotion without a name, which is not listed.
        NoChoiceCase{"FileEndingWithABlankLine",
                     [](SaveBuilder& s) {
                       // Appending a line break gives the promotions file a trailing empty line.
                       // It reads as a nameless promotion, which PromCombo leaves out.
                       s.raw(std::string(SaveFile::Promotions),
                             s.fileBytes(SaveFile::Promotions) + "\r\n");
                     },
                     {kSelect, "Free Agent", "Zenith Wrestling"}}),
    vmtest::CaseName());

}  // namespace
}  // namespace vm
