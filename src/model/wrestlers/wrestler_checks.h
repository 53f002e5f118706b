// The checks an edited wrestler must pass before the editors save him, each
// with the warning the player is shown when it fails.
#pragma once

#include <QString>

#include <optional>
#include <string_view>

#include "model/store/saved_game_store.h"

namespace vm {

// The drop-downs' item that chooses nothing.
inline constexpr std::string_view kNoChoice = "- Select -";

// What the checks read from an editor, as its controls show it.
struct WrestlerEntries {
  QString promotion, gender, disp, weightClass;
  QString expireMonth, expireYear;  // "- Select -" for a free agent
  QString wages;
  // What only the roster editor has.
  struct Roster {
    QString role, wins, losses;
  };
  // What only the other-wrestlers editor has.
  struct Others {
    QString normalName, shortName, longName;
    QString indieBookings, basedIn;
  };
  std::optional<Roster> roster;
  std::optional<Others> others;
};

// Checks, in this order, that every drop-down in use has an item chosen (the
// contract expiry's two are not in use for a free agent); that wages, then
// wins and losses (only for a wrestler with a win/loss entry, where they are
// stored), are whole figures of 0 or more, none blank; that none of the three
// names is blank, and each can be stored; that none holds a control character
// (below 0x20, or 0x7F) unless it is the name stored for him in that place;
// that a new Normal Name is not a text the save keeps for an empty place; that
// a new Normal Name, and the Long Name that comes with it, belong to nobody
// else; and that the contract does not expire in the current in-game month or
// earlier in its year. Returns the warning for the first check that fails, or
// none when the wrestler called `wrestler` may be saved.
std::optional<QString> ConfirmWarning(const SavedGameStore& store, std::string_view wrestler,
                                      const WrestlerEntries& entries);

}  // namespace vm
