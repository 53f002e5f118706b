#include "store/save_folder.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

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

WriteResult SaveFolder::replaceFile(std::string_view fileName, std::string_view bytes) const {
  const std::filesystem::path p = filePath(fileName);
  auto fail = [&](const std::string& reason) {
    return WriteResult(FileError{std::string(fileName), p.string(), reason});
  };
  if (hook_) {
    if (auto reason = hook_(fileName)) return fail(*reason);
  }
  QSaveFile file(ToQString(p));
  if (!file.open(QIODevice::WriteOnly)) return fail(FromQString(file.errorString()));
  const qint64 size = static_cast<qint64>(bytes.size());
  if (file.write(bytes.data(), size) != size) {
    const std::string reason = FromQString(file.errorString());
    file.cancelWriting();
    return fail(reason);
  }
  if (!file.commit()) return fail(FromQString(file.errorString()));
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
