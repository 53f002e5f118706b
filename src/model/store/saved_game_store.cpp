#include "model/store/saved_game_store.h"

#include "model/store/save_layout.h"

namespace vm {

namespace {
const std::string kEmpty;
}

// What the lists were before each change since the first open StoreChange
// began, in order, so that the changes can be taken back last first.
class StoreJournal {
 public:
  enum class Kind {
    Set,       // item `index` held `old`
    Extended,  // the list held `index` items before a set past its end
    Removed,   // item `index`, holding `old`, was taken out
    Appended,  // an item was added at the end
    Replaced,  // the whole list held `oldItems`
  };
  struct Entry {
    StoreList* list;
    Kind kind;
    std::size_t index = 0;
    std::string old;
    std::vector<std::string> oldItems;
  };

  void note(StoreList* list, Kind kind, std::size_t index = 0, std::string old = {},
            std::vector<std::string> oldItems = {}) {
    entries_.push_back(Entry{list, kind, index, std::move(old), std::move(oldItems)});
  }
  std::size_t size() const { return entries_.size(); }

  // Takes back every change noted after the first `mark`.
  void undoTo(std::size_t mark) {
    while (entries_.size() > mark) {
      Entry& e = entries_.back();
      std::vector<std::string>& items = e.list->items_;
      switch (e.kind) {
        case Kind::Set: items[e.index] = std::move(e.old); break;
        case Kind::Extended: items.resize(e.index); break;
        case Kind::Removed:
          items.insert(items.begin() + static_cast<std::ptrdiff_t>(e.index), std::move(e.old));
          break;
        case Kind::Appended: items.pop_back(); break;
        case Kind::Replaced: items = std::move(e.oldItems); break;
      }
      entries_.pop_back();
    }
  }

  std::size_t openChanges = 0;

 private:
  std::vector<Entry> entries_;
};

StoreList& StoreList::operator=(const StoreList& other) {
  if (this == &other) return *this;
  if (journal_) journal_->note(this, StoreJournal::Kind::Replaced, 0, {}, std::move(items_));
  items_ = other.items_;
  return *this;
}

StoreList& StoreList::operator=(StoreList&& other) noexcept {
  if (this == &other) return *this;
  if (journal_) journal_->note(this, StoreJournal::Kind::Replaced, 0, {}, std::move(items_));
  items_ = std::move(other.items_);
  return *this;
}

void StoreList::appendText(std::string_view text) {
  items_.emplace_back(text);
  if (journal_) journal_->note(this, StoreJournal::Kind::Appended);
}

void StoreList::append(std::string item) {
  items_.push_back(std::move(item));
  if (journal_) journal_->note(this, StoreJournal::Kind::Appended);
}

void StoreList::clear() {
  if (journal_) {
    journal_->note(this, StoreJournal::Kind::Replaced, 0, {}, std::move(items_));
  }
  items_.clear();
}

void StoreList::removeAt(std::size_t index) {
  if (index >= items_.size()) return;
  const auto at = items_.begin() + static_cast<std::ptrdiff_t>(index);
  if (journal_) journal_->note(this, StoreJournal::Kind::Removed, index, std::move(*at));
  items_.erase(at);
}

void StoreList::set(std::size_t index, std::string item) {
  if (index >= items_.size()) {
    if (journal_) journal_->note(this, StoreJournal::Kind::Extended, items_.size());
    items_.resize(index + 1);
  } else if (journal_) {
    journal_->note(this, StoreJournal::Kind::Set, index, std::move(items_[index]));
  }
  items_[index] = std::move(item);
}

const std::string& StoreList::read(std::size_t index) const {
  return index < items_.size() ? items_[index] : kEmpty;
}

SavedGameStore::SavedGameStore() = default;

SavedGameStore::~SavedGameStore() = default;

SavedGameStore::SavedGameStore(const SavedGameStore& other)
    : lists_(other.lists_), held_(other.held_), stamps_(other.stamps_) {}

SavedGameStore::SavedGameStore(SavedGameStore&& other) noexcept
    : lists_(std::move(other.lists_)), held_(std::move(other.held_)),
      stamps_(std::move(other.stamps_)) {}

SavedGameStore& SavedGameStore::operator=(const SavedGameStore& other) {
  if (this != &other) *this = SavedGameStore(other);
  return *this;
}

SavedGameStore& SavedGameStore::operator=(SavedGameStore&& other) noexcept {
  if (this == &other) return *this;
  // The lists are taken whole: a change open on this store cannot be taken
  // back into another save's lines, so it ends here.
  for (StoreList& list : lists_) list.journal_ = nullptr;
  journal_.reset();
  for (std::size_t n = 0; n < kStoreListCount; ++n) lists_[n].items_ = std::move(other.lists_[n].items_);
  held_ = std::move(other.held_);
  stamps_ = std::move(other.stamps_);
  return *this;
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
  // Filled in place of the lists' items, not through the lists: the lines
  // are what the file holds, no change to record.
  for (std::size_t n = 0; n < count; ++n) {
    lists_[first + n].items_.clear();
    lists_[first + n].items_.reserve(records);
  }
  std::size_t n = 0;
  ForEachLine(text, [&](std::string_view line) {
    lists_[first + n].items_.emplace_back(line);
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

StoreChange::StoreChange(SavedGameStore& store) : store_(store) {
  if (!store_.journal_) {
    store_.journal_ = std::make_unique<StoreJournal>();
    for (StoreList& list : store_.lists_) list.journal_ = store_.journal_.get();
  }
  journal_ = store_.journal_.get();
  mark_ = journal_->size();
  ++store_.journal_->openChanges;
}

StoreChange::~StoreChange() {
  if (open_) undo();
}

void StoreChange::keep() {
  if (!open_) return;
  open_ = false;
  // A store given another save's lines meanwhile has nothing of this change.
  if (store_.journal_.get() != journal_) return;
  if (--store_.journal_->openChanges == 0) {
    for (StoreList& list : store_.lists_) list.journal_ = nullptr;
    store_.journal_.reset();
  }
}

void StoreChange::undo() {
  if (!open_) return;
  if (store_.journal_.get() == journal_) store_.journal_->undoTo(mark_);
  keep();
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
