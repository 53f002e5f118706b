// A save folder on disk: reading its files as lines and replacing them whole.
#pragma once

#include <filesystem>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/store/file_bytes.h"

namespace vm {

class SavedGameStore;
class StoreList;
enum class StoreFile : std::size_t;

// A file operation that failed: which file, and why.
struct FileError {
  std::string fileName;  // the file's own name, for example "promotions.bv1"
  std::string path;      // the full path that was used
  std::string reason;    // the system's reason, in plain words

  // "<action> "promotions.bv1" (<path>): <reason>", in UTF-8, with the names
  // of folders as the save chooser shows them.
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

// The folder that holds every save: "Saved Games" in the game folder.
std::filesystem::path SavedGamesPath(const std::filesystem::path& gameFolder);

// The name of every sub-folder of "Saved Games" (following links), each as
// the file system holds it, whatever the encoding of its bytes, in the order
// the file system lists them. None when the folder cannot be read.
std::vector<std::string> ListSaveNames(const std::filesystem::path& gameFolder);

// The folder of a save: the game folder, "Saved Games", then the save's name.
std::filesystem::path SaveFolderPath(const std::filesystem::path& gameFolder,
                                     std::string_view saveName);

// Asks for memory that is about to be read; a hint only.
inline void PrefetchForRead([[maybe_unused]] const void* address) {
#if defined(__GNUC__)
  __builtin_prefetch(address);
#endif
}

// The lines of a file being replaced, each followed by CR LF. They are
// gathered into large pieces and handed on piece by piece, so that a large
// file is never built whole in memory.
//
// Its prefetch hints, fixed-size copies and many-lines-at-once form were
// measured together: with them a warm rewrite at 10,000 wrestlers stays
// within 1.3x to 1.45x of a raw atomic write of the same bytes (1.4x to 1.7x
// without), and CONFIRM CHANGES on its first run at 50,000 wrestlers takes
// 44 ms against 52 ms.
class LineWriter {
 public:
  // The size of the pieces handed on.
  static constexpr std::size_t kPiece = 1024 * 1024;

  void line(std::string_view text) { lines(&text, 1); }

  // Many lines at once: items[0] to items[count - 1], anything that gives a
  // string_view. Where the text of item i + kAhead may lie apart from the
  // item (a std::string's long text), it is asked for while item i is put.
  template <std::size_t kAhead = 0, typename Item>
  void lines(const Item* items, std::size_t count) {
    // Kept in locals: the bytes written could otherwise, for all the
    // compiler knows, change the members in the middle of the loop.
    char* const piece = piece_;
    std::size_t used = used_;
    for (std::size_t i = 0; i < count; ++i) {
      if constexpr (kAhead > 0) {
        if (i + kAhead < count) PrefetchForRead(std::string_view(items[i + kAhead]).data());
      }
      const std::string_view text(items[i]);
      const std::size_t size = text.size() + 2;
      if (size > kPiece - used) [[unlikely]] {
        used_ = used;
        flush();
        used = 0;
        if (size > kPiece) {
          longLine(text);
          continue;
        }
      }
      char* to = piece + used;
      CopyBytes(to, text);
      to[text.size()] = '\r';
      to[text.size() + 1] = '\n';
      used += size;
    }
    used_ = used;
  }

 private:
  friend class SaveFolder;
  using Pieces = std::function<bool(std::string_view piece)>;

  // The piece is the thread's own buffer, kept from one rewrite to the next;
  // a writer made while another is at work on the thread has one of its own.
  explicit LineWriter(const Pieces& put);
  ~LineWriter();
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;
  // Hands on what has been gathered; after a piece could not be written the
  // rest is dropped, since the file will not be replaced.
  void flush();
  void longLine(std::string_view text);

  // Lines are mostly short: copies of a fixed size need no library call.
  static void CopyBytes(char* to, std::string_view from) {
    const std::size_t n = from.size();
    const char* p = from.data();
    if (n >= 8 && n <= 16) {
      std::memcpy(to, p, 8);
      std::memcpy(to + n - 8, p + n - 8, 8);
    } else if (n >= 4 && n < 8) {
      std::memcpy(to, p, 4);
      std::memcpy(to + n - 4, p + n - 4, 4);
    } else if (n > 16) {
      std::memcpy(to, p, n);
    } else if (n > 0) {  // one to three bytes: first, middle and last
      to[0] = p[0];
      to[n / 2] = p[n / 2];
      to[n - 1] = p[n - 1];
    }
  }

  std::unique_ptr<char[]> own_;  // only when the thread's buffer was taken
  char* piece_;
  std::size_t used_ = 0;
  const Pieces& put_;
  bool failed_ = false;
};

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

  // Replaces a file whole and atomically, keeping its owner and mode, as
  // ReplaceFileAtomically tells: a file that links to a file elsewhere is
  // replaced there, and a folder, a link to nothing or a file marked
  // read-only is refused. On failure the old file is left as it was; a
  // temporary left by a run that was killed mid-write is replaced by the next
  // rewrite of that file.
  WriteResult replaceFile(std::string_view fileName, std::string_view bytes) const;
  // The same, with the lines that writeLines gives the writer it is handed.
  WriteResult replaceFileByLines(std::string_view fileName,
                                 const std::function<void(LineWriter&)>& writeLines) const;

  // Seen before every write with the file's name; a returned reason makes the
  // write fail with it (tests use this to record and to inject faults).
  using WriteHook = std::function<std::optional<std::string>(std::string_view fileName)>;
  void setWriteHook(WriteHook hook) { hook_ = std::move(hook); }

 private:
  // The replacement, with the file's bytes handed to it in pieces by produce.
  WriteResult replaceWith(std::string_view fileName,
                          const std::function<void(const LineWriter::Pieces&)>& produce) const;

  std::filesystem::path folder_;
  std::shared_ptr<MemoryFiles> memory_;
  WriteHook hook_;
};

// Replaces a file by one store list, one item per line.
WriteResult RewriteListFile(const SaveFolder& folder, std::string_view fileName,
                            const StoreList& list);

// "wrestlers.bv1" from the 32 wrestler columns, 32 lines per wrestler.
WriteResult RewriteWrestlersFile(const SaveFolder& folder, const SavedGameStore& store);

// "winloss.bv1" from the four win/loss columns, 4 lines per entry.
WriteResult RewriteWinLossFile(const SaveFolder& folder, const SavedGameStore& store);

// Writes a change that is already whole in the store: marks the files it
// changed as unsaved, then rewrites every file the store marks, in the order
// every save writes them (main data, promotions, championships, title
// history, wrestlers, win/loss, momentum), each marked saved once written. So
// a save also writes what an earlier one could not. The first file that
// cannot be written stops the save and is returned; it and every file after
// it stay marked.
WriteResult SaveChanges(SavedGameStore& store, const SaveFolder& folder,
                        std::initializer_list<StoreFile> changed);

}  // namespace vm
