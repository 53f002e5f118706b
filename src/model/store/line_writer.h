// Writing the store's lines as a file's bytes: each line ended by CR LF,
// handed on in pieces.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/store/save_folder.h"
#include "model/store/saved_game_store.h"

namespace vm {

// The lines of a file being written, each followed by CR LF. They are
// gathered into pieces and handed on piece by piece, so that a large file is
// never built whole in memory.
class LineWriter {
 public:
  // The size of the pieces handed on.
  static constexpr std::size_t kPiece = 1024 * 1024;

  explicit LineWriter(const PutPiece& put);
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

  void line(std::string_view text);
  // Hands on what has been gathered. After a piece could not be written the
  // rest is dropped, since the file will not be replaced.
  void flush();

 private:
  void put(std::string_view piece);

  // Grown as the lines need, up to kPiece: a small file takes little room.
  std::string piece_;
  std::size_t used_ = 0;
  const PutPiece& put_;
  bool failed_ = false;
};

// Replaces a file by one store list, one item per line.
WriteResult RewriteListFile(const SaveFolder& folder, std::string_view fileName,
                            const StoreList& list);

// "wrestlers.bv1" from the 32 wrestler columns, 32 lines per wrestler.
WriteResult RewriteWrestlersFile(const SaveFolder& folder, const SavedGameStore& store);

// "winloss.bv1" from the four win/loss columns, 4 lines per entry.
WriteResult RewriteWinLossFile(const SaveFolder& folder, const SavedGameStore& store);

// The lines of one of the save's files as the store holds them.
void WriteStoreFile(const SavedGameStore& store, StoreFile file, LineWriter& out);

}  // namespace vm
