/*
 * Loads a save folder into a fresh store and reads a save's header. The wrestler and win/loss
 * files are split into lines and dealt record by record into one column per record line. The
 * main-data, promotions, championships, title-history and momentum files are kept whole, one item
 * per line. The first file that cannot be read, or whose line count is not whole records, fails
 * the load: the store is emptied and the error returned.
 */
#include "store/loader.h"

#include "store/save_layout.h"

namespace vm {

namespace {

// Deals lines out to columns: line n of each record goes to column n.
template <std::size_t N>
std::optional<FileError> DealRecords(const SaveFolder& folder, std::string_view fileName,
                                     std::vector<std::string>& lines,
                                     const std::array<L, N>& columns, SavedGameStore& store,
                                     std::string_view recordName) {
  // A partial last record is refused rather than dealt; for example 65 lines with N = 32 fails
  // here, so no column can end up shorter than another.
  if (lines.size() % N != 0) {
    return FileError{std::string(fileName), folder.filePath(fileName).string(),
                     "it has " + std::to_string(lines.size()) +
                         " lines, which is not a whole number of " + std::to_string(N) + "-line " +
                         std::string(recordName) + " records"};
  }
  const std::size_t records = lines.size() / N;
  for (L column : columns) store[column].reserve(records);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    store[columns[i % N]].append(std::move(lines[i]));
  }
  return std::nullopt;
}

}  // namespace

LoadOutcome LoadSavedGame(const SaveFolder& folder) {
  LoadOutcome outcome;
  SavedGameStore& store = outcome.store;
  std::string bytes;
  // One byte buffer is reused for every file the load reads.
  auto readLines = [&](std::string_view fileName, std::vector<std::string>& lines) {
    bytes.clear();
    if (auto error = folder.readFile(fileName, bytes)) return error;
    lines = SplitLines(bytes);
    return std::optional<FileError>{};
  };
  std::vector<std::string> lines;
  // The partly filled store is discarded, so a failed load never hands back a half-loaded save.
  auto fail = [&](FileError error) {
    outcome.store = SavedGameStore{};
    outcome.error = std::move(error);
    return std::move(outcome);
  };

  std::array<L, kWrestlerRecordLines> wrestlerColumns{};
  for (std::size_t n = 0; n < kWrestlerRecordLines; ++n) wrestlerColumns[n] = WrestlerLine(n);

  if (auto e = readLines(SaveFile::Wrestlers, lines)) return fail(*e);
  if (auto e = DealRecords(folder, SaveFile::Wrestlers, lines, wrestlerColumns, store, "wrestler"))
    return fail(*e);

  const std::array<std::pair<std::string_view, L>, 4> wholeFiles = {{
      {SaveFile::MainData, L::MainData},
      {SaveFile::Promotions, L::Promotions},
      {SaveFile::Championships, L::Championships},
      {SaveFile::TitleHistory, L::TitleHistory},
  }};
  for (const auto& [fileName, list] : wholeFiles) {
    if (auto e = readLines(fileName, lines)) return fail(*e);
    store[list] = StoreList(std::move(lines));
    // A moved-from vector has no guaranteed contents, so it is reset before the next file is read
    // into it.
    lines = {};
  }

  if (auto e = readLines(SaveFile::WinLoss, lines)) return fail(*e);
  if (auto e = DealRecords(folder, SaveFile::WinLoss, lines, kWinLossLists, store, "win/loss"))
    return fail(*e);

  if (auto e = readLines(SaveFile::Momentum, lines)) return fail(*e);
  // Momentum stays one item per line and is not dealt into records, so it may hold fewer lines
  // than there are win/loss entries.
  store[L::Momentum] = StoreList(std::move(lines));
  return outcome;
}

std::filesystem::path SaveHeaderPath(const std::filesystem::path& saveFolder,
                                     std::string_view saveName) {
  // The header is the save's name with ".sav" appended, placed directly in the given folder.
  return saveFolder / std::filesystem::path(std::string(saveName) + ".sav");
}

namespace {

// Only spaces are stripped, from both ends; text made only of spaces gives an empty string.
std::string TrimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<SaveHeader> ReadSaveHeader(const std::filesystem::path& saveFolder,
                                         std::string_view saveName) {
  const std::filesystem::path header = SaveHeaderPath(saveFolder, saveName);
  SaveFolder folder(header.parent_path());
  std::string bytes;
  // Any read error, including a missing file, gives no header rather than an error.
  if (folder.readFile(header.filename().string(), bytes)) return std::nullopt;
  const std::vector<std::string> lines = SplitLines(bytes);
  if (lines.size() < 4) return std::nullopt;
  return SaveHeader{lines[1], TrimBlanks(lines[2]), TrimBlanks(lines[3])};
}

}  // namespace vm
