// Deleting a wrestler from the save, and the wrestlers each editor lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/store/save_folder.h"
#include "model/store/saved_game_store.h"
#include "model/wrestlers/release.h"

namespace vm {

// The two wrestler editors: the player's contracted wrestlers, and all others.
enum class WrestlerWindow { Roster, Others };

// The Normal Names of the wrestlers the window lists, in store order: those
// whose Promotion equals the player's promotion name (Roster), or every other
// one, free agents included (Others).
std::vector<std::string> ListedWrestlerNames(const SavedGameStore& store, WrestlerWindow window);

// Deletes one of the player's wrestlers: releases him from the player's
// promotion, then removes his first win/loss entry (the release's), the first
// wrestler of that name and a second win/loss entry of his where there is
// one, and rewrites "wrestlers.bv1", "winloss.bv1" and "momentum.bv1" after
// the release's four files. Stops at the first file that cannot be written and
// returns its error; nothing after that point is changed. `releaseEntry` is
// LeaveAlone when a release of his that stopped at a failed write has already
// taken the release's entry out of the store.
WriteResult DeleteRosterWrestler(SavedGameStore& store, const SaveFolder& folder,
                                 std::string_view name,
                                 FirstWinLossEntry releaseEntry = FirstWinLossEntry::TakeOut);

// Deletes a wrestler of the other-wrestlers window: removes him from every
// promotion, removes the first wrestler of that name and rewrites
// "wrestlers.bv1" after the removal's three files. His win/loss entry, momentum
// line and feuds stay. Stops at the first file that cannot be written.
WriteResult DeleteOtherWrestler(SavedGameStore& store, const SaveFolder& folder,
                                std::string_view name);

// Whether a deletion that failed with this error had made every change to
// the store, so that only its last files are left to write: then it must not
// run again, since it would take out the next wrestler or entry of the name.
bool DeletionLeftOnlyWrites(const FileError& error, WrestlerWindow window);

// Writes those last files of a deletion: the wrestler file, and for the
// roster the win/loss and momentum files after it.
WriteResult FinishDeletion(const SavedGameStore& store, const SaveFolder& folder,
                           WrestlerWindow window);

// Rewrites "wrestlers.bv1", "winloss.bv1" and "momentum.bv1", in that order;
// stops at the first that fails.
WriteResult RewriteRosterFiles(const SavedGameStore& store, const SaveFolder& folder);

}  // namespace vm
