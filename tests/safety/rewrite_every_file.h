// Rewrites all seven files of a save from the store, the way the editors write
// each of them; stops at the first that fails.
#pragma once

#include "model/store/line_writer.h"
#include "model/store/save_folder.h"
#include "model/store/save_layout.h"
#include "model/store/saved_game_store.h"

namespace vmtest {

inline bool RewriteEveryFile(const vm::SaveFolder& folder, const vm::SavedGameStore& store) {
  using vm::L;
  namespace F = vm::SaveFile;
  return RewriteWrestlersFile(folder, store).ok() &&
         RewriteListFile(folder, F::MainData, store[L::MainData]).ok() &&
         RewriteListFile(folder, F::Promotions, store[L::Promotions]).ok() &&
         RewriteListFile(folder, F::Championships, store[L::Championships]).ok() &&
         RewriteListFile(folder, F::TitleHistory, store[L::TitleHistory]).ok() &&
         RewriteWinLossFile(folder, store).ok() &&
         RewriteListFile(folder, F::Momentum, store[L::Momentum]).ok();
}

}  // namespace vmtest
