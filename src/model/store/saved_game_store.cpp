#include "model/store/saved_game_store.h"

#include "model/store/save_layout.h"

namespace vm {

namespace {
const std::string kEmpty;
}

void StoreList::removeAt(std::size_t index) {
  if (index < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

void StoreList::set(std::size_t index, std::string item) {
  if (index >= items_.size()) items_.resize(index + 1);
  items_[index] = std::move(item);
}

const std::string& StoreList::read(std::size_t index) const {
  return index < items_.size() ? items_[index] : kEmpty;
}

void SavedGameStore::holdFile(StoreFile file, std::shared_ptr<const FileBytes> bytes) {
  held_[static_cast<std::size_t>(file)] = std::move(bytes);
}

namespace {

// The lists each file's lines go to: line n of a record to list n.
struct FileLists {
  std::size_t first;  // the list of a record's line 0; the others follow it
  std::size_t count;  // lines per record
};
constexpr std::array<FileLists, kStoreFileCount> kFileLists = {{
    {ListIndex(L::NormalName), kWrestlerRecordLines},
    {ListIndex(L::MainData), 1},
    {ListIndex(L::Promotions), 1},
    {ListIndex(L::Championships), 1},
    {ListIndex(L::TitleHistory), 1},
    {ListIndex(L::WLNames), kWinLossRecordLines},
    {ListIndex(L::Momentum), 1},
}};

}  // namespace

void SavedGameStore::deal(std::size_t file) const {
  const std::shared_ptr<const FileBytes> bytes = std::move(held_[file]);  // leaves it empty
  // Plain copies, not a structured binding: the lambda below captures them.
  const std::size_t first = kFileLists[file].first;
  const std::size_t count = kFileLists[file].count;
  const std::string_view text = bytes->view();
  const std::size_t records = (CountLines(text) + count - 1) / count;
  for (std::size_t n = 0; n < count; ++n) {
    lists_[first + n].clear();
    lists_[first + n].reserve(records);
  }
  std::size_t n = 0;
  ForEachLine(text, [&](std::string_view line) {
    lists_[first + n].appendText(line);
    if (++n == count) n = 0;
  });
}

void SavedGameStore::dealAll() const {
  for (std::size_t file = 0; file < kStoreFileCount; ++file) {
    if (held_[file]) deal(file);
  }
}

bool SavedGameStore::operator==(const SavedGameStore& other) const {
  dealAll();
  other.dealAll();
  return lists_ == other.lists_;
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
  for (std::size_t i = 0; i < promotions.length(); i += PromotionLine::RecordLines) {
    if (promotions.read(i) == player) starts.push_back(i);
  }
  return starts;
}

}  // namespace vm
