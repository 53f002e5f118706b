// The loaded save: what LOAD THIS SAVE read, the folder it read it from and
// the overview shown for it. Every write goes to that folder, whatever the
// save chooser shows meanwhile.
#pragma once

#include <QString>

#include "model/store/save_folder.h"
#include "model/store/saved_game_store.h"

namespace vm {

struct Session {
  SavedGameStore store;
  SaveFolder folder{{}};  // empty until a save is loaded
  QString overview;
};

}  // namespace vm
