#include "model/wrestlers/deletion.h"

#include "model/store/save_layout.h"
#include "model/wrestlers/release.h"
#include "model/wrestlers/removal.h"

namespace vm {

std::vector<std::string> ListedWrestlerNames(const SavedGameStore& store, WrestlerWindow window) {
  const std::string& player = store[L::MainData].read(MainDataLine::PlayerPromotionName);
  const bool roster = window == WrestlerWindow::Roster;
  const StoreList& names = store[L::NormalName];
  const StoreList& promotion = store[L::Promotion];
  std::vector<std::string> listed;
  for (std::size_t i = 0; i < store.wrestlerCount(); ++i) {
    if ((promotion.read(i) == player) == roster) listed.push_back(names.read(i));
  }
  return listed;
}

WriteResult RewriteRosterFiles(const SavedGameStore& store, const SaveFolder& folder) {
  if (WriteResult r = RewriteWrestlersFile(folder, store); !r) return r;
  if (WriteResult r = RewriteWinLossFile(folder, store); !r) return r;
  return RewriteListFile(folder, SaveFile::Momentum, store[L::Momentum]);
}

namespace {

void RemoveFirstWrestler(SavedGameStore& store, std::string_view name) {
  if (auto i = FindWrestlerIndex(store, name)) store.removeWrestlerAt(*i);
}

}  // namespace

WriteResult DeleteRosterWrestler(SavedGameStore& store, const SaveFolder& folder,
                                 std::string_view nameIn, FirstWinLossEntry releaseEntry) {
  const std::string name(nameIn);  // the caller's text may live in the store
  // His win/loss entries are taken out once the release's files are written,
  // since only his own files hold them: a deletion stopped by a failed write
  // before then leaves them in place, and pressed again takes the same two.
  if (WriteResult r =
          ReleaseFromPlayerPromotion(store, folder, name, FirstWinLossEntry::LeaveAlone);
      !r)
    return r;
  if (releaseEntry == FirstWinLossEntry::TakeOut) RemoveFirstWinLossEntry(store, name);  // the release's
  RemoveFirstWrestler(store, name);
  RemoveFirstWinLossEntry(store, name);  // and one more
  return FinishDeletion(store, folder, WrestlerWindow::Roster);
}

WriteResult DeleteOtherWrestler(SavedGameStore& store, const SaveFolder& folder,
                                std::string_view nameIn) {
  const std::string name(nameIn);
  if (WriteResult r = RemoveFromAllPromotions(store, folder, name); !r) return r;
  RemoveFirstWrestler(store, name);
  return FinishDeletion(store, folder, WrestlerWindow::Others);
}

// A deletion's last files are those FinishDeletion writes.
bool DeletionLeftOnlyWrites(const FileError& error, WrestlerWindow window) {
  const std::string_view file = error.fileName;
  return file == SaveFile::Wrestlers ||
         (window == WrestlerWindow::Roster && (file == SaveFile::WinLoss || file == SaveFile::Momentum));
}

WriteResult FinishDeletion(const SavedGameStore& store, const SaveFolder& folder,
                           WrestlerWindow window) {
  return window == WrestlerWindow::Roster ? RewriteRosterFiles(store, folder)
                                          : RewriteWrestlersFile(folder, store);
}

}  // namespace vm
