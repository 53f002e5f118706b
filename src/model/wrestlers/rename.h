// Carrying a wrestler's new Normal Name into the lines that refer to him.
#pragma once

#include <string_view>

#include "model/store/save_folder.h"
#include "model/store/saved_game_store.h"

namespace vm {

// Every Valet line, every name slot of every promotion record (not the
// companion lines) and the holder lines that count for each championship's
// kind that equal the old name get the new name. Win/loss names, feud
// participants and the title history keep the old one. Rewrites
// "promotions.bv1", "championships.bv1" and "titlehistory.bv1", in that order,
// even when nothing changed. Stops at the first file that cannot be written
// and returns its error.
WriteResult RenameWrestlerReferences(SavedGameStore& store, const SaveFolder& folder,
                                     std::string_view oldName, std::string_view newName);

}  // namespace vm
