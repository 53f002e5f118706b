// Carrying a wrestler's new Normal Name into the lines that refer to him.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/store/save_folder.h"
#include "model/store/saved_game_store.h"

namespace vm {

// Every Valet line, every name slot of every promotion record (not the
// companion lines) and the holder lines that count for each championship's
// kind that refer to him by one of the old names (as RefersTo says) get the
// new name. Win/loss names, feud participants and the title history keep the
// old one. Rewrites "promotions.bv1", "championships.bv1" and
// "titlehistory.bv1", in that order, even when nothing changed. Stops at the
// first file that cannot be written and returns its error.
//
// A rename has one old name, or several when it finishes renames of his that
// stopped at a failed write.
WriteResult RenameWrestlerReferences(SavedGameStore& store, const SaveFolder& folder,
                                     std::span<const std::string> oldNames,
                                     std::string_view newName);

inline WriteResult RenameWrestlerReferences(SavedGameStore& store, const SaveFolder& folder,
                                            std::string_view oldName, std::string_view newName) {
  const std::string oldNames[] = {std::string(oldName)};
  return RenameWrestlerReferences(store, folder, oldNames, newName);
}

}  // namespace vm
