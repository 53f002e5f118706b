/*
 * Lists the wrestlers each editor shows and deletes a wrestler along with the lines that name him.
 * ListedWrestlerNames splits the store on whether each wrestler's Promotion equals the player's
 * promotion name. Each delete function runs its store edits inside one SaveChange. The roster one
 * releases the wrestler first and covers every store file; the other removes him from every
 * promotion.
 */
#include "model/wrestlers/deletion.h"

#include "model/store/save_change.h"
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
    // The match result is compared with the window flag: a match lists him under Roster, a
    // mismatch under Others, so each wrestler lands in exactly one list.
    if ((promotion.read(i) == player) == roster) listed.push_back(names.read(i));
  }
  return listed;
}

namespace {

void RemoveFirstWrestler(SavedGameStore& store, std::string_view name) {
  // Only the first wrestler of this name is removed; when none matches, the store is left as it
  // is.
  if (auto i = FindWrestlerIndex(store, name)) store.removeWrestlerAt(*i);
}

}  // namespace

WriteResult DeleteRosterWrestler(SavedGameStore& store, const SaveFolder& folder,
                                 std::string_view nameIn) {
  const std::string name(nameIn);  // the caller's text may live in the store
  return SaveChange(store, folder, kEveryStoreFile, [&] {
    ReleaseInStore(store, name);
    RemoveFirstWrestler(store, name);
    RemoveFirstWinLossEntry(store, name);  // one more besides the release's
  });
}

WriteResult DeleteOtherWrestler(SavedGameStore& store, const SaveFolder& folder,
                                std::string_view nameIn) {
  const std::string name(nameIn);
  return SaveChange(store, folder,
                    {StoreFile::Promotions, StoreFile::Championships, StoreFile::TitleHistory,
                     StoreFile::Wrestlers},
                    [&] {
                      RemoveFromAllPromotionsInStore(store, name);
                      RemoveFirstWrestler(store, name);
                    });
}

}  // namespace vm
