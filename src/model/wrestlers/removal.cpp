/*
 * Removes a wrestler who is not the player's from every promotion, reusing the release steps. It
 * resets valets outside the player's promotion, clears the name slots of every promotion record
 * and vacates every championship he holds, whatever its owner. RemoveFromAllPromotions runs this
 * inside one SaveChange over the promotion, championship and title history files.
 */
#include "model/wrestlers/removal.h"

#include <string>

#include "model/store/save_change.h"
#include "model/store/save_layout.h"
#include "model/wrestlers/release.h"

namespace vm {

void RemoveFromAllPromotionsInStore(SavedGameStore& store, std::string_view nameIn) {
  const std::string name(nameIn);  // the caller's text may live in the store
  ReplaceValets(store, name, WrestlerValue::NoValet, ValetScope::OtherWrestlers);
  ForEachRecord(store[L::Promotions], PromotionLine::RecordLines,
                [&](std::size_t r) { ClearPromotionNameSlots(store, r, name); });
  ForEachRecord(store[L::Championships], ChampionshipLine::RecordLines, [&](std::size_t c) {
    if (HoldsTitle(store, c, name)) VacateChampionship(store, c);
  });
}

WriteResult RemoveFromAllPromotions(SavedGameStore& store, const SaveFolder& folder,
                                    std::string_view name) {
  return SaveChange(store, folder,
                    {StoreFile::Promotions, StoreFile::Championships, StoreFile::TitleHistory},
                    [&] { RemoveFromAllPromotionsInStore(store, name); });
}

}  // namespace vm
