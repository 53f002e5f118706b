// Deleting a wrestler from the save, and the wrestlers each editor lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/store/save_folder.h"
#include "model/store/saved_game_store.h"

namespace vm {

// The two wrestler editors: the player's contracted wrestlers, and all others.
enum class WrestlerWindow { Roster, Others };

// The Normal Names of the wrestlers the window lists, in store order: those
// whose Promotion equals the player's promotion name (Roster), or every other
// one, free agents included (Others).
std::vector<std::string> ListedWrestlerNames(const SavedGameStore& store, WrestlerWindow window);

// Deletes one of the player's wrestlers: releases him from the player's
// promotion, then removes the first wrestler of that name and his first
// win/loss entry still left (so with the release's, up to two), and saves the
// seven files as one change: each where it changed, all or none.
WriteResult DeleteRosterWrestler(SavedGameStore& store, const SaveFolder& folder,
                                 std::string_view name);

// Deletes a wrestler of the other-wrestlers window: removes him from every
// promotion and removes the first wrestler of that name, then saves
// "promotions.bv1", "championships.bv1", "titlehistory.bv1" and
// "wrestlers.bv1" as one change. His win/loss entry, momentum line and feuds
// stay.
WriteResult DeleteOtherWrestler(SavedGameStore& store, const SaveFolder& folder,
                                std::string_view name);

}  // namespace vm
