#include "model/store/save_folder.h"

#include <QtGlobal>

#include <algorithm>
#include <cerrno>

#if defined(Q_OS_WIN)
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "model/common/text_codec.h"
#include "model/store/file_replacement.h"
#include "model/store/save_layout.h"
#include "model/store/saved_game_store.h"

namespace vm {

#if defined(Q_OS_WIN)
namespace {

QString ToQString(const std::filesystem::path& p) {
  return QFile::decodeName(QByteArray(p.c_str()));
}

std::string FromQString(const QString& s) { return s.toStdString(); }

}  // namespace
#endif

std::string FileError::describe(std::string_view action) const {
  const QString text = QString::fromUtf8(action.data(), static_cast<qsizetype>(action.size())) +
                       QStringLiteral(" \"") + PathText(fileName) + QStringLiteral("\" (") +
                       PathText(path) + QStringLiteral("): ") + PathText(reason);
  return text.toStdString();
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  lines.reserve(CountLines(bytes));
  ForEachLine(bytes, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

namespace {

std::size_t JoinedSize(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  return size;
}

void AppendLine(std::string& out, const std::string& line) {
  out.append(line);
  out.append("\r\n", 2);
}

}  // namespace

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  out.reserve(JoinedSize(lines));
  for (const std::string& line : lines) AppendLine(out, line);
  return out;
}

std::filesystem::path SavedGamesPath(const std::filesystem::path& gameFolder) {
  return gameFolder / "Saved Games";
}

std::vector<std::string> ListSaveNames(const std::filesystem::path& gameFolder) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(SavedGamesPath(gameFolder), error), end; !error && it != end;
       it.increment(error)) {
    std::error_code kindError;
    if (it->is_directory(kindError)) names.push_back(it->path().filename().string());
  }
  return names;
}

std::filesystem::path SaveFolderPath(const std::filesystem::path& gameFolder,
                                     std::string_view saveName) {
  return SavedGamesPath(gameFolder) / std::filesystem::path(std::string(saveName));
}

std::filesystem::path SaveFolder::filePath(std::string_view fileName) const {
  return folder_ / std::filesystem::path(std::string(fileName));
}

namespace {

std::string TooLargeReason() {
  return "it is larger than " + std::to_string(kLargestFileBytes >> 20) +
         " MiB, more than any save holds";
}

// The pieces in which a file is read only as far as it is needed.
constexpr std::size_t kReadPiece = 64 * 1024;

// Reads a whole file into a buffer: resize(n) makes the buffer n bytes long,
// keeping what it holds, and gives its start. The file's size is asked for
// first, so that one read fills it; a file that grows meanwhile is read whole
// all the same. Gives the number of bytes read.
#if defined(Q_OS_WIN)
std::optional<QString> OpenForReading(QFile& file) {
  if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return std::nullopt;
  if (QFileInfo(file).isDir()) return QStringLiteral("it is a folder, not a file");
  return file.errorString();
}

template <typename Resize>
std::optional<FileError> ReadWhole(const std::filesystem::path& p, std::string_view fileName,
                                   Resize resize, std::size_t& length) {
  QFile file(ToQString(p));
  auto fail = [&](const QString& reason) {
    return FileError{std::string(fileName), p.string(), FromQString(reason)};
  };
  if (auto reason = OpenForReading(file)) return fail(*reason);
  if (static_cast<std::size_t>(std::max<qint64>(file.size(), 0)) > kLargestFileBytes) {
    return fail(QString::fromStdString(TooLargeReason()));
  }
  // One byte more than the size, so that a single read reaches the end.
  std::size_t capacity = static_cast<std::size_t>(std::max<qint64>(file.size(), 0)) + 1;
  char* data = resize(capacity);
  length = 0;
  for (;;) {
    const qint64 wanted = static_cast<qint64>(capacity - length);
    const qint64 n = file.read(data + length, wanted);
    if (n < 0) return fail(file.errorString());
    length += static_cast<std::size_t>(n);
    if (length > kLargestFileBytes) return fail(QString::fromStdString(TooLargeReason()));
    // A file is read until its end or the amount asked for, so less is the end.
    if (n < wanted) break;
    capacity *= 2;
    data = resize(capacity);
  }
  return std::nullopt;
}

std::optional<FileError> ReadPieces(const std::filesystem::path& p, std::string_view fileName,
                                    const std::function<bool(std::string_view)>& take) {
  QFile file(ToQString(p));
  auto fail = [&](const QString& reason) {
    return FileError{std::string(fileName), p.string(), FromQString(reason)};
  };
  if (auto reason = OpenForReading(file)) return fail(*reason);
  char piece[kReadPiece];
  for (;;) {
    const qint64 n = file.read(piece, sizeof piece);
    if (n < 0) return fail(file.errorString());
    if (n == 0 || !take(std::string_view(piece, static_cast<std::size_t>(n)))) break;
  }
  return std::nullopt;
}
#else
// Plain system calls: a save is read on every load, and a large one is
// megabytes that the library's file layer would only pass through.
// An ordinary file opened for reading, closed when it goes.
struct OpenFile {
  int fd = -1;
  off_t size = 0;
  OpenFile() = default;
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

std::optional<std::string> OpenForReading(const std::filesystem::path& p, OpenFile& file) {
  // Not blocking: a pipe in a file's place is refused below, not waited on.
  file.fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file.fd < 0) return SystemReason(errno);
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) return SystemReason(errno);
  if (S_ISDIR(info.st_mode)) return "it is a folder, not a file";
  if (!S_ISREG(info.st_mode)) return "it is not an ordinary file";
  file.size = std::max<off_t>(info.st_size, 0);
  return std::nullopt;
}

// Reads up to `wanted` bytes; gives the number read, or -1 with errno set.
ssize_t ReadSome(int fd, char* to, std::size_t wanted) {
  for (;;) {
    const ssize_t n = ::read(fd, to, wanted);
    if (n >= 0 || errno != EINTR) return n;
  }
}

template <typename Resize>
std::optional<FileError> ReadWhole(const std::filesystem::path& p, std::string_view fileName,
                                   Resize resize, std::size_t& length) {
  auto fail = [&](std::string reason) {
    return FileError{std::string(fileName), p.string(), std::move(reason)};
  };
  OpenFile file;
  if (auto reason = OpenForReading(p, file)) return fail(std::move(*reason));
  if (static_cast<std::size_t>(file.size) > kLargestFileBytes) return fail(TooLargeReason());
  // One byte more than the size, so that a single read reaches the end.
  std::size_t capacity = static_cast<std::size_t>(file.size) + 1;
  char* data = resize(capacity);
  length = 0;
  for (;;) {
    const std::size_t wanted = capacity - length;
    const ssize_t n = ReadSome(file.fd, data + length, wanted);
    if (n < 0) return fail(SystemReason(errno));
    length += static_cast<std::size_t>(n);
    // A file that grew while it was read is held to the same limit.
    if (length > kLargestFileBytes) return fail(TooLargeReason());
    // A file is read until its end or the amount asked for, so less is the end.
    if (static_cast<std::size_t>(n) < wanted) break;
    capacity *= 2;
    data = resize(capacity);
  }
  return std::nullopt;
}

std::optional<FileError> ReadPieces(const std::filesystem::path& p, std::string_view fileName,
                                    const std::function<bool(std::string_view)>& take) {
  auto fail = [&](std::string reason) {
    return FileError{std::string(fileName), p.string(), std::move(reason)};
  };
  OpenFile file;
  if (auto reason = OpenForReading(p, file)) return fail(std::move(*reason));
  char piece[kReadPiece];
  for (;;) {
    const ssize_t n = ReadSome(file.fd, piece, sizeof piece);
    if (n < 0) return fail(SystemReason(errno));
    if (n == 0 || !take(std::string_view(piece, static_cast<std::size_t>(n)))) break;
  }
  return std::nullopt;
}
#endif

}  // namespace

SaveFolder SaveFolder::InMemory(std::filesystem::path folder) {
  SaveFolder memory(std::move(folder));
  memory.memory_ = std::make_shared<MemoryFiles>();
  return memory;
}

namespace {

// A file of an in-memory folder, or the error that a missing file gives.
std::optional<FileError> FindInMemory(const SaveFolder& folder, std::string_view fileName,
                                      const std::string*& bytes) {
  const SaveFolder::MemoryFiles& files = *folder.memoryFiles();
  const auto found = files.find(fileName);
  if (found == files.end()) {
    return FileError{std::string(fileName), folder.filePath(fileName).string(),
                     SystemReason(ENOENT)};
  }
  if (found->second.size() > kLargestFileBytes) {
    return FileError{std::string(fileName), folder.filePath(fileName).string(), TooLargeReason()};
  }
  bytes = &found->second;
  return std::nullopt;
}

}  // namespace

std::optional<FileError> SaveFolder::readFileStart(
    std::string_view fileName, const std::function<bool(std::string_view piece)>& take) const {
  if (memory_) {
    const auto found = memory_->find(fileName);
    if (found == memory_->end()) {
      return FileError{std::string(fileName), filePath(fileName).string(), SystemReason(ENOENT)};
    }
    const std::string_view bytes = found->second;
    for (std::size_t at = 0; at < bytes.size() && take(bytes.substr(at, kReadPiece));) at += kReadPiece;
    return std::nullopt;
  }
  return ReadPieces(filePath(fileName), fileName, take);
}

std::optional<FileError> SaveFolder::readFile(std::string_view fileName, std::string& bytes) const {
  if (memory_) {
    const std::string* held = nullptr;
    if (auto error = FindInMemory(*this, fileName, held)) return error;
    bytes = *held;
    return std::nullopt;
  }
  std::string read;
  std::size_t length = 0;
  auto error = ReadWhole(filePath(fileName), fileName, [&](std::size_t n) {
    read.resize(n);
    return read.data();
  }, length);
  if (error) return error;
  read.resize(length);
  bytes = std::move(read);
  return std::nullopt;
}

std::optional<FileError> SaveFolder::readFile(std::string_view fileName, FileBytes& bytes) const {
  if (memory_) {
    const std::string* held = nullptr;
    if (auto error = FindInMemory(*this, fileName, held)) return error;
    bytes.data.reset(new char[held->size()]);
    std::copy_n(held->data(), held->size(), bytes.data.get());
    bytes.size = held->size();
    return std::nullopt;
  }
  FileBytes read;
  std::size_t capacity = 0;
  auto error = ReadWhole(filePath(fileName), fileName, [&](std::size_t n) {
    // Left uninitialised: the read fills it.
    std::unique_ptr<char[]> larger(new char[n]);
    std::copy_n(read.data.get(), std::min(capacity, n), larger.get());
    read.data = std::move(larger);
    capacity = n;
    return read.data.get();
  }, read.size);
  if (error) return error;
  bytes = std::move(read);
  return std::nullopt;
}

namespace {

// The buffer a thread's rewrites gather their lines in, made at the first
// and kept: a fresh megabyte for every rewrite costs more than the copying.
struct PieceBuffer {
  std::unique_ptr<char[]> data;
  bool taken = false;
};
thread_local PieceBuffer threadPiece;

}  // namespace

LineWriter::LineWriter(const Pieces& put) : put_(put) {
  if (threadPiece.taken) {
    own_.reset(new char[kPiece]);
    piece_ = own_.get();
    return;
  }
  if (!threadPiece.data) threadPiece.data.reset(new char[kPiece]);
  threadPiece.taken = true;
  piece_ = threadPiece.data.get();
}

LineWriter::~LineWriter() {
  if (!own_) threadPiece.taken = false;
}

void LineWriter::flush() {
  if (used_ > 0 && !failed_) failed_ = !put_(std::string_view(piece_, used_));
  used_ = 0;
}

void LineWriter::longLine(std::string_view text) {
  if (!failed_) failed_ = !put_(text) || !put_("\r\n");
}

WriteResult SaveFolder::replaceFile(std::string_view fileName, std::string_view bytes) const {
  return replaceWith(fileName, [&](const LineWriter::Pieces& put) { put(bytes); });
}

WriteResult SaveFolder::replaceFileByLines(std::string_view fileName,
                                           const std::function<void(LineWriter&)>& writeLines) const {
  return replaceWith(fileName, [&](const LineWriter::Pieces& put) {
    LineWriter writer(put);
    writeLines(writer);
    writer.flush();
  });
}

WriteResult SaveFolder::replaceWith(std::string_view fileName,
                                    const std::function<void(const LineWriter::Pieces&)>& produce) const {
  const std::filesystem::path p = filePath(fileName);
  if (hook_) {
    if (auto reason = hook_(fileName)) return FileError{std::string(fileName), p.string(), *reason};
  }
  if (memory_) {
    // Written over the file's old bytes, in the room they already have.
    std::string& bytes = (*memory_)[std::string(fileName)];
    bytes.clear();
    produce([&](std::string_view piece) {
      bytes.append(piece);
      return true;
    });
    return {};
  }

  return ReplaceFileAtomically(p, fileName, produce);
}

namespace {

// Asks for memory read a little later: brought near, not into the
// smallest cache, where it would push out what is being read now.
inline void PrefetchForSoon([[maybe_unused]] const void* address) {
#if defined(__GNUC__)
  __builtin_prefetch(address, 0, 2);
#endif
}

}  // namespace

WriteResult RewriteListFile(const SaveFolder& folder, std::string_view fileName,
                            const StoreList& list) {
  return folder.replaceFileByLines(fileName, [&](LineWriter& out) {
    const std::vector<std::string>& items = list.items();
    out.lines<16>(items.data(), items.size());
  });
}

namespace {

// Interleaves columns record by record: item k of every column, then k + 1.
// The lines of a block of records are gathered column by column first, so
// that each column is read in order rather than all of them at once, and the
// next block is asked for while this one is gathered: a large save's lines
// are mostly not in the processor's caches. The blocks save a sixth of
// CONFIRM CHANGES on its first run at 50,000 wrestlers (46 against 55 ms).
template <std::size_t N>
WriteResult RewriteRecordsFile(const SaveFolder& folder, std::string_view fileName,
                               const SavedGameStore& store, const std::array<L, N>& columns,
                               std::size_t records) {
  std::array<const std::vector<std::string>*, N> items;
  for (std::size_t n = 0; n < N; ++n) items[n] = &store[columns[n]].items();
  return folder.replaceFileByLines(fileName, [&](LineWriter& out) {
    constexpr std::size_t kBlock = 64;
    // Kept from one rewrite to the next, like the writer's piece.
    thread_local std::vector<std::string_view> lines;
    lines.resize(kBlock * N);
    for (std::size_t first = 0; first < records; first += kBlock) {
      const std::size_t count = std::min(kBlock, records - first);
      for (std::size_t n = 0; n < N; ++n) {
        const std::vector<std::string>& column = *items[n];
        for (std::size_t j = 0; j < count; ++j) {
          const std::size_t k = first + j;
          if (k + kBlock < column.size()) PrefetchForSoon(&column[k + kBlock]);
          if (k < column.size()) {
            lines[j * N + n] = column[k];
            PrefetchForRead(column[k].data());  // a long line's text lies elsewhere
          } else {
            lines[j * N + n] = std::string_view();
          }
        }
      }
      out.lines(lines.data(), count * N);
    }
  });
}

constexpr std::array<L, kWrestlerRecordLines> WrestlerColumns() {
  std::array<L, kWrestlerRecordLines> columns{};
  for (std::size_t n = 0; n < kWrestlerRecordLines; ++n) columns[n] = WrestlerLine(n);
  return columns;
}

}  // namespace

WriteResult RewriteWrestlersFile(const SaveFolder& folder, const SavedGameStore& store) {
  return RewriteRecordsFile(folder, SaveFile::Wrestlers, store, WrestlerColumns(),
                            store.wrestlerCount());
}

WriteResult RewriteWinLossFile(const SaveFolder& folder, const SavedGameStore& store) {
  return RewriteRecordsFile(folder, SaveFile::WinLoss, store, kWinLossLists, store.winLossCount());
}

namespace {

struct FileWrite {
  StoreFile file;
  std::string_view name;
};

// Each file after those whose lines it may name: the wrestlers, win/loss and
// momentum files go last.
constexpr std::array<FileWrite, kStoreFileCount> kWriteOrder = {{
    {StoreFile::MainData, SaveFile::MainData},
    {StoreFile::Promotions, SaveFile::Promotions},
    {StoreFile::Championships, SaveFile::Championships},
    {StoreFile::TitleHistory, SaveFile::TitleHistory},
    {StoreFile::Wrestlers, SaveFile::Wrestlers},
    {StoreFile::WinLoss, SaveFile::WinLoss},
    {StoreFile::Momentum, SaveFile::Momentum},
}};

WriteResult RewriteStoreFile(const SaveFolder& folder, const SavedGameStore& store,
                             const FileWrite& file) {
  switch (file.file) {
    case StoreFile::Wrestlers: return RewriteWrestlersFile(folder, store);
    case StoreFile::WinLoss: return RewriteWinLossFile(folder, store);
    case StoreFile::MainData: return RewriteListFile(folder, file.name, store[L::MainData]);
    case StoreFile::Promotions: return RewriteListFile(folder, file.name, store[L::Promotions]);
    case StoreFile::Championships:
      return RewriteListFile(folder, file.name, store[L::Championships]);
    case StoreFile::TitleHistory: return RewriteListFile(folder, file.name, store[L::TitleHistory]);
    case StoreFile::Momentum: return RewriteListFile(folder, file.name, store[L::Momentum]);
  }
  return {};
}

}  // namespace

WriteResult SaveChanges(SavedGameStore& store, const SaveFolder& folder,
                        std::initializer_list<StoreFile> changed) {
  for (StoreFile file : changed) store.markUnsaved(file);
  for (const FileWrite& file : kWriteOrder) {
    if (!store.isUnsaved(file.file)) continue;
    if (WriteResult r = RewriteStoreFile(folder, store, file); !r) return r;
    store.markSaved(file.file);
  }
  return {};
}

}  // namespace vm
