// A save folder on disk: reading its files as lines and replacing them whole.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

class SavedGameStore;
class StoreList;

// A file operation that failed: which file, and why.
struct FileError {
  std::string fileName;  // the file's own name, for example "promotions.bv1"
  std::string path;      // the full path that was used
  std::string reason;    // the system's reason, in plain words

  // "Could not write "promotions.bv1": <reason>" style text for a message box.
  std::string describe(std::string_view action) const;
};

// The outcome of a write: nothing, or the error that stopped it.
class [[nodiscard]] WriteResult {
 public:
  WriteResult() = default;
  WriteResult(FileError error) : error_(std::move(error)) {}  // NOLINT: implicit by design
  bool ok() const { return !error_; }
  explicit operator bool() const { return ok(); }
  const FileError& error() const { return *error_; }

 private:
  std::optional<FileError> error_;
};

// Splits bytes into lines at CR LF, LF or a lone CR. A final line terminator
// ends the last line rather than starting an empty one.
std::vector<std::string> SplitLines(std::string_view bytes);

// Joins lines, each followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// The folder of a save: the game folder, "Saved Games", then the save's name.
std::filesystem::path SaveFolderPath(const std::filesystem::path& gameFolder,
                                     std::string_view saveName);

class SaveFolder {
 public:
  explicit SaveFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& path() const { return folder_; }
  std::filesystem::path filePath(std::string_view fileName) const;

  // Reads a whole file in one go.
  std::optional<FileError> readFile(std::string_view fileName, std::string& bytes) const;

  // Replaces a file whole and atomically: the bytes go to a temporary file
  // beside it (".<file name>.vaultmend-tmp"), which is flushed to disk and
  // renamed over the old file. On failure the old file is left as it was and
  // the temporary is removed; one left by a run that was killed mid-write is
  // replaced by the next rewrite of that file. A folder, or a file marked
  // read-only, is refused.
  WriteResult replaceFile(std::string_view fileName, std::string_view bytes) const;

  // Seen before every write with the file's name; a returned reason makes the
  // write fail with it (tests use this to record and to inject faults).
  using WriteHook = std::function<std::optional<std::string>(std::string_view fileName)>;
  void setWriteHook(WriteHook hook) { hook_ = std::move(hook); }

 private:
  std::filesystem::path folder_;
  WriteHook hook_;
};

// Replaces a file by one store list, one item per line.
WriteResult RewriteListFile(const SaveFolder& folder, std::string_view fileName,
                            const StoreList& list);

// "wrestlers.bv1" from the 32 wrestler columns, 32 lines per wrestler.
WriteResult RewriteWrestlersFile(const SaveFolder& folder, const SavedGameStore& store);

// "winloss.bv1" from the four win/loss columns, 4 lines per entry.
WriteResult RewriteWinLossFile(const SaveFolder& folder, const SavedGameStore& store);

}  // namespace vm
