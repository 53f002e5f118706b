// Reading a save folder into a fresh store, and the save header the chooser shows.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/store/save_folder.h"
#include "model/store/saved_game_store.h"

namespace vm {

struct LoadOutcome {
  SavedGameStore store;             // complete only when there is no error
  std::optional<FileError> error;   // the first file that could not be read
};

// Reads the seven files in order into a new store. A missing or unreadable
// file, or a wrestler or win/loss file that is not a whole number of records,
// stops the load with an error naming the file; the caller's store is not
// touched either way.
LoadOutcome LoadSavedGame(const SaveFolder& folder);

// Lines 2 to 4 of the save's header file "<save name>.sav".
struct SaveHeader {
  std::string details;
  std::string date;  // blanks trimmed at both ends
  std::string time;  // blanks trimmed at both ends
};

std::filesystem::path SaveHeaderPath(const std::filesystem::path& saveFolder,
                                     std::string_view saveName);

// How much of the header is read: its first four lines, within the first
// kHeaderReadBytes of the file; of each line the first kHeaderLineBytes are
// kept, more than any window shows.
inline constexpr std::size_t kHeaderReadBytes = std::size_t{64} << 20;
inline constexpr std::size_t kHeaderLineBytes = std::size_t{64} << 10;

// The header's details, or none when the header is missing, unreadable or
// shorter than four lines.
std::optional<SaveHeader> ReadSaveHeader(const std::filesystem::path& saveFolder,
                                         std::string_view saveName);
// The same, from the header file of that name in a save folder.
std::optional<SaveHeader> ReadSaveHeaderFile(const SaveFolder& folder, std::string_view fileName);

}  // namespace vm
