// What the program knows of a file as it last read or wrote it: enough to
// tell whether the file on disk is still that file, and whether new bytes for
// it are the ones it already holds.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

class QCryptographicHash;

namespace vm {

struct FileStamp {
  std::uint64_t size = 0;
  // The modification time the file system gave, in nanoseconds since the
  // epoch (0 where there is none, as in a folder kept in memory). It is kept
  // for the record only: a rewrite of the same size within the file
  // system's time granularity leaves it as it was, so the bytes decide.
  std::int64_t modified = 0;
  std::array<std::uint8_t, 20> hash{};  // SHA-1 of the bytes
  // The size and SHA-1 of the same lines as the program writes them, each
  // ended by CR LF: the bytes themselves, unless the file ends its lines
  // otherwise.
  std::uint64_t linesSize = 0;
  std::array<std::uint8_t, 20> linesHash{};

  // The same bytes, whenever the file was written.
  bool sameBytes(const FileStamp& other) const { return size == other.size && hash == other.hash; }
  // Bytes written by the program that hold the same lines as these.
  bool sameLines(const FileStamp& written) const {
    return linesSize == written.size && linesHash == written.hash;
  }
};

// The stamp of bytes handed over piece by piece.
class StampMaker {
 public:
  StampMaker();
  ~StampMaker();
  StampMaker(const StampMaker&) = delete;
  StampMaker& operator=(const StampMaker&) = delete;

  void add(std::string_view piece);
  FileStamp finish(std::int64_t modified = 0);

 private:
  std::unique_ptr<QCryptographicHash> hash_;
  std::uint64_t size_ = 0;
};

// The stamp of a file's whole bytes: of bytes the program wrote, or of a
// file as it was read, whose lines may end otherwise.
FileStamp StampOf(std::string_view bytes, std::int64_t modified = 0);

}  // namespace vm
