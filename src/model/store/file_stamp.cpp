#include "model/store/file_stamp.h"

#include <QCryptographicHash>

#include <algorithm>

#include "model/store/file_bytes.h"

namespace vm {

StampMaker::StampMaker() : hash_(std::make_unique<QCryptographicHash>(QCryptographicHash::Sha1)) {}

StampMaker::~StampMaker() = default;

void StampMaker::add(std::string_view piece) {
  hash_->addData(QByteArrayView(piece.data(), static_cast<qsizetype>(piece.size())));
  size_ += piece.size();
}

FileStamp StampMaker::finish(std::int64_t modified) {
  FileStamp stamp;
  stamp.size = size_;
  stamp.modified = modified;
  const QByteArrayView digest = hash_->resultView();
  std::copy_n(reinterpret_cast<const std::uint8_t*>(digest.data()),
              std::min<std::size_t>(stamp.hash.size(), static_cast<std::size_t>(digest.size())),
              stamp.hash.begin());
  stamp.linesSize = stamp.size;
  stamp.linesHash = stamp.hash;
  return stamp;
}

namespace {

// Whether every line of the bytes ends with CR LF, the last one included, as
// the program writes them.
bool EndsEveryLineWithCrLf(std::string_view bytes) {
  if (bytes.empty()) return true;
  if (bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\r\n") return false;
  const auto crs = std::count(bytes.begin(), bytes.end(), '\r');
  const auto lfs = std::count(bytes.begin(), bytes.end(), '\n');
  if (crs != lfs) return false;
  for (std::size_t at = bytes.find('\r'); at != std::string_view::npos; at = bytes.find('\r', at + 1)) {
    if (at + 1 == bytes.size() || bytes[at + 1] != '\n') return false;
  }
  return true;
}

}  // namespace

FileStamp StampOf(std::string_view bytes, std::int64_t modified) {
  StampMaker maker;
  maker.add(bytes);
  FileStamp stamp = maker.finish(modified);
  if (!EndsEveryLineWithCrLf(bytes)) {
    StampMaker lines;
    ForEachLine(bytes, [&](std::string_view line) {
      lines.add(line);
      lines.add("\r\n");
    });
    const FileStamp written = lines.finish();
    stamp.linesSize = written.size;
    stamp.linesHash = written.hash;
  }
  return stamp;
}

}  // namespace vm
