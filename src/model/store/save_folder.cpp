#include "model/store/save_folder.h"

#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <chrono>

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

void SaveFolder::setWriteHook(WriteHook hook) {
  if (!hook) {
    hook_ = nullptr;
    return;
  }
  hook_ = [hook = std::move(hook)](Step step, std::string_view fileName) -> std::optional<std::string> {
    if (step != Step::Write) return std::nullopt;
    return hook(fileName);
  };
}

std::optional<FileError> SaveFolder::hookRefusal(Step step, std::string_view fileName) const {
  if (!hook_) return std::nullopt;
  if (auto reason = hook_(step, fileName)) {
    return FileError{std::string(fileName), filePath(fileName).string(), *reason};
  }
  return std::nullopt;
}

SaveFolder::Prepared::Prepared(const SaveFolder& folder, std::string fileName)
    : folder_(&folder), fileName_(std::move(fileName)) {}

SaveFolder::Prepared::Prepared(Prepared&&) noexcept = default;

SaveFolder::Prepared::~Prepared() = default;

WriteResult SaveFolder::prepareFile(std::string_view fileName,
                                    const std::function<void(const PutPiece&)>& produce,
                                    std::optional<Prepared>& prepared) const {
  if (auto refusal = hookRefusal(Step::Write, fileName)) return *refusal;
  Prepared ready(*this, std::string(fileName));
  if (memory_) {
    produce([&](std::string_view piece) {
      ready.bytes_.append(piece);
      return true;
    });
  } else {
    std::optional<PreparedReplacement> replacement;
    if (WriteResult r = PrepareReplacement(filePath(fileName), fileName, produce, replacement); !r) {
      return r;
    }
    ready.disk_ = std::make_unique<PreparedReplacement>(std::move(*replacement));
  }
  prepared.emplace(std::move(ready));
  return {};
}

WriteResult SaveFolder::Prepared::putInPlace() {
  if (auto refusal = folder_->hookRefusal(Step::PutInPlace, fileName_)) {
    disk_.reset();  // the temporary goes
    return *refusal;
  }
  if (disk_) return disk_->putInPlace();
  (*folder_->memory_)[fileName_] = std::move(bytes_);
  return {};
}

WriteResult SaveFolder::replaceFile(std::string_view fileName, std::string_view bytes) const {
  return replaceFileWith(fileName, [&](const PutPiece& put) { put(bytes); });
}

WriteResult SaveFolder::replaceFileWith(std::string_view fileName,
                                        const std::function<void(const PutPiece&)>& produce) const {
  std::optional<Prepared> prepared;
  if (WriteResult r = prepareFile(fileName, produce, prepared); !r) return r;
  return prepared->putInPlace();
}

WriteResult SaveFolder::putBack(std::string_view fileName, std::string_view bytes) const {
  if (auto refusal = hookRefusal(Step::PutBack, fileName)) return *refusal;
  const auto produce = [&](const PutPiece& put) { put(bytes); };
  if (memory_) {
    (*memory_)[std::string(fileName)] = std::string(bytes);
    return {};
  }
  return ReplaceFileAtomically(filePath(fileName), fileName, produce);
}

bool SaveFolder::holds(std::string_view fileName) const {
  if (memory_) return memory_->find(fileName) != memory_->end();
  std::error_code error;
  return std::filesystem::symlink_status(filePath(fileName), error).type() !=
         std::filesystem::file_type::not_found;
}

std::int64_t SaveFolder::modifiedTime(std::string_view fileName) const {
  if (memory_) return 0;
  std::error_code error;
  const auto time = std::filesystem::last_write_time(filePath(fileName), error);
  if (error) return 0;
  return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

bool WriteResult::leftAsItWas() const {
  for (const FileError& error : errors_) {
    if (error.kind == FileError::Kind::NotPutBack) return false;
  }
  return true;
}

}  // namespace vm
