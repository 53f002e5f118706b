/*
 * Helpers over FindPlayerPromotionRecord's record start lines, where a figure sits at start plus a
 * fixed offset. Reads use the last start, and writes go to every start.
 */
#include "model/home/player_records.h"

#include <vector>

namespace vm {

std::optional<std::size_t> LastPlayerRecord(const SavedGameStore& store) {
  const std::vector<std::size_t> records = FindPlayerPromotionRecord(store);
  if (records.empty()) return std::nullopt;
  return records.back();
}

std::string LastPlayerRecordLine(const SavedGameStore& store, std::size_t offset) {
  const std::optional<std::size_t> record = LastPlayerRecord(store);
  return record ? store[L::Promotions].read(*record + offset) : std::string();
}

bool SetPlayerRecordLines(SavedGameStore& store, std::size_t offset, std::string_view value) {
  const std::vector<std::size_t> records = FindPlayerPromotionRecord(store);
  for (std::size_t start : records) store[L::Promotions].set(start + offset, std::string(value));
  // False means no line was written at all.
  return !records.empty();
}

}  // namespace vm
