// Carrying a wrestler's new Normal Name into the lines that refer to him.
#pragma once

#include <string_view>

#include "model/store/save_folder.h"
#include "model/store/saved_game_store.h"

namespace vm {

// Every Valet line, every name slot of every promotion record (not the
// companion lines) and the holder lines that count for each championship's
// kind that refer to him by the old name (as RefersTo says) get the new name,
// in the store. Win/loss names, feud participants and the title history keep
// the old one.
void RenameReferencesInStore(SavedGameStore& store, std::string_view oldName,
                             std::string_view newName);

// The renaming, saved as one change: "promotions.bv1", "championships.bv1"
// and "titlehistory.bv1", each where it changed. When they cannot be saved,
// the store is as it was before.
WriteResult RenameWrestlerReferences(SavedGameStore& store, const SaveFolder& folder,
                                     std::string_view oldName, std::string_view newName);

}  // namespace vm
