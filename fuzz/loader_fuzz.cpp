// Any save folder: the loader either refuses it naming the right file, or
// loads exactly its lines; what it loads survives a rewrite and a reload, and
// the wrestler operations keep the store's shape on it.
//
// Input: byte 0 says which files are missing (bit 0 the header "Fuzz.sav",
// bits 1 to 7 the seven data files in the order the loader reads them). The
// rest is split at each 0x1E byte into the header and the seven data files, in
// that order; missing parts are empty files, and further separators stay in
// the last file.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_checks.h"
#include "model/home/home_figures.h"
#include "model/store/loader.h"
#include "model/store/save_folder.h"
#include "model/store/save_layout.h"
#include "model/store/saved_game_store.h"
#include "model/wrestlers/bulk_changes.h"
#include "model/wrestlers/deletion.h"
#include "model/wrestlers/rename.h"
#include "safety/rewrite_every_file.h"

namespace {

namespace fs = std::filesystem;
using namespace vm;
using vmfuzz::Require;
using vmtest::RewriteEveryFile;

constexpr std::string_view kSaveName = "Fuzz";
constexpr char kSeparator = '\x1e';

// A folder of this process's own, in memory where the system offers one.
const fs::path& Workspace() {
  static const fs::path root = [] {
    std::error_code ec;
    fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path dir = base / ("vaultmend-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Saved Games" / std::string(kSaveName));
    fs::create_directories(dir / "Copy");
    std::atexit([] { std::error_code e; fs::remove_all(Workspace(), e); });
    return dir;
  }();
  return root;
}

void Put(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Require(static_cast<bool>(out), "the fuzz input could not be written to disk");
}

struct Input {
  std::array<bool, 8> missing{};
  std::array<std::string, 8> parts;  // header, then the data files in load order
};

Input Split(const std::uint8_t* data, std::size_t size) {
  Input input;
  if (size == 0) return input;
  for (std::size_t i = 0; i < 8; ++i) input.missing[i] = (data[0] >> i) & 1;
  std::size_t part = 0;
  for (std::size_t i = 1; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == kSeparator && part < 7) {
      ++part;
    } else {
      input.parts[part].push_back(c);
    }
  }
  return input;
}

// The shape every operation keeps: whole records, and fixed-length files.
void RequireShape(const SavedGameStore& before, const SavedGameStore& after) {
  for (std::size_t n = 0; n < kWrestlerRecordLines; ++n) {
    Require(after[WrestlerLine(n)].length() == after.wrestlerCount(), "wrestler columns differ in length");
  }
  for (L list : kWinLossLists) {
    Require(after[list].length() == after.winLossCount(), "win/loss columns differ in length");
  }
  for (L list : {L::MainData, L::Promotions, L::Championships}) {
    Require(after[list].length() == before[list].length(), "a fixed-length list changed its length");
  }
  Require(after[L::TitleHistory].length() >= before[L::TitleHistory].length(), "the title history shrank");
}

// Runs one operation on a copy of the store in a folder holding the whole
// save, then checks the shape and that the files now hold the changed store.
template <typename Op>
void RequireOperation(const SavedGameStore& store, Op op, const char* what) {
  const SaveFolder copy(Workspace() / "Copy");
  Require(RewriteEveryFile(copy, store), "the copy could not be written");
  SavedGameStore changed = store;
  Require(op(changed, copy).ok(), what);
  RequireShape(store, changed);
  LoadOutcome reloaded = LoadSavedGame(copy);
  Require(!reloaded.error, "the files an operation wrote do not load");
  Require(reloaded.store == changed, "an operation left a change unwritten");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Input input = Split(data, size);
  const fs::path folder = Workspace() / "Saved Games" / std::string(kSaveName);
  std::array<fs::path, 8> files;
  files[0] = SaveHeaderPath(folder, kSaveName);
  for (std::size_t i = 0; i < SaveFile::All.size(); ++i) files[i + 1] = folder / SaveFile::All[i];
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::error_code ec;
    fs::remove(files[i], ec);
    if (!input.missing[i]) Put(files[i], input.parts[i]);
  }

  // The header: details when it has at least four lines, nothing otherwise.
  const std::optional<SaveHeader> header = ReadSaveHeader(folder, kSaveName);
  Require(header.has_value() == (!input.missing[0] && SplitLines(input.parts[0]).size() >= 4),
          "the header was read wrongly");

  // The first file that cannot be read, or that is not whole records.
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

  const LoadOutcome outcome = LoadSavedGame(SaveFolder(folder));
  if (refused) {
    Require(outcome.error && outcome.error->fileName == *refused, "the load did not refuse the right file");
    Require(outcome.store == SavedGameStore{}, "a refused load built a store");
    return 0;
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

  // What the home screen shows can be made from any save.
  const HomeFigures figures = ReadHomeFigures(store, kSaveName, header ? header->details : "");
  Require(figures.overview.starts_with("'Fuzz' "), "the overview lost the save's name");

  // A rewrite of every file gives back the same store, and each list file's
  // lines end with CR LF.
  const SaveFolder copy(Workspace() / "Copy");
  Require(RewriteEveryFile(copy, store), "a rewrite failed");
  LoadOutcome reloaded = LoadSavedGame(copy);
  Require(!reloaded.error && reloaded.store == store, "a rewrite did not give back the loaded save");
  std::string bytes;
  Require(!copy.readFile(SaveFile::MainData, bytes) && bytes == JoinLines(lines[1]),
          "the main data was not rewritten line for line");

  // The wrestler operations, on the first wrestler (or a name nobody has).
  const std::string name = store.wrestlerCount() ? store[L::NormalName].read(0) : "Nobody";
  RequireOperation(store, [](SavedGameStore& s, const SaveFolder& f) { return MakeAllHappy(s, f); },
                   "MAKE ALL HAPPY failed");
  RequireOperation(store, [](SavedGameStore& s, const SaveFolder& f) { return MakeAllAvailable(s, f); },
                   "MAKE ALL AVAILABLE failed");
  RequireOperation(store, [&](SavedGameStore& s, const SaveFolder& f) { return DeleteRosterWrestler(s, f, name); },
                   "deleting a roster wrestler failed");
  RequireOperation(store, [&](SavedGameStore& s, const SaveFolder& f) { return DeleteOtherWrestler(s, f, name); },
                   "deleting another wrestler failed");
  RequireOperation(store,
                   [&](SavedGameStore& s, const SaveFolder& f) {
                     // As the editor does: the references first, then the wrestler himself.
                     WriteResult result = RenameWrestlerReferences(s, f, name, name + " II");
                     if (s.wrestlerCount()) s[L::NormalName].set(0, name + " II");
                     return result.ok() ? RewriteWrestlersFile(f, s) : result;
                   },
                   "renaming a wrestler's references failed");
  return 0;
}
