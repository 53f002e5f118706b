#include "model/wrestlers/rename.h"

#include <string>

#include "model/store/save_layout.h"
#include "model/wrestlers/release.h"

namespace vm {

namespace {

// A line holding an empty place's text names nobody, whatever he was called.
void RenameLine(StoreList& list, std::size_t index, const std::string& oldName,
                const std::string& newName) {
  if (list.read(index) == oldName && !IsEmptySlotText(oldName)) list.set(index, newName);
}

}  // namespace

WriteResult RenameWrestlerReferences(SavedGameStore& store, const SaveFolder& folder,
                                     std::string_view oldNameIn, std::string_view newNameIn) {
  const std::string oldName(oldNameIn), newName(newNameIn);  // either may live in the store
  ReplaceValets(store, oldName, newName, ValetScope::Everyone);

  StoreList& promotions = store[L::Promotions];
  ForEachRecord(promotions, PromotionLine::RecordLines, [&](std::size_t r) {
    for (const PromotionNameSlot& slot : kPromotionNameSlots)
      RenameLine(promotions, r + slot.line, oldName, newName);
  });
  if (WriteResult r = RewriteListFile(folder, SaveFile::Promotions, promotions); !r) return r;

  StoreList& titles = store[L::Championships];
  ForEachRecord(titles, ChampionshipLine::RecordLines, [&](std::size_t c) {
    const std::string& tags = titles.read(c + ChampionshipLine::TitleTags);
    if (tags.find("<TYP=SING>") != std::string::npos)
      RenameLine(titles, c + ChampionshipLine::TitleHolder, oldName, newName);
    // A tag-team title's third member line is renamed too.
    if (tags.find("<TYP=TRIO>") != std::string::npos || tags.find("<TYP=TAG>") != std::string::npos) {
      for (std::size_t line : {ChampionshipLine::TitleHolderMember1,
                               ChampionshipLine::TitleHolderMember2,
                               ChampionshipLine::TitleHolderMember3})
        RenameLine(titles, c + line, oldName, newName);
    }
  });
  return RewriteTitleFiles(store, folder);
}

}  // namespace vm
