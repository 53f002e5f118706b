#include "model/store/loader.h"

#include "model/store/save_layout.h"
#include <new>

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
    std::shared_ptr<FileBytes> bytes;
    std::optional<FileError> error;
    try {
      bytes = std::make_shared<FileBytes>();
      error = folder.readFile(f.name, *bytes);
    } catch (const std::bad_alloc&) {
      // Within the size limit, yet more than this machine can give now.
      error = FileError{std::string(f.name), folder.filePath(f.name).string(),
                        "there is not enough memory to read it"};
    }
    const std::size_t lines = error ? 0 : CountLines(bytes->view());
    if (!error && lines > kMostFileLines) {
      error = FileError{std::string(f.name), folder.filePath(f.name).string(),
                        "it has " + std::to_string(lines) + " lines, more than any save holds"};
    }
    if (!error && f.recordLines > 1) {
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
    outcome.store.setStamp(f.file, StampOfRead(bytes->view(), folder.modifiedTime(f.name)));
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
  return ReadSaveHeaderFile(SaveFolder(header.parent_path()), header.filename().string());
}

std::optional<SaveHeader> ReadSaveHeaderFile(const SaveFolder& folder, std::string_view fileName) {
  // The first four lines are all that is needed: the file is read only until
  // they have ended, and at most kHeaderReadBytes of it; of each line the
  // first kHeaderLineBytes are kept. Lines end as everywhere in a save.
  std::vector<std::string> lines;
  std::string line;
  bool inLine = false;     // bytes seen since the last line end
  bool afterCr = false;    // a LF now ends nothing: it completes a CR LF
  std::size_t read = 0;
  auto take = [&](std::string_view piece) {
    read += piece.size();
    for (std::size_t at = 0; at < piece.size();) {
      if (afterCr) {
        afterCr = false;
        if (piece[at] == '\n') {
          ++at;
          continue;
        }
      }
      const std::size_t end = std::min(piece.find_first_of("\r\n", at), piece.size());
      const std::size_t keep = std::min(end - at, kHeaderLineBytes - line.size());
      line.append(piece.substr(at, keep));
      inLine = inLine || end > at;
      if (end == piece.size()) break;
      afterCr = piece[end] == '\r';
      lines.push_back(std::move(line));
      line.clear();
      inLine = false;
      if (lines.size() == 4) return false;
      at = end + 1;
    }
    return read < kHeaderReadBytes;
  };
  try {
    if (folder.readFileStart(fileName, take)) return std::nullopt;
    if (inLine) lines.push_back(std::move(line));
    if (lines.size() < 4) return std::nullopt;
    return SaveHeader{lines[1], TrimBlanks(lines[2]), TrimBlanks(lines[3])};
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace vm
