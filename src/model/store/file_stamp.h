// What the program knows of a file as it last read or wrote it: enough to
// tell whether the file on disk is still that file, and whether new bytes for
// it are the ones it already holds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vm {

struct FileStamp {
  std::uint64_t size = 0;
  // The modification time the file system gave, in nanoseconds since the
  // epoch (0 where there is none, as in a folder kept in memory). It is kept
  // for the record only: a rewrite of the same size within the file
  // system's time granularity leaves it as it was, so the bytes decide.
  std::int64_t modified = 0;
  // A 128-bit fingerprint of the bytes. It tells a file that changed from
  // the one remembered, by any change to any byte, with a chance of 2^-64 at
  // most to miss one; it is no cryptographic hash, as nobody forges a save to
  // look unchanged to the program that edits it.
  using Fingerprint = std::array<std::uint64_t, 2>;
  Fingerprint hash{};
  // The size and fingerprint of the same lines as the program writes them,
  // each ended by CR LF: the bytes themselves, unless the file ends its lines
  // otherwise.
  std::uint64_t linesSize = 0;
  Fingerprint linesHash{};

  // The same bytes, whenever the file was written.
  bool sameBytes(const FileStamp& other) const { return size == other.size && hash == other.hash; }
  // Bytes written by the program that hold the same lines as these.
  bool sameLines(const FileStamp& written) const {
    return linesSize == written.size && linesHash == written.hash;
  }
};

// The stamp of bytes handed over piece by piece, however they are cut into
// pieces.
class StampMaker {
 public:
  StampMaker();
  StampMaker(const StampMaker&) = delete;
  StampMaker& operator=(const StampMaker&) = delete;

  void add(std::string_view piece);
  FileStamp finish(std::int64_t modified = 0);

 private:
  // The bytes are hashed in blocks of this size, each block's hash the
  // starting value of the next block's.
  static constexpr std::size_t kBlock = 64 * 1024;
  void addBlock(const char* bytes, std::size_t size);

  std::string block_;  // grown as the bytes need, up to kBlock
  std::size_t used_ = 0;
  FileStamp::Fingerprint lanes_;
  std::uint64_t size_ = 0;
};

// The stamp of bytes the program wrote (whose lines end in CR LF), or of
// bytes only to be compared with another stamp's.
FileStamp StampOf(std::string_view bytes, std::int64_t modified = 0);

// The stamp of a file as it was read, whose lines may end otherwise: with the
// fingerprint of the same lines as the program writes them.
FileStamp StampOfRead(std::string_view bytes, std::int64_t modified = 0);

}  // namespace vm
