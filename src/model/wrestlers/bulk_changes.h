// MAKE ALL HAPPY and MAKE ALL AVAILABLE: changes to every wrestler of the
// player's promotion at once.
#pragma once

#include "model/store/save_folder.h"
#include "model/store/saved_game_store.h"

namespace vm {

// Sets Morale to "100" for every wrestler whose Promotion equals the player's
// promotion name, then saves "wrestlers.bv1" as one change, where it changed.
WriteResult MakeAllHappy(SavedGameStore& store, const SaveFolder& folder);

// For every wrestler of the player's promotion whose Injury is not "0": Injury
// "0", Status "" and Cond "100". Then saves "wrestlers.bv1" as one change,
// where it changed. When it cannot be saved, the store is as it was before.
WriteResult MakeAllAvailable(SavedGameStore& store, const SaveFolder& folder);

}  // namespace vm
