/*
 * Applies one change to each wrestler of the player's promotion and saves the wrestler file
 * through SaveChange. ChangePlayersWrestlers reads the player's promotion name inside the change,
 * walks every wrestler index and calls the given callback only where that wrestler's Promotion
 * line matches the name. MakeAllHappy and MakeAllAvailable supply callbacks that write the morale
 * line, or the injury, status and condition lines.
 */
#include "model/wrestlers/bulk_changes.h"

#include <string>

#include "model/store/save_change.h"
#include "model/store/save_layout.h"

namespace vm {

namespace {

// Runs change(i) for every wrestler i of the player's promotion, then saves
// the wrestler file.
template <typename Change>
WriteResult ChangePlayersWrestlers(SavedGameStore& store, const SaveFolder& folder, Change change) {
  return SaveChange(store, folder, {StoreFile::Wrestlers}, [&] {
    const std::string player = store[L::MainData].read(MainDataLine::PlayerPromotionName);
    const StoreList& promotion = store[L::Promotion];
    for (std::size_t i = 0; i < store.wrestlerCount(); ++i) {
      if (promotion.read(i) == player) change(i);
    }
  });
}

}  // namespace

WriteResult MakeAllHappy(SavedGameStore& store, const SaveFolder& folder) {
  StoreList& morale = store[L::Morale];
  return ChangePlayersWrestlers(store, folder, [&](std::size_t i) { morale.set(i, "100"); });
}

WriteResult MakeAllAvailable(SavedGameStore& store, const SaveFolder& folder) {
  StoreList& injury = store[L::Injury];
  StoreList& status = store[L::Status];
  StoreList& cond = store[L::Cond];
  return ChangePlayersWrestlers(store, folder, [&](std::size_t i) {
    // Wrestlers already available are skipped, so their Status and Cond lines keep whatever they
    // held.
    if (injury.read(i) == WrestlerValue::Available) return;
    injury.set(i, std::string(WrestlerValue::Available));
    status.set(i, "");
    cond.set(i, "100");
  });
}

}  // namespace vm
