/*
 * Keeps the save as lists of text items. Reading past a list's end gives empty text, and setting
 * past its end grows the list. Removals take the same index from every column of a record, so the
 * columns stay aligned. Name lookups return the first exact match.
 */
#include "store/saved_game_store.h"

#include "store/save_layout.h"

namespace vm {

namespace {
// Lets read return a reference even when the index lies beyond the list.
const std::string kEmpty;
}

void StoreList::removeAt(std::size_t index) {
  // An index past the end is ignored.
  if (index < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

void StoreList::set(std::size_t index, std::string item) {
  // Setting past the end pads with empty items: set(5, "x") on a 3-item list leaves 6 items.
  if (index >= items_.size()) items_.resize(index + 1);
  items_[index] = std::move(item);
}

const std::string& StoreList::read(std::size_t index) const {
  return index < items_.size() ? items_[index] : kEmpty;
}

void SavedGameStore::removeWrestlerAt(std::size_t k) {
  for (std::size_t n = 0; n < kWrestlerRecordLines; ++n) (*this)[WrestlerLine(n)].removeAt(k);
}

void SavedGameStore::removeWinLossAt(std::size_t j) {
  for (L list : kWinLossLists) (*this)[list].removeAt(j);
  (*this)[L::Momentum].removeAt(j);
}

namespace {

std::optional<std::size_t> FindFirst(const StoreList& list, std::string_view name) {
  const auto& items = list.items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i] == name) return i;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::size_t> FindWrestlerIndex(const SavedGameStore& store, std::string_view name) {
  return FindFirst(store[L::NormalName], name);
}

std::optional<std::size_t> FindWinLossIndex(const SavedGameStore& store, std::string_view name) {
  return FindFirst(store[L::WLNames], name);
}

std::vector<std::size_t> FindPlayerPromotionRecord(const SavedGameStore& store) {
  std::vector<std::size_t> starts;
  const StoreList& promotions = store[L::Promotions];
  const std::string& player = store[L::MainData].read(MainDataLine::PlayerPromotionName);
  // Steps one promotion record at a time and compares each record's first line with the player's
  // promotion name. Every match is returned, so the result may be empty or hold several starts.
  for (std::size_t i = 0; i < promotions.length(); i += PromotionLine::RecordLines) {
    if (promotions.read(i) == player) starts.push_back(i);
  }
  return starts;
}

}  // namespace vm
