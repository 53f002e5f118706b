#include "model/store/file_stamp.h"

#include <QHash>

#include <algorithm>

#include "model/store/file_bytes.h"

namespace vm {

namespace {

// The fingerprint is two 64-bit hashes of the same bytes, each started from a
// value of its own (digits of pi), so that together they are 128 bits wide.
constexpr FileStamp::Fingerprint kSeeds = {0x243f6a8885a308d3ull, 0x13198a2e03707344ull};

}  // namespace

StampMaker::StampMaker() : lanes_(kSeeds) {}

void StampMaker::addBlock(const char* bytes, std::size_t size) {
  for (std::uint64_t& lane : lanes_) lane = qHashBits(bytes, size, static_cast<std::size_t>(lane));
}

void StampMaker::add(std::string_view piece) {
  size_ += piece.size();
  while (!piece.empty()) {
    if (used_ == 0 && piece.size() >= kBlock) {  // whole blocks straight from the piece
      addBlock(piece.data(), kBlock);
      piece.remove_prefix(kBlock);
      continue;
    }
    const std::size_t take = std::min(kBlock - used_, piece.size());
    if (used_ + take > block_.size()) block_.resize(std::min(kBlock, std::max(2 * block_.size(), used_ + take)));
    std::copy_n(piece.data(), take, block_.data() + used_);
    used_ += take;
    piece.remove_prefix(take);
    if (used_ == kBlock) {
      addBlock(block_.data(), kBlock);
      used_ = 0;
    }
  }
}

FileStamp StampMaker::finish(std::int64_t modified) {
  // The last, part-filled block, then the size: bytes that end in a block of
  // their own differ from those that do not.
  addBlock(block_.data(), used_);
  const std::uint64_t size = size_;
  addBlock(reinterpret_cast<const char*>(&size), sizeof size);
  FileStamp stamp;
  stamp.size = size_;
  stamp.modified = modified;
  stamp.hash = lanes_;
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
  // As many CRs as LFs, and as many CR LF pairs: then every CR is followed by
  // a LF and every LF follows a CR. Counted without a branch a byte.
  std::size_t crs = 0;
  std::size_t lfs = 0;
  std::size_t pairs = 0;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
    crs += b[i] == '\r';
    lfs += b[i] == '\n';
    pairs += (b[i] == '\r') & (b[i + 1] == '\n');
  }
  return crs == lfs + 1 && crs == pairs;  // lfs leaves out the last byte, a LF
}

}  // namespace

FileStamp StampOf(std::string_view bytes, std::int64_t modified) {
  StampMaker maker;
  maker.add(bytes);
  return maker.finish(modified);
}

FileStamp StampOfRead(std::string_view bytes, std::int64_t modified) {
  FileStamp stamp = StampOf(bytes, modified);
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
