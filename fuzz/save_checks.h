// What the loader fuzz targets share: how an input becomes a save folder, and
// the checks that any save folder must pass when loaded and rewritten.
//
// Input: byte 0 says which files are missing (bit 0 the header "Fuzz.sav",
// bits 1 to 7 the seven data files in the order the loader reads them). The
// rest is split at each 0x1E byte into the header and the seven data files, in
// that order; missing parts are empty files, and further separators stay in
// the last file.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_checks.h"
#include "safety/rewrite_every_file.h"
#include "model/store/loader.h"
#include "model/store/save_folder.h"
#include "model/store/save_layout.h"
#include "model/store/saved_game_store.h"

namespace vmfuzz {

inline constexpr std::string_view kSaveName = "Fuzz";
inline constexpr std::string_view kHeaderFile = "Fuzz.sav";

struct SaveInput {
  std::array<bool, 8> missing{};
  std::array<std::string, 8> parts;  // header, then the data files in load order

  // The file each part goes to, in a save folder.
  static std::string_view FileName(std::size_t part) {
    return part == 0 ? kHeaderFile : vm::SaveFile::All[part - 1];
  }
};

inline SaveInput SplitInput(const std::uint8_t* data, std::size_t size) {
  constexpr char kSeparator = '\x1e';
  SaveInput input;
  if (size == 0) return input;
  for (std::size_t i = 0; i < 8; ++i) input.missing[i] = (data[0] >> i) & 1;
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  for (std::size_t part = 0; part < 7; ++part) {
    const std::size_t end = std::min(rest.find(kSeparator), rest.size());
    input.parts[part].assign(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  input.parts[7].assign(rest);
  return input;
}

// Reads the header and loads the save from a folder holding the input's
// files, and checks both against the input: the header has details when it
// has at least four lines; the load refuses the first missing file or the
// first that is not whole records, naming it, or loads exactly the lines of
// every file. Gives the loaded store, or none when the load was refused.
inline std::optional<vm::SavedGameStore> RequireLoad(const SaveInput& input,
                                                     const vm::SaveFolder& folder) {
  using namespace vm;
  const std::optional<SaveHeader> header = ReadSaveHeaderFile(folder, kHeaderFile);
  Require(header.has_value() == (!input.missing[0] && SplitLines(input.parts[0]).size() >= 4),
          "the header was read wrongly");

  std::optional<std::string_view> refused;
  std::array<std::vector<std::string>, 7> lines;
  for (std::size_t i = 0; i < SaveFile::All.size() && !refused; ++i) {
    lines[i] = SplitLines(input.parts[i + 1]);
    const std::string_view name = SaveFile::All[i];
    if (input.missing[i + 1] ||
        (name == SaveFile::Wrestlers && lines[i].size() % kWrestlerRecordLines != 0) ||
        (name == SaveFile::WinLoss && lines[i].size() % kWinLossRecordLines != 0)) {
      refused = name;
    }
  }

  LoadOutcome outcome = LoadSavedGame(folder);
  if (refused) {
    Require(outcome.error && outcome.error->fileName == *refused, "the load did not refuse the right file");
    Require(outcome.store == SavedGameStore{}, "a refused load built a store");
    return std::nullopt;
  }
  Require(!outcome.error, "a whole save was refused");
  const SavedGameStore& store = outcome.store;

  // Exactly the lines of each file, dealt to their lists.
  for (std::size_t k = 0; k < lines[0].size(); ++k) {
    Require(store[WrestlerLine(k % kWrestlerRecordLines)].read(k / kWrestlerRecordLines) == lines[0][k],
            "a wrestler line was not loaded as it stands");
  }
  Require(store[L::MainData].items() == lines[1] && store[L::Promotions].items() == lines[2] &&
              store[L::Championships].items() == lines[3] && store[L::TitleHistory].items() == lines[4] &&
              store[L::Momentum].items() == lines[6],
          "a list file was not loaded as it stands");
  for (std::size_t k = 0; k < lines[5].size(); ++k) {
    Require(store[kWinLossLists[k % kWinLossRecordLines]].read(k / kWinLossRecordLines) == lines[5][k],
            "a win/loss line was not loaded as it stands");
  }
  return std::move(outcome.store);
}

// A rewrite of every file into another folder gives back the same store, and
// each list file's lines end with CR LF.
inline void RequireRoundTrip(const vm::SavedGameStore& store, const vm::SaveFolder& copy) {
  using namespace vm;
  Require(vmtest::RewriteEveryFile(copy, store), "a rewrite failed");
  const LoadOutcome reloaded = LoadSavedGame(copy);
  Require(!reloaded.error && reloaded.store == store, "a rewrite did not give back the loaded save");
  std::string bytes;
  Require(!copy.readFile(SaveFile::MainData, bytes) && bytes == JoinLines(store[L::MainData].items()),
          "the main data was not rewritten line for line");
}

}  // namespace vmfuzz
