// The loaded save: 41 named lists of lines, held as the bytes that were read.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/store/file_bytes.h"
#include "model/store/file_stamp.h"

namespace vm {

class StoreJournal;

// One list of the store. Reading past the end gives "".
class StoreList {
 public:
  StoreList() = default;
  explicit StoreList(std::vector<std::string> items) : items_(std::move(items)) {}
  // A copy holds the same items and records nothing: recording belongs to
  // the store whose list it is.
  StoreList(const StoreList& other) : items_(other.items_) {}
  StoreList(StoreList&& other) noexcept : items_(std::move(other.items_)) {}
  StoreList& operator=(const StoreList& other);
  StoreList& operator=(StoreList&& other) noexcept;

  void append(std::string item);
  // The same, the item made in its place from the text.
  void appendText(std::string_view text);
  void removeAt(std::size_t index);
  // Setting an item past the end first extends the list with empty items, so
  // a figure stored into a record that the file cut short is kept, not lost.
  void set(std::size_t index, std::string item);
  const std::string& read(std::size_t index) const;
  std::size_t length() const { return items_.size(); }
  void clear();
  void reserve(std::size_t n) { items_.reserve(n); }

  const std::vector<std::string>& items() const { return items_; }
  bool operator==(const StoreList& other) const { return items_ == other.items_; }

 private:
  friend class SavedGameStore;
  friend class StoreChange;
  friend class StoreJournal;

  std::vector<std::string> items_;
  // While the store records a change, every change here is noted in it.
  StoreJournal* journal_ = nullptr;
};

// The 41 lists in the order the loader fills them. The first 32 are the
// wrestler columns: line n of every 32-line wrestler record.
enum class L : std::size_t {
  NormalName, ShortName, ProfilePicName, Promotion, Brand, Gender, DrawValue,
  Ability, Desc, Expires, Wages, IndieBookings, Codeline, RegProms, Role, Disp,
  Finisher, FinisherType, TagTeam, Stable, Injury, Status, Cond, Valet,
  RingStyle, Morale, Retire, MicSkills, Hardcore, WeightClass, Charisma,
  LongName,
  MainData, Promotions, Championships, TitleHistory,
  WLNames, WLGenders, WLWins, WLLosses,
  Momentum,
};

inline constexpr std::size_t kStoreListCount = 41;
inline constexpr std::size_t kWrestlerRecordLines = 32;
inline constexpr std::size_t kWinLossRecordLines = 4;

constexpr std::size_t ListIndex(L list) { return static_cast<std::size_t>(list); }

// The wrestler column holding line n (0-based) of a wrestler record.
constexpr L WrestlerLine(std::size_t n) { return static_cast<L>(n); }

// The four win/loss columns, line n (0-based) of a win/loss record.
inline constexpr std::array<L, kWinLossRecordLines> kWinLossLists = {
    L::WLNames, L::WLGenders, L::WLWins, L::WLLosses};

// The save's seven files, by the lists their lines are dealt to.
enum class StoreFile : std::size_t {
  Wrestlers, MainData, Promotions, Championships, TitleHistory, WinLoss, Momentum,
};
inline constexpr std::size_t kStoreFileCount = 7;

class SavedGameStore {
 public:
  SavedGameStore();
  ~SavedGameStore();
  // A copy or a move holds the same lines and stamps; a change being
  // recorded stays with the store it was begun on.
  SavedGameStore(const SavedGameStore& other);
  SavedGameStore(SavedGameStore&& other) noexcept;
  SavedGameStore& operator=(const SavedGameStore& other);
  SavedGameStore& operator=(SavedGameStore&& other) noexcept;

  StoreList& operator[](L list) {
    dealIfHeld(list);
    return lists_[ListIndex(list)];
  }
  const StoreList& operator[](L list) const {
    dealIfHeld(list);
    return lists_[ListIndex(list)];
  }

  // Takes a file's bytes as read in place of its lists' items. They are taken
  // apart into lines, and the lines dealt out to the lists, when one of the
  // file's lists is first used: a load reads the files, and no list is taken
  // apart before something needs it.
  void holdFile(StoreFile file, std::shared_ptr<const FileBytes> bytes);

  std::size_t wrestlerCount() const { return (*this)[L::NormalName].length(); }
  std::size_t winLossCount() const { return (*this)[L::WLNames].length(); }

  // Removes wrestler k from all 32 wrestler columns.
  void removeWrestlerAt(std::size_t k);
  // Removes win/loss entry j from the four win/loss columns and, where it
  // exists, its momentum line.
  void removeWinLossAt(std::size_t j);

  // Each file as the program last read or wrote it; none for a file this
  // store was never loaded from or saved to.
  const std::optional<FileStamp>& stamp(StoreFile file) const {
    return stamps_[static_cast<std::size_t>(file)];
  }
  void setStamp(StoreFile file, FileStamp stamp) {
    stamps_[static_cast<std::size_t>(file)] = std::move(stamp);
  }
  // Forgets every stamp: a save then writes every file of a change, without
  // comparing it with the disk.
  void forgetStamps() { stamps_ = {}; }

  // The same lines, whatever the stamps.
  bool operator==(const SavedGameStore& other) const;

 private:
  friend class StoreChange;

  void dealIfHeld(L list) const {
    const std::size_t file = static_cast<std::size_t>(FileOf(list));
    if (held_[file]) [[unlikely]] deal(file);
  }
  static constexpr StoreFile FileOf(L list) {
    const std::size_t n = ListIndex(list);
    if (n < kWrestlerRecordLines) return StoreFile::Wrestlers;
    if (n >= ListIndex(L::WLNames) && n <= ListIndex(L::WLLosses)) return StoreFile::WinLoss;
    switch (list) {
      case L::MainData: return StoreFile::MainData;
      case L::Promotions: return StoreFile::Promotions;
      case L::Championships: return StoreFile::Championships;
      case L::TitleHistory: return StoreFile::TitleHistory;
      default: return StoreFile::Momentum;
    }
  }
  // Deals a held file's lines out to its lists and lets go of the bytes.
  void deal(std::size_t file) const;
  void dealAll() const;

  // Taking a held file apart fills its lists, also through a const store:
  // either way the store holds the same lines.
  mutable std::array<StoreList, kStoreListCount> lists_;
  mutable std::array<std::shared_ptr<const FileBytes>, kStoreFileCount> held_;
  std::array<std::optional<FileStamp>, kStoreFileCount> stamps_;
  // The changes recorded since the first StoreChange still open began.
  std::unique_ptr<StoreJournal> journal_;
};

// A change made to the store that can be taken back. From its making until
// it is kept or undone, every change to the store's lists is recorded; one
// still open when it goes is undone. Changes may be begun inside one another:
// undoing the inner one takes back only what came after it began, and
// undoing the outer one takes back the inner one's changes too.
class StoreChange {
 public:
  explicit StoreChange(SavedGameStore& store);
  ~StoreChange();
  StoreChange(const StoreChange&) = delete;
  StoreChange& operator=(const StoreChange&) = delete;

  // Ends the change, keeping what it did.
  void keep();
  // Ends the change, putting back every list as it was when it began.
  void undo();
  bool open() const { return open_; }

 private:
  SavedGameStore& store_;
  const StoreJournal* journal_;  // the record it was begun in
  std::size_t mark_;             // how much had been recorded when it began
  bool open_ = true;
};

// The index of the first wrestler whose NormalName equals the name exactly.
std::optional<std::size_t> FindWrestlerIndex(const SavedGameStore& store, std::string_view name);

// The first win/loss entry whose WLNames item equals the name exactly.
std::optional<std::size_t> FindWinLossIndex(const SavedGameStore& store, std::string_view name);

// The start lines of every promotion record whose name equals the player's
// promotion name, in file order.
std::vector<std::size_t> FindPlayerPromotionRecord(const SavedGameStore& store);

}  // namespace vm
