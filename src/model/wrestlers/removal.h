// Removing a wrestler who is not the player's from every promotion, before he
// is deleted.
#pragma once

#include <string_view>

#include "model/store/save_folder.h"
#include "model/store/saved_game_store.h"

namespace vm {

// Sets to "no" the valets outside the player's promotion that name him, clears
// his name slots in every promotion record and vacates every championship he
// holds, whoever owns it, in the store. Leaves the main data, feuds and
// win/loss entries alone.
void RemoveFromAllPromotionsInStore(SavedGameStore& store, std::string_view name);

// The removal, saved as one change: "promotions.bv1", "championships.bv1"
// and "titlehistory.bv1", each where it changed. When they cannot be saved,
// the store is as it was before.
WriteResult RemoveFromAllPromotions(SavedGameStore& store, const SaveFolder& folder,
                                    std::string_view name);

}  // namespace vm
