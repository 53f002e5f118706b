#include "model/wrestlers/rename.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/store/save_layout.h"
#include "model/wrestlers/release.h"

namespace vm {

WriteResult RenameWrestlerReferences(SavedGameStore& store, const SaveFolder& folder,
                                     std::span<const std::string> oldNamesIn,
                                     std::string_view newNameIn) {
  // Any of the names may live in the store.
  const std::vector<std::string> oldNames(oldNamesIn.begin(), oldNamesIn.end());
  const std::string newName(newNameIn);
  auto renameLine = [&](StoreList& list, std::size_t index, NameLine kind) {
    const std::string& text = list.read(index);
    if (std::any_of(oldNames.begin(), oldNames.end(),
                    [&](const std::string& old) { return RefersTo(kind, text, old); }))
      list.set(index, newName);
  };

  for (const std::string& oldName : oldNames)
    ReplaceValets(store, oldName, newName, ValetScope::Everyone);

  StoreList& promotions = store[L::Promotions];
  ForEachRecord(promotions, PromotionLine::RecordLines, [&](std::size_t r) {
    for (const PromotionNameSlot& slot : kPromotionNameSlots)
      renameLine(promotions, r + slot.line, slot.kind);
  });
  if (WriteResult r = RewriteListFile(folder, SaveFile::Promotions, promotions); !r) return r;

  StoreList& titles = store[L::Championships];
  ForEachRecord(titles, ChampionshipLine::RecordLines, [&](std::size_t c) {
    const std::string& tags = titles.read(c + ChampionshipLine::TitleTags);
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
  return RewriteTitleFiles(store, folder);
}

}  // namespace vm
