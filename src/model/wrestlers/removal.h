// Removing a wrestler who is not the player's from every promotion, before he
// is deleted.
#pragma once

#include <string_view>

#include "model/store/save_folder.h"
#include "model/store/saved_game_store.h"

namespace vm {

// Sets to "no" the valets outside the player's promotion that name him, clears
// his name slots in every promotion record and vacates every championship he
// holds, whoever owns it. Rewrites "promotions.bv1", "championships.bv1" and
// "titlehistory.bv1", in that order, even when nothing named him; leaves the
// main data, feuds and win/loss entries alone. Stops at the first file that
// cannot be written and returns its error.
WriteResult RemoveFromAllPromotions(SavedGameStore& store, const SaveFolder& folder,
                                    std::string_view name);

}  // namespace vm
