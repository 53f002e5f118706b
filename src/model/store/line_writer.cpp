/*
 * Writes store lists as CR LF lines into a file being replaced. RewriteByLines hands
 * replaceFileWith a producer that wraps its PutPiece in a LineWriter, runs the caller's writer,
 * then flushes. LineWriter gathers lines into a buffer of at most kPiece bytes and passes each
 * full buffer on. Once a put has failed, it sends nothing more.
 */
#include "model/store/line_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <optional>

#include "model/store/save_layout.h"

namespace vm {

LineWriter::LineWriter(const PutPiece& put) : put_(put) {}

void LineWriter::put(std::string_view piece) {
  // After the first false from put_, failed_ stays true and every later piece is dropped unsent.
  if (!failed_) failed_ = !put_(piece);
}

void LineWriter::line(std::string_view text) {
  // The gathered piece is flushed before a line would overflow it. For example, with used_ =
  // kPiece − 10, a 20-byte line needs 22 bytes, so the buffer is flushed first.
  if (used_ + text.size() + 2 > kPiece) flush();
  // used_ is now 0, so an oversized line goes straight through as two puts and is never copied.
  if (text.size() + 2 > kPiece) {  // a line longer than a piece goes on its own
    put(text);
    put("\r\n");
    return;
  }
  if (used_ + text.size() + 2 > piece_.size()) {
    // The buffer doubles up to kPiece. For example, an empty buffer and a 10-byte line give 12
    // bytes; a second 10-byte line needs 24, so max(24, 24) = 24.
    piece_.resize(std::min(kPiece, std::max(2 * piece_.size(), used_ + text.size() + 2)));
  }
  char* const at = piece_.data() + used_;
  std::memcpy(at, text.data(), text.size());
  at[text.size()] = '\r';
  at[text.size() + 1] = '\n';
  used_ += text.size() + 2;
}

void LineWriter::flush() {
  if (used_ > 0) put(std::string_view(piece_.data(), used_));
  used_ = 0;
}

namespace {

WriteResult RewriteByLines(const SaveFolder& folder, std::string_view fileName,
                           const std::function<void(LineWriter&)>& writeLines) {
  return folder.replaceFileWith(fileName, [&](const PutPiece& put) {
    LineWriter out(put);
    writeLines(out);
    // Without this final flush, the lines still gathered would never reach the file.
    out.flush();
  });
}

void WriteList(const StoreList& list, LineWriter& out) {
  for (const std::string& item : list.items()) out.line(item);
}

// Interleaves columns record by record: item k of every column, then k + 1;
// a column cut short gives empty lines.
template <std::size_t N>
void WriteRecords(const SavedGameStore& store, const std::array<L, N>& columns,
                  std::size_t records, LineWriter& out) {
  std::array<const StoreList*, N> lists;
  for (std::size_t n = 0; n < N; ++n) lists[n] = &store[columns[n]];
  for (std::size_t k = 0; k < records; ++k) {
    for (const StoreList* list : lists) out.line(list->read(k));
  }
}

constexpr std::array<L, kWrestlerRecordLines> WrestlerColumns() {
  std::array<L, kWrestlerRecordLines> columns{};
  for (std::size_t n = 0; n < kWrestlerRecordLines; ++n) columns[n] = WrestlerLine(n);
  return columns;
}

}  // namespace

void WriteStoreFile(const SavedGameStore& store, StoreFile file, LineWriter& out) {
  switch (file) {
    case StoreFile::Wrestlers:
      // wrestlerCount records are written, each of kWrestlerRecordLines lines, one from each
      // column.
      return WriteRecords(store, WrestlerColumns(), store.wrestlerCount(), out);
    case StoreFile::WinLoss: return WriteRecords(store, kWinLossLists, store.winLossCount(), out);
    case StoreFile::MainData: return WriteList(store[L::MainData], out);
    case StoreFile::Promotions: return WriteList(store[L::Promotions], out);
    case StoreFile::Championships: return WriteList(store[L::Championships], out);
    case StoreFile::TitleHistory: return WriteList(store[L::TitleHistory], out);
    case StoreFile::Momentum: return WriteList(store[L::Momentum], out);
  }
}

WriteResult RewriteListFile(const SaveFolder& folder, std::string_view fileName,
                            const StoreList& list) {
  return RewriteByLines(folder, fileName, [&](LineWriter& out) { WriteList(list, out); });
}

WriteResult RewriteWrestlersFile(const SaveFolder& folder, const SavedGameStore& store) {
  return RewriteByLines(folder, SaveFile::Wrestlers,
                        [&](LineWriter& out) { WriteStoreFile(store, StoreFile::Wrestlers, out); });
}

WriteResult RewriteWinLossFile(const SaveFolder& folder, const SavedGameStore& store) {
  return RewriteByLines(folder, SaveFile::WinLoss,
                        [&](LineWriter& out) { WriteStoreFile(store, StoreFile::WinLoss, out); });
}

}  // namespace vm
