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
  return std::string(action) + " \"" + fileName + "\" (" + path + "): " + reason;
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

std::filesystem::path SaveFolderPath(const std::filesystem::path& gameFolder,
                                     std::string_view saveName) {
  return SavedGamesPath(gameFolder) / std::filesystem::path(std::string(saveName));
}

std::filesystem::path SaveFolder::filePath(std::string_view fileName) const {
  return folder_ / std::filesystem::path(std::string(fileName));
}

namespace {

// Reads a whole file into a buffer: resize(n) makes the buffer n bytes long,
// keeping what it holds, and gives its start. The file's size is asked for
// first, so that one read fills it; a file that grows meanwhile is read whole
// all the same. Gives the number of bytes read.
#if defined(Q_OS_WIN)
template <typename Resize>
std::optional<FileError> ReadWhole(const std::filesystem::path& p, std::string_view fileName,
                                   Resize resize, std::size_t& length) {
  QFile file(ToQString(p));
  auto fail = [&](const QString& reason) {
    return FileError{std::string(fileName), p.string(), FromQString(reason)};
  };
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    if (QFileInfo(file).isDir()) return fail(QStringLiteral("it is a folder, not a file"));
    return fail(file.errorString());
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
    // A file is read until its end or the amount asked for, so less is the end.
    if (n < wanted) break;
    capacity *= 2;
    data = resize(capacity);
  }
  return std::nullopt;
}
#else
// Plain system calls: a save is read on every load, and a large one is
// megabytes that the library's file layer would only pass through.
template <typename Resize>
std::optional<FileError> ReadWhole(const std::filesystem::path& p, std::string_view fileName,
                                   Resize resize, std::size_t& length) {
  auto fail = [&](std::string reason) {
    return FileError{std::string(fileName), p.string(), std::move(reason)};
  };
  // Not blocking: a pipe in a file's place is refused below, not waited on.
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fail(SystemReason(errno));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return fail(SystemReason(errno));
  if (S_ISDIR(info.st_mode)) return fail("it is a folder, not a file");
  if (!S_ISREG(info.st_mode)) return fail("it is not an ordinary file");
  // One byte more than the size, so that a single read reaches the end.
  std::size_t capacity = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)) + 1;
  char* data = resize(capacity);
  length = 0;
  for (;;) {
    const std::size_t wanted = capacity - length;
    const ssize_t n = ::read(fd, data + length, wanted);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(SystemReason(errno));
    }
    length += static_cast<std::size_t>(n);
    // A file is read until its end or the amount asked for, so less is the end.
    if (static_cast<std::size_t>(n) < wanted) break;
    capacity *= 2;
    data = resize(capacity);
  }
  return std::nullopt;
}
#endif

}  // namespace

std::optional<FileError> SaveFolder::readFile(std::string_view fileName, std::string& bytes) const {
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

void LineWriter::flush() {
  if (used_ > 0 && !failed_) failed_ = !put_(std::string_view(piece_.get(), used_));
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
// are mostly not in the processor's caches.
template <std::size_t N>
WriteResult RewriteRecordsFile(const SaveFolder& folder, std::string_view fileName,
                               const SavedGameStore& store, const std::array<L, N>& columns,
                               std::size_t records) {
  std::array<const std::vector<std::string>*, N> items;
  for (std::size_t n = 0; n < N; ++n) items[n] = &store[columns[n]].items();
  return folder.replaceFileByLines(fileName, [&](LineWriter& out) {
    constexpr std::size_t kBlock = 64;
    std::vector<std::string_view> lines(kBlock * N);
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

}  // namespace vm
