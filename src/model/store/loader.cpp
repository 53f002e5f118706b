#include "model/store/loader.h"

#include "model/store/save_layout.h"

namespace vm {

LoadOutcome LoadSavedGame(const SaveFolder& folder) {
  // The files in the order they are read, and the lines of one record.
  struct File {
    std::string_view name;
    StoreFile file;
    std::size_t recordLines;
    std::string_view recordName;
  };
  static constexpr std::array<File, 7> kFiles = {{
      {SaveFile::Wrestlers, StoreFile::Wrestlers, kWrestlerRecordLines, "wrestler"},
      {SaveFile::MainData, StoreFile::MainData, 1, ""},
      {SaveFile::Promotions, StoreFile::Promotions, 1, ""},
      {SaveFile::Championships, StoreFile::Championships, 1, ""},
      {SaveFile::TitleHistory, StoreFile::TitleHistory, 1, ""},
      {SaveFile::WinLoss, StoreFile::WinLoss, kWinLossRecordLines, "win/loss"},
      {SaveFile::Momentum, StoreFile::Momentum, 1, ""},
  }};

  LoadOutcome outcome;
  for (const File& f : kFiles) {
    auto bytes = std::make_shared<FileBytes>();
    std::optional<FileError> error = folder.readFile(f.name, *bytes);
    if (!error && f.recordLines > 1) {
      const std::size_t lines = CountLines(bytes->view());
      if (lines % f.recordLines != 0) {
        error = FileError{std::string(f.name), folder.filePath(f.name).string(),
                          "it has " + std::to_string(lines) +
                              " lines, which is not a whole number of " +
                              std::to_string(f.recordLines) + "-line " + std::string(f.recordName) +
                              " records"};
      }
    }
    if (error) {
      outcome.store = SavedGameStore{};
      outcome.error = std::move(error);
      return outcome;
    }
    outcome.store.holdFile(f.file, std::move(bytes));
  }
  return outcome;
}

std::filesystem::path SaveHeaderPath(const std::filesystem::path& saveFolder,
                                     std::string_view saveName) {
  return saveFolder / std::filesystem::path(std::string(saveName) + ".sav");
}

namespace {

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
  if (folder.readFile(header.filename().string(), bytes)) return std::nullopt;
  const std::vector<std::string> lines = SplitLines(bytes);
  if (lines.size() < 4) return std::nullopt;
  return SaveHeader{lines[1], TrimBlanks(lines[2]), TrimBlanks(lines[3])};
}

}  // namespace vm
