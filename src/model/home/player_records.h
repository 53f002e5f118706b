// The figures of the player's promotion record. A save may hold several
// records with the player's promotion name: a figure is read from the last of
// them and written to every one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/store/saved_game_store.h"

namespace vm {

// The start line of the last record of the player's promotion, or none.
std::optional<std::size_t> LastPlayerRecord(const SavedGameStore& store);

// Line `offset` of the last record of the player's promotion; "" when no record is the player's.
std::string LastPlayerRecordLine(const SavedGameStore& store, std::size_t offset);

// Sets line `offset` of every record of the player's promotion; false when none is the player's.
bool SetPlayerRecordLines(SavedGameStore& store, std::size_t offset, std::string_view value);

}  // namespace vm
