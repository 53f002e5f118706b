#include "store/save_folder.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <system_error>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "store/save_layout.h"
#include "store/saved_game_store.h"

namespace vm {

namespace {

QString ToQString(const std::filesystem::path& p) {
  return QFile::decodeName(QByteArray(p.c_str()));
}

std::string FromQString(const QString& s) { return s.toStdString(); }

}  // namespace

std::string FileError::describe(std::string_view action) const {
  return std::string(action) + " \"" + fileName + "\" (" + path + "): " + reason;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  const std::size_t n = bytes.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    lines.emplace_back(bytes.substr(start, i - start));
    if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < n) lines.emplace_back(bytes.substr(start));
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

std::filesystem::path SaveFolderPath(const std::filesystem::path& gameFolder,
                                     std::string_view saveName) {
  return gameFolder / "Saved Games" / std::filesystem::path(std::string(saveName));
}

std::filesystem::path SaveFolder::filePath(std::string_view fileName) const {
  return folder_ / std::filesystem::path(std::string(fileName));
}

std::optional<FileError> SaveFolder::readFile(std::string_view fileName, std::string& bytes) const {
  const std::filesystem::path p = filePath(fileName);
  QFile file(ToQString(p));
  auto fail = [&](const QString& reason) {
    return FileError{std::string(fileName), p.string(), FromQString(reason)};
  };
  if (QFileInfo(file).isDir()) return fail(QStringLiteral("it is a folder, not a file"));
  if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString());
  const QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) return fail(file.errorString());
  bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
  return std::nullopt;
}

namespace {

// The one temporary name a file's rewrite uses, beside the file. Being fixed,
// a temporary left by a run that was stopped mid-write is truncated and
// renamed away by the next rewrite of the same file.
std::filesystem::path TemporaryPath(const std::filesystem::path& target) {
  return target.parent_path() / ("." + target.filename().string() + ".vaultmend-tmp");
}

// Pushes a file's written bytes out to the disk before it is renamed into place.
bool SyncToDisk(QFile& file) {
  if (!file.flush()) return false;
#if defined(Q_OS_WIN)
  return _commit(file.handle()) == 0;
#else
  return ::fsync(file.handle()) == 0;
#endif
}

// Makes the rename itself durable. Best effort: some file systems refuse to
// sync a folder, and the rename has happened either way.
void SyncFolder([[maybe_unused]] const std::filesystem::path& folder) {
#if !defined(Q_OS_WIN)
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#endif
}

std::string SystemReason(int code) { return std::error_code(code, std::generic_category()).message(); }

bool NoWriteBitSet(std::filesystem::perms mode) {
  using P = std::filesystem::perms;
  return (mode & (P::owner_write | P::group_write | P::others_write)) == P::none;
}

}  // namespace

WriteResult SaveFolder::replaceFile(std::string_view fileName, std::string_view bytes) const {
  namespace fs = std::filesystem;
  const fs::path p = filePath(fileName);
  auto fail = [&](const std::string& reason) {
    return WriteResult(FileError{std::string(fileName), p.string(), reason});
  };
  if (hook_) {
    if (auto reason = hook_(fileName)) return fail(*reason);
  }

  // A file reached through a link is replaced where it really lies, so the
  // link stays a link.
  std::error_code ec;
  fs::path target = p;
  if (fs::is_symlink(p, ec)) {
    const fs::path real = fs::canonical(p, ec);
    if (!ec) target = real;
  }
  const fs::file_status status = fs::status(target, ec);
  const bool exists = fs::exists(status);
  if (fs::is_directory(status)) return fail("it is a folder, not a file");
  // A file the player marked read-only is never replaced, even by a user whom
  // the permission bits do not bind.
  if (exists && NoWriteBitSet(status.permissions())) return fail("the file is read-only");
  if (exists && !QFileInfo(ToQString(target)).isWritable()) return fail("Permission denied");

  const fs::path temporary = TemporaryPath(target);
  fs::remove(temporary, ec);  // a stale one, whatever it became, is started afresh
  QFile file(ToQString(temporary));
  auto abandon = [&](const std::string& reason) {
    file.close();
    fs::remove(temporary, ec);
    return fail(reason);
  };
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
    return fail(FromQString(file.errorString()));
  }
  if (exists) fs::permissions(temporary, status.permissions(), ec);  // keep the file's own mode
  const qint64 size = static_cast<qint64>(bytes.size());
  qint64 written = 0;
  while (written < size) {
    const qint64 n = file.write(bytes.data() + written, size - written);
    if (n <= 0) return abandon(FromQString(file.errorString()));
    written += n;
  }
  if (!SyncToDisk(file)) return abandon(SystemReason(errno));
  file.close();
  if (file.error() != QFileDevice::NoError) return abandon(FromQString(file.errorString()));
  fs::rename(temporary, target, ec);
  if (ec) return abandon(ec.message());
  SyncFolder(target.parent_path());
  return {};
}

WriteResult RewriteListFile(const SaveFolder& folder, std::string_view fileName,
                            const StoreList& list) {
  return folder.replaceFile(fileName, JoinLines(list.items()));
}

namespace {

// Interleaves columns record by record: item k of every column, then k + 1.
template <std::size_t N>
std::string JoinRecords(const SavedGameStore& store, const std::array<L, N>& columns,
                        std::size_t records) {
  std::size_t size = 0;
  for (L column : columns) size += JoinedSize(store[column].items());
  std::string out;
  out.reserve(size + records * N * 2);
  for (std::size_t k = 0; k < records; ++k) {
    for (L column : columns) AppendLine(out, store[column].read(k));
  }
  return out;
}

constexpr std::array<L, kWrestlerRecordLines> WrestlerColumns() {
  std::array<L, kWrestlerRecordLines> columns{};
  for (std::size_t n = 0; n < kWrestlerRecordLines; ++n) columns[n] = WrestlerLine(n);
  return columns;
}

}  // namespace

WriteResult RewriteWrestlersFile(const SaveFolder& folder, const SavedGameStore& store) {
  return folder.replaceFile(SaveFile::Wrestlers,
                            JoinRecords(store, WrestlerColumns(), store.wrestlerCount()));
}

WriteResult RewriteWinLossFile(const SaveFolder& folder, const SavedGameStore& store) {
  return folder.replaceFile(SaveFile::WinLoss, JoinRecords(store, kWinLossLists, store.winLossCount()));
}

}  // namespace vm
