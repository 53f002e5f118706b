/*
 * Carries a wrestler's new Normal Name into the valet lines, promotion name slots and championship
 * holder lines that refer to the old name, reusing ReplaceValets and kPromotionNameSlots from the
 * release code. RenameWrestlerReferences runs the change inside one SaveChange over the promotion,
 * championship and title history files.
 */
#include "model/wrestlers/rename.h"

#include <string>

#include "model/store/save_change.h"
#include "model/store/save_layout.h"
#include "model/wrestlers/release.h"

namespace vm {

void RenameReferencesInStore(SavedGameStore& store, std::string_view oldNameIn,
                             std::string_view newNameIn) {
  // Either name may live in the store.
  const std::string oldName(oldNameIn);
  const std::string newName(newNameIn);
  auto renameLine = [&](StoreList& list, std::size_t index, NameLine kind) {
    // A line is replaced only when RefersTo matches it for its kind, so lines naming someone else
    // or an empty place stay.
    if (RefersTo(kind, list.read(index), oldName)) list.set(index, newName);
  };

  // Everyone scope renames valets both inside and outside the player's promotion.
  ReplaceValets(store, oldName, newName, ValetScope::Everyone);

  StoreList& promotions = store[L::Promotions];
  ForEachRecord(promotions, PromotionLine::RecordLines, [&](std::size_t r) {
    // Only slot.line is visited, so companion lines keep their text.
    for (const PromotionNameSlot& slot : kPromotionNameSlots)
      renameLine(promotions, r + slot.line, slot.kind);
  });

  StoreList& titles = store[L::Championships];
  ForEachRecord(titles, ChampionshipLine::RecordLines, [&](std::size_t c) {
    const std::string& tags = titles.read(c + ChampionshipLine::TitleTags);
    // The singles and team tests are independent, so a title carrying both tags has its holder and
    // member lines renamed.
    if (tags.find("<TYP=SING>") != std::string::npos)
      renameLine(titles, c + ChampionshipLine::TitleHolder, NameLine::TitleHolder);
    // A tag-team title's third member line is renamed too.
    if (tags.find("<TYP=TRIO>") != std::string::npos || tags.find("<TYP=TAG>") != std::string::npos) {
      for (std::size_t line : {ChampionshipLine::TitleHolderMember1,
                               ChampionshipLine::TitleHolderMember2,
                               ChampionshipLine::TitleHolderMember3})
        renameLine(titles, c + line, NameLine::TitleMember);
    }
  });
}

WriteResult RenameWrestlerReferences(SavedGameStore& store, const SaveFolder& folder,
                                     std::string_view oldName, std::string_view newName) {
  return SaveChange(store, folder,
                    {StoreFile::Promotions, StoreFile::Championships, StoreFile::TitleHistory},
                    [&] { RenameReferencesInStore(store, oldName, newName); });
}

}  // namespace vm
