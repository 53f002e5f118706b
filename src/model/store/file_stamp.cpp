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
  if (bytes.back() != '\n') return false;
  // Every LF follows a CR, and there are as many CRs as LFs: then every CR
  // is followed by a LF as well.
  std::size_t crs = 0;
  std::size_t lfs = 0;
  char before = '\0';
  for (const char c : bytes) {
    if (c == '\r') {
      ++crs;
    } else if (c == '\n') {
      if (before != '\r') return false;
      ++lfs;
    }
    before = c;
  }
  return crs == lfs;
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
