#include "model/store/file_stamp.h"

#include <QCryptographicHash>

#include <algorithm>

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
  return stamp;
}

FileStamp StampOf(std::string_view bytes, std::int64_t modified) {
  StampMaker maker;
  maker.add(bytes);
  return maker.finish(modified);
}

}  // namespace vm
