/*
 * Checks which warning, if any, ConfirmWarning gives for the values typed into a wrestler editor:
 * the roster editor on Ace Carver and the other wrestlers' editor on Cal Rook. Each case starts
 * from entries that pass and changes one or a few values. A case with two faults therefore pins
 * down which check runs first. The store holds three wrestlers, one win/loss entry and an in-game
 * month and year that bound the contract expiry.
 */
#include "model/wrestlers/wrestler_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace vm {
namespace {

// Three wrestlers, Ace with a win/loss entry, on the in-game date May 2027.
// Cal's Short Name was stored with a control character.
SavedGameStore Store() {
  SavedGameStore store;
  store[L::NormalName] = StoreList({"Ace Carver", "Cal Rook", "Bea Stone"});
  // Cal's stored short name keeps its control character, so re-entering it unchanged must pass.
  store[L::ShortName] = StoreList({"Ace", "Cal\x7F", "Bea"});
  store[L::LongName] = StoreList({"Ace the Carver", "Cal the Rook", "Bea the Stone"});
  store[L::WLNames] = StoreList({"Ace Carver"});
  // Entries 4 and 5, May and 2027, are the in-game month and year the expiry is compared with.
  store[L::MainData] = StoreList({"Steel City Wrestling", "x", "Week", "1", "May", "2027"});
  return store;
}

// Entries that pass every check: Ace in the roster editor, Cal in the other.
WrestlerEntries Entries(bool roster) {
  WrestlerEntries e;
  e.promotion = roster ? "Steel City Wrestling" : "Rival Pro";
  e.gender = "Male";
  e.disp = "Face";
  e.weightClass = "Heavy";
  e.expireMonth = "June";
  e.expireYear = "2027";
  e.wages = "1500";
  if (roster) {
    // Losses "04", with a leading zero, still pass as a whole value.
    e.roster = WrestlerEntries::Roster{.role = "Mid Carder", .wins = "3", .losses = "04"};
  } else {
    e.others = WrestlerEntries::Others{.normalName = "Cal Rook",
                                       .shortName = "Cal",
                                       .longName = "Cal the Rook",
                                       .indieBookings = "Yes",
                                       .basedIn = "UK"};
  }
  return e;
}

const QString kUnchosen =
    "There is at least one criteria where no option has been selected from the list.";
const QString kBlankName = "Name fields cannot be blank.";
const QString kNormalTaken =
    "The new Normal Name you have entered already exists in this save for another person.";
const QString kLongTaken =
    "The new Long Name you have entered already exists in this save for another person.";
QString ControlCharacter(const char* name) {
  return QStringLiteral("The new %1 you have entered holds a control character, such as a tab, that "
                        "a name cannot hold.\n\nPlease type the name without it.")
      .arg(QLatin1String(name));
}
const QString kTooEarly =
    "Contract expiry date cannot be in the same month or earlier as the current in-game date "
    "May 2027.";
QString NotValid(const char* field) {
  return QStringLiteral("Value entered for %1 is not valid.\n\nMust be a whole positive "
                        "numerical value.").arg(QLatin1String(field));
}

struct CheckCase {
  const char* name;
  bool roster;
  std::function<void(WrestlerEntries&)> change;
  QString warning;  // empty: the entries pass
};

// Failures name the case, not the bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

using O = WrestlerEntries::Others;

// The two-fault cases fix this order: unchosen lists before figures, wages before wins and losses,
// and blank names before unstorable or control characters. A control character comes before the
// normal name "no", and a taken normal name before a taken long name. A taken long name passes
// unless the normal name also changes.
const CheckCase kCases[] = {
    {"RosterEntriesPass", true, [](WrestlerEntries&) {}, {}},
    {"OtherEntriesPass", false, [](WrestlerEntries&) {}, {}},
    {"GenderUnchosen", true, [](WrestlerEntries& e) { e.gender = "- Select -"; }, kUnchosen},
    {"RoleUnchosen", true, [](WrestlerEntries& e) { e.roster->role = "- Select -"; }, kUnchosen},
    {"BasedInUnchosen", false, [](WrestlerEntries& e) { e.others->basedIn = "- Select -"; },
     kUnchosen},
    {"ExpiryUnchosen", true, [](WrestlerEntries& e) { e.expireYear = "- Select -"; }, kUnchosen},
    {"FreeAgentNeedsNoExpiry", false,
     [](WrestlerEntries& e) {
       // A free agent's expiry boxes may stay unchosen.
       e.promotion = "Free Agent";
       e.expireMonth = e.expireYear = "- Select -";
     },
     {}},
    {"UnchosenBeforeFigures", true,
     [](WrestlerEntries& e) {
       // Both the disposition is unchosen and the wages are blank; the unchosen warning comes
       // first.
       e.disp = "- Select -";
       e.wages = "";
     },
     kUnchosen},
    {"BlankWages", true, [](WrestlerEntries& e) { e.wages = ""; }, NotValid("Wages")},
    {"WagesBeforeWins", true,
     [](WrestlerEntries& e) {
       e.wages = "12.5";
       e.roster->wins = "x";
     },
     NotValid("Wages")},
    {"NegativeWins", true, [](WrestlerEntries& e) { e.roster->wins = "-1"; }, NotValid("Wins")},
    {"FractionalLosses", true, [](WrestlerEntries& e) { e.roster->losses = "1.5"; },
     NotValid("Losses")},
    {"BlankShortName", false, [](WrestlerEntries& e) { e.others->shortName = ""; }, kBlankName},
    {"BlankBeforeUnstorable", false,
     [](WrestlerEntries& e) {
       // A blank long name is reported before the normal name's Greek capital omega, which the
       // save cannot store.
       e.others->normalName = QString(QChar(0x3A9));
       e.others->longName = "";
     },
     kBlankName},
    {"UnstorableLongName", false,
     [](WrestlerEntries& e) { e.others->longName = QStringLiteral("Cal \u03A9"); },
     QStringLiteral("The name \"Cal \u03A9\" holds a character that a Brawlvane save cannot "
                    "store.\n\nPlease type the name without it.")},
    {"LineFeedInANewNormalName", false,
     [](WrestlerEntries& e) { e.others->normalName = "Cal\nRook"; }, ControlCharacter("Normal Name")},
    {"UnitSeparatorInANewShortName", false,
     [](WrestlerEntries& e) { e.others->shortName = "Cal\x1F"; }, ControlCharacter("Short Name")},
    {"NulInANewLongName", false,
     [](WrestlerEntries& e) { e.others->longName = QStringLiteral("Cal") + QChar(0) + "the Rook"; },
     ControlCharacter("Long Name")},
    {"HisStoredShortNameWithItsControlCharacter", false,
     [](WrestlerEntries& e) { e.others->shortName = "Cal\x7F"; }, {}},
    {"AnotherShortNameWithThatControlCharacter", false,
     [](WrestlerEntries& e) { e.others->shortName = "Ca\x7F"; }, ControlCharacter("Short Name")},
    {"BlankBeforeControlCharacter", false,
     [](WrestlerEntries& e) { *e.others = O{"Cal\tRook", "Cal", "", "Yes", "UK"}; }, kBlankName},
    {"ControlCharacterBeforeEmptyPlace", false,
     [](WrestlerEntries& e) { *e.others = O{"no", "Cal\t", "Cal the Rook", "Yes", "UK"}; },
     ControlCharacter("Short Name")},
    {"NewNormalNameTaken", false, [](WrestlerEntries& e) { e.others->normalName = "Bea Stone"; },
     kNormalTaken},
    {"NormalNameBeforeLongName", false,
     [](WrestlerEntries& e) { *e.others = O{"Bea Stone", "B", "Ace the Carver", "Yes", "UK"}; },
     kNormalTaken},
    {"LongNameOfAnotherWithANewNormalName", false,
     [](WrestlerEntries& e) { *e.others = O{"Cal Crow", "C", "Bea the Stone", "Yes", "UK"}; },
     kLongTaken},
    {"HisOwnLongNameWithANewNormalName", false,
     [](WrestlerEntries& e) { e.others->normalName = "Cal Crow"; }, {}},
    {"TakenLongNameWithHisOwnNormalName", false,
     [](WrestlerEntries& e) { e.others->longName = "Bea the Stone"; }, {}},
    {"ExpiryInTheCurrentMonth", true, [](WrestlerEntries& e) { e.expireMonth = "May"; }, kTooEarly},
    {"ExpiryEarlierThisYear", false, [](WrestlerEntries& e) { e.expireMonth = "January"; },
     kTooEarly},
    {"ExpiryEarlierMonthNextYear", true,
     [](WrestlerEntries& e) {
       // January 2028 lies after May 2027 although its month comes earlier, so the year decides
       // first.
       e.expireMonth = "January";
       e.expireYear = "2028";
     },
     {}},
};

class ConfirmWarningTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ConfirmWarningTest, GivesTheFirstFailingChecksWarning) {
  const CheckCase& c = GetParam();
  const SavedGameStore store = Store();
  WrestlerEntries entries = Entries(c.roster);
  // The current name passed is Ace for the roster editor and Cal for the other, so their own
  // names, and Cal's stored short name, count as unchanged.
  c.change(entries);
  const std::optional<QString> warning =
      ConfirmWarning(store, c.roster ? "Ace Carver" : "Cal Rook", entries);
  if (c.warning.isEmpty()) {
    // The streamed message is built only when the check fails, that is, when a warning was given,
    // so the dereference runs only then.
    EXPECT_EQ(warning, std::nullopt) << warning->toStdString();
  } else {
    ASSERT_TRUE(warning.has_value());
    EXPECT_EQ(warning->toStdString(), c.warning.toStdString());
  }
}

// Each case name becomes its test's name, so the names must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Checks, ConfirmWarningTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Wins and losses are stored at a wrestler's win/loss entries only: one
// without an entry passes whatever the two boxes hold, and the other checks
// still run.
TEST(ConfirmWarningWithoutWinLossEntry, LeavesWinsAndLossesUnchecked) {
  WrestlerEntries entries = Entries(true);
  entries.roster->wins = "";
  entries.roster->losses = "x";
  // Bea Stone has no win/loss entry, so blank wins and losses of "x" pass.
  EXPECT_EQ(ConfirmWarning(Store(), "Bea Stone", entries), std::nullopt);
  entries.wages = "";
  // With the wages blanked, the wages warning still comes, so the other checks still run for her.
  EXPECT_EQ(ConfirmWarning(Store(), "Bea Stone", entries).value_or("").toStdString(),
            NotValid("Wages").toStdString());
}

}  // namespace
}  // namespace vm
