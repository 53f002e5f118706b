// Releasing a wrestler from the player's promotion: his valets, his win/loss
// entry, his feuds, the player's promotion lines that name him and the
// player's championships he holds. The shared steps are used by the removal
// from every promotion too.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "model/store/list_records.h"
#include "model/store/save_layout.h"
#include "model/store/save_change.h"
#include "model/store/save_folder.h"
#include "model/store/saved_game_store.h"

namespace vm {

// A line of a promotion record that names a wrestler, with its kind (clearing
// it writes the kind's empty place) and, for lines that have one, what
// clearing it writes into its companion line.
struct PromotionNameSlot {
  std::size_t line;
  NameLine kind;
  bool hasCompanion;
  std::size_t companion;
  std::string_view companionCleared;
};

// The name slots in the order they are tested: +7, the four pairs, the two
// singles, then the sixteen list lines.
extern const std::array<PromotionNameSlot, 23> kPromotionNameSlots;

// Clears each name slot of the promotion record starting at line r that
// refers to the wrestler, with its companion line where it has one.
void ClearPromotionNameSlots(SavedGameStore& store, std::size_t r, std::string_view name);

// True when the wrestler holds the championship starting at line c: as
// singles holder of a "<TYP=SING>" title, as first or second member of a
// "<TYP=TAG>" or "<TYP=TRIO>" title, or as third member of a "<TYP=TRIO>"
// title, each line referring to him as RefersTo says.
bool HoldsTitle(const SavedGameStore& store, std::size_t c, std::string_view name);

// Marks the championship starting at line c vacant and appends its title
// history entry: the title's name, today's in-game date and "Vacated".
void VacateChampionship(SavedGameStore& store, std::size_t c);

// Empties feud slot k (0 to 9) and resets its two groups of companion lines.
void EraseFeudSlot(SavedGameStore& store, std::size_t k);

// Takes the wrestler out of everything tied to the player's promotion, in
// the store: the valets of the player's wrestlers that name him, his first
// win/loss entry (with its momentum line), the feuds that name him, the
// player's promotion lines that name him and the player's championships he
// holds.
void ReleaseInStore(SavedGameStore& store, std::string_view name);

// The files a release rewrites, in the order every save writes them.
inline constexpr std::initializer_list<StoreFile> kReleaseFiles = {
    StoreFile::MainData, StoreFile::Promotions, StoreFile::Championships, StoreFile::TitleHistory};

// The release, saved as one change: "maindata.bv1", "promotions.bv1",
// "championships.bv1" and "titlehistory.bv1", each where it changed. The
// wrestler, win/loss and momentum files are the caller's to save.
WriteResult ReleaseFromPlayerPromotion(SavedGameStore& store, const SaveFolder& folder,
                                       std::string_view name);

// Takes out the first win/loss entry of that name, with its momentum line
// where the momentum file has one.
void RemoveFirstWinLossEntry(SavedGameStore& store, std::string_view name);

// Whose valet lines a change of valets covers: the player's wrestlers, every
// other wrestler (free agents included), or all of them.
enum class ValetScope { PlayersWrestlers, OtherWrestlers, Everyone };

// Sets to the value every Valet line in scope that refers to the wrestler.
void ReplaceValets(SavedGameStore& store, std::string_view name, std::string_view value,
                   ValetScope scope);

}  // namespace vm
