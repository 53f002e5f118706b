// A save folder on disk: reading its files as lines and replacing them whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/store/file_bytes.h"

namespace vm {

class PreparedReplacement;
class SavedGameStore;
class StoreList;
enum class StoreFile : std::size_t;

// A file operation that failed: which file, and why.
struct FileError {
  // What stopped it: the file could not be read or written, another program
  // changed it since the program last read or wrote it, or a file already put
  // in place by a failed change could not be put back as it was.
  enum class Kind { Failed, ChangedElsewhere, NotPutBack };

  std::string fileName;  // the file's own name, for example "promotions.bv1"
  std::string path;      // the full path that was used
  std::string reason;    // the system's reason, in plain words
  Kind kind = Kind::Failed;

  // "<action> "promotions.bv1" (<path>): <reason>", in UTF-8, with the names
  // of folders as the save chooser shows them.
  std::string describe(std::string_view action) const;
};

// The outcome of a write: nothing, or every error that stopped it.
class [[nodiscard]] WriteResult {
 public:
  WriteResult() = default;
  WriteResult(FileError error) { errors_.push_back(std::move(error)); }  // NOLINT: implicit by design
  explicit WriteResult(std::vector<FileError> errors) : errors_(std::move(errors)) {}
  bool ok() const { return errors_.empty(); }
  explicit operator bool() const { return ok(); }
  // The first error, and all of them in the order the files were tried.
  const FileError& error() const { return errors_.front(); }
  const std::vector<FileError>& errors() const { return errors_; }
  // Whether every file is as it was before the write: false only when a
  // file put in place could not be put back.
  bool leftAsItWas() const;

 private:
  std::vector<FileError> errors_;
};

// Splits bytes into lines at CR LF, LF or a lone CR. A final line terminator
// ends the last line rather than starting an empty one.
std::vector<std::string> SplitLines(std::string_view bytes);

// Joins lines, each followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// The folder that holds every save: "Saved Games" in the game folder.
std::filesystem::path SavedGamesPath(const std::filesystem::path& gameFolder);

// The name of every sub-folder of "Saved Games" (following links), each as
// the file system holds it, whatever the encoding of its bytes, in the order
// the file system lists them. None when the folder cannot be read.
std::vector<std::string> ListSaveNames(const std::filesystem::path& gameFolder);

// The folder of a save: the game folder, "Saved Games", then the save's name.
std::filesystem::path SaveFolderPath(const std::filesystem::path& gameFolder,
                                     std::string_view saveName);

// Hands one piece of a file's new bytes on; false once a piece could not be
// written.
using PutPiece = std::function<bool(std::string_view piece)>;

// The largest file a save may hold, and the most lines: far beyond any save
// the game makes (its largest, 20,000 wrestlers, has a wrestler file of 8 MiB
// and 640,000 lines), yet little enough to hold in memory with its lines
// taken apart. A larger file is refused when it is read.
inline constexpr std::size_t kLargestFileBytes = std::size_t{128} << 20;
inline constexpr std::size_t kMostFileLines = std::size_t{4} << 20;

class SaveFolder {
 public:
  explicit SaveFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // A folder that keeps its files' bytes in memory, by file name, and never
  // touches the disk; copies of it share the same files. For checks that run
  // the program's reads and rewrites many times over.
  using MemoryFiles = std::map<std::string, std::string, std::less<>>;
  static SaveFolder InMemory(std::filesystem::path folder);
  // The files of an in-memory folder (null for a folder on disk).
  MemoryFiles* memoryFiles() const { return memory_.get(); }

  const std::filesystem::path& path() const { return folder_; }
  std::filesystem::path filePath(std::string_view fileName) const;

  // Reads a whole file in one go.
  std::optional<FileError> readFile(std::string_view fileName, std::string& bytes) const;
  std::optional<FileError> readFile(std::string_view fileName, FileBytes& bytes) const;
  // Hands the file's bytes to take piece by piece, in order, until the end or
  // until take returns false: a file is read only as far as it is needed.
  std::optional<FileError> readFileStart(
      std::string_view fileName, const std::function<bool(std::string_view piece)>& take) const;

  // Whether something stands at the file's name (a link to nothing counts).
  bool holds(std::string_view fileName) const;

  // The file's modification time in nanoseconds since the epoch; 0 where
  // it cannot be told or the folder is kept in memory.
  std::int64_t modifiedTime(std::string_view fileName) const;

  // Replaces a file whole and atomically, keeping its owner and mode, as
  // ReplaceFileAtomically tells: a file that links to a file elsewhere is
  // replaced there, and a folder, a link to nothing or a file marked
  // read-only is refused. On failure the old file is left as it was; a
  // temporary left by a run that was killed mid-write is replaced by the next
  // rewrite of that file.
  WriteResult replaceFile(std::string_view fileName, std::string_view bytes) const;
  // The same, with the new bytes handed on piece by piece by produce.
  WriteResult replaceFileWith(std::string_view fileName,
                              const std::function<void(const PutPiece&)>& produce) const;

  // The first half of a replacement: the file's new bytes, which produce
  // hands on piece by piece, written whole and synced beside it; the file is
  // as it was until the result is put in place.
  class Prepared;
  WriteResult prepareFile(std::string_view fileName,
                          const std::function<void(const PutPiece&)>& produce,
                          std::optional<Prepared>& prepared) const;

  // Puts a file's old bytes back after a change that could not be put in
  // place whole: a replacement of its own, which the hook sees as PutBack.
  WriteResult putBack(std::string_view fileName, std::string_view bytes) const;

  // The steps of a replacement that a hook sees: the writing of the new
  // bytes, their putting in place, and the putting back of a file's old
  // bytes after a change that could not be put in place whole.
  enum class Step { Write, PutInPlace, PutBack };
  // Seen at every step with the file's name; a returned reason makes the
  // step fail with it (tests use this to record and to inject faults).
  using StepHook = std::function<std::optional<std::string>(Step step, std::string_view fileName)>;
  void setStepHook(StepHook hook) { hook_ = std::move(hook); }
  // A hook that sees the writing step only.
  using WriteHook = std::function<std::optional<std::string>(std::string_view fileName)>;
  void setWriteHook(WriteHook hook);

 private:
  std::optional<FileError> hookRefusal(Step step, std::string_view fileName) const;

  std::filesystem::path folder_;
  std::shared_ptr<MemoryFiles> memory_;
  StepHook hook_;
};

class SaveFolder::Prepared {
 public:
  Prepared(Prepared&&) noexcept;
  ~Prepared();
  // Renames the new bytes over the file. Once.
  WriteResult putInPlace();

 private:
  friend class SaveFolder;
  Prepared(const SaveFolder& folder, std::string fileName);

  const SaveFolder* folder_;
  std::string fileName_;
  std::unique_ptr<PreparedReplacement> disk_;  // a folder on disk
  std::string bytes_;                          // a folder in memory
};

}  // namespace vm
