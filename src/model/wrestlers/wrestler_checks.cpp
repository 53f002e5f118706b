/*
 * Checks an editor's entries before a wrestler is saved and returns the message for the first
 * check that fails. ConfirmWarning runs the drop-down, figure, name and contract-date checks in a
 * fixed order. NameWarning handles the other-wrestlers editor's three names: it converts each with
 * StoreText and compares it with the store, so a stored name may stay as it is, and it refuses a
 * new Normal Name that reads as an empty place or belongs to another wrestler.
 */
#include "model/wrestlers/wrestler_checks.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "model/common/numbers.h"
#include "model/common/text_codec.h"
#include "model/store/save_layout.h"

namespace vm {

namespace {

// January to December count 1 to 12; any other text 0.
int MonthNumber(std::string_view month) {
  for (std::size_t k = 0; k < kMonthNames.size(); ++k) {
    // kMonthNames starts at January, so the month number is the index plus 1.
    if (kMonthNames[k] == month) return static_cast<int>(k) + 1;
  }
  return 0;
}

bool AnyUnchosen(std::initializer_list<const QString*> choices) {
  // Choices are compared as shown text against the no-choice item converted for display.
  const QString none = ShowText(kNoChoice);
  for (const QString* choice : choices) {
    if (*choice == none) return true;
  }
  return false;
}

// An empty box is refused too, unlike a blank figure in the in-place editors.
bool IsWholeFigure(const QString& typed) {
  return !typed.isEmpty() && ValidateWholeFigure(typed.toStdString(), 0, std::nullopt);
}

QString NotValidText(const char* field) {
  return QStringLiteral("Value entered for %1 is not valid.\n\nMust be a whole positive numerical value.")
      .arg(QLatin1String(field));
}

// A character below 0x20, or 0x7F: a line break among them would split the
// name's line in the files.
bool HoldsControlCharacter(std::string_view bytes) {
  // Each byte is cast to unsigned char so that bytes of 0x80 and above, as in multibyte
  // characters, are not read as negative and caught by the < 0x20 test.
  return std::any_of(bytes.begin(), bytes.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

std::optional<QString> NameWarning(const SavedGameStore& store, std::string_view wrestler,
                                   const WrestlerEntries::Others& entered) {
  const QString* names[] = {&entered.normalName, &entered.shortName, &entered.longName};
  for (const QString* typed : names) {
    // All three names are checked for blanks before any is checked for storability.
    if (typed->isEmpty()) return QStringLiteral("Name fields cannot be blank.");
  }
  for (const QString* typed : names) {
    // StoreText gives no value for text the save cannot store, which is the refusal here.
    if (!StoreText(*typed)) {
      return QStringLiteral(
                 "The name \"%1\" holds a character that a Brawlvane save cannot store.\n\n"
                 "Please type the name without it.")
          .arg(*typed);
    }
  }
  // A name stored with a control character may be kept as it is.
  const std::optional<std::size_t> index = FindWrestlerIndex(store, wrestler);
  const struct {
    const QString* typed;
    L stored;
    const char* field;
  } boxes[] = {{&entered.normalName, L::NormalName, "Normal Name"},
               {&entered.shortName, L::ShortName, "Short Name"},
               {&entered.longName, L::LongName, "Long Name"}};
  for (const auto& box : boxes) {
    // StoreText succeeded for all three names above, so dereferencing is valid here.
    const std::string name = *StoreText(*box.typed);
    // A control character passes only when the wrestler exists and that same list already holds
    // exactly this text at his index, such as an unchanged Short Name that contains a tab.
    if (HoldsControlCharacter(name) && !(index && store[box.stored].read(*index) == name)) {
      return QStringLiteral(
                 "The new %1 you have entered holds a control character, such as a tab, that a "
                 "name cannot hold.\n\nPlease type the name without it.")
          .arg(QLatin1String(box.field));
    }
  }
  const std::string normalName = *StoreText(entered.normalName);
  const std::string longName = *StoreText(entered.longName);
  // An unchanged Normal Name ends the checks, so the empty-place and clash tests, the Long Name's
  // included, apply only to a rename.
  if (normalName == wrestler) return std::nullopt;
  // Every line that named him would then read as an empty place.
  if (IsEmptyPlaceText(normalName)) {
    return QStringLiteral(
               "The new Normal Name you have entered, \"%1\", is what this save uses for an "
               "empty place.\n\nPlease enter another name.")
        .arg(entered.normalName);
  }
  bool normalTaken = false;
  bool longTaken = false;
  for (std::size_t i = 0; i < store.wrestlerCount(); ++i) {
    // Every row carrying his current Normal Name is skipped, not only the first, so his own Long
    // Name never counts as taken.
    if (store[L::NormalName].read(i) == wrestler) continue;
    normalTaken = normalTaken || store[L::NormalName].read(i) == normalName;
    longTaken = longTaken || store[L::LongName].read(i) == longName;
  }
  if (normalTaken) {
    return QStringLiteral(
        "The new Normal Name you have entered already exists in this save for another person.");
  }
  if (longTaken) {
    return QStringLiteral(
        "The new Long Name you have entered already exists in this save for another person.");
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> ConfirmWarning(const SavedGameStore& store, std::string_view wrestler,
                                      const WrestlerEntries& entries) {
  const WrestlerEntries& e = entries;
  const bool freeAgent = e.promotion == ShowText(WrestlerValue::FreeAgent);
  // The roster role, the others-only drop-downs and, unless he is a free agent, the expiry pair
  // are added to the common four.
  if (AnyUnchosen({&e.promotion, &e.gender, &e.disp, &e.weightClass}) ||
      (e.roster && AnyUnchosen({&e.roster->role})) ||
      (e.others && AnyUnchosen({&e.others->indieBookings, &e.others->basedIn})) ||
      (!freeAgent && AnyUnchosen({&e.expireMonth, &e.expireYear}))) {
    return QStringLiteral(
        "There is at least one criteria where no option has been selected from the list.");
  }

  if (!IsWholeFigure(e.wages)) return NotValidText("Wages");
  // Wins and losses go to the wrestler's win/loss entries: without one there is nothing to check.
  const bool winLoss = e.roster && FindWinLossIndex(store, wrestler);
  if (winLoss && !IsWholeFigure(e.roster->wins)) return NotValidText("Wins");
  if (winLoss && !IsWholeFigure(e.roster->losses)) return NotValidText("Losses");

  if (e.others) {
    if (std::optional<QString> warning = NameWarning(store, wrestler, *e.others)) return warning;
  }

  const std::string& currentMonth = store[L::MainData].read(MainDataLine::CurrentMonth);
  const std::string& currentYear = store[L::MainData].read(MainDataLine::CurrentYear);
  // The years are compared as shown text. For example, in the current year an expiry of March
  // against a current March gives 3 <= 3 and is refused, and April gives 4 > 3 and passes. A month
  // text missing from kMonthNames gives 0 and is always refused.
  if (e.expireYear == ShowText(currentYear) &&
      MonthNumber(StoreText(e.expireMonth).value_or(std::string())) <= MonthNumber(currentMonth)) {
    return QStringLiteral("Contract expiry date cannot be in the same month or earlier as "
                          "the current in-game date %1 %2.")
        .arg(ShowText(currentMonth), ShowText(currentYear));
  }
  return std::nullopt;
}

}  // namespace vm
