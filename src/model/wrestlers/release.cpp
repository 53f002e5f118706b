/*
 * Takes a wrestler out of the lines that tie him to promotions, championships, feuds and valets,
 * working in the store, with ReleaseFromPlayerPromotion saving the result. kPromotionNameSlots is
 * built once from the layout's line offsets and is also used by the removal and rename code.
 * ReleaseInStore runs its steps in this order: the valets of the player's wrestlers, his first
 * win/loss entry, the feud slots naming him, the player's promotion record, then the player's
 * championships he holds, each vacated with a new title history entry.
 */
#include "model/wrestlers/release.h"

#include <string>

#include "model/store/save_layout.h"

namespace vm {

namespace {

// Fills the array in test order, one entry per slot: 1 fixed line + 4 pairs + 2 singles + 16 list
// lines = 23. The layout's lists must keep those counts, since n indexes the fixed-size array.
constexpr std::array<PromotionNameSlot, 23> MakeNameSlots() {
  std::array<PromotionNameSlot, 23> slots{};
  std::size_t n = 0;
  slots[n++] = {PromotionLine::WrestlerRefLine, NameLine::PromotionRefLine, true,
                PromotionLine::WrestlerRefLineCompanion, PromotionLine::EmptyPlace};
  for (std::size_t line : PromotionLine::WrestlerRefPairs)
    slots[n++] = {line, NameLine::PromotionRefPair, true, line + 1, ""};
  for (std::size_t line : PromotionLine::WrestlerRefSingles)
    slots[n++] = {line, NameLine::PromotionRefSingle, false, 0, ""};
  for (std::size_t i = 0; i < PromotionLine::WrestlerRefListLines; ++i) {
    slots[n++] = {PromotionLine::WrestlerRefListFirst + i, NameLine::PromotionRefList, false, 0, ""};
  }
  return slots;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

const std::array<PromotionNameSlot, 23> kPromotionNameSlots = MakeNameSlots();

void ReplaceValets(SavedGameStore& store, std::string_view name, std::string_view value,
                   ValetScope scope) {
  const std::string& player = store[L::MainData].read(MainDataLine::PlayerPromotionName);
  const StoreList& promotion = store[L::Promotion];
  StoreList& valet = store[L::Valet];
  for (std::size_t i = 0; i < store.wrestlerCount(); ++i) {
    // Valet lines that don't refer to him are skipped before his promotion is looked at.
    if (!RefersTo(NameLine::Valet, valet.read(i), name)) continue;
    const bool players = promotion.read(i) == player;
    // Everyone fails both tests, so under that scope every valet line naming him is replaced.
    if ((scope == ValetScope::PlayersWrestlers && !players) ||
        (scope == ValetScope::OtherWrestlers && players))
      continue;
    valet.set(i, std::string(value));
  }
}

void ClearPromotionNameSlots(SavedGameStore& store, std::size_t r, std::string_view name) {
  StoreList& promotions = store[L::Promotions];
  for (const PromotionNameSlot& slot : kPromotionNameSlots) {
    // Each slot sits at a fixed offset from the record's first line r, and each is tested with its
    // own kind's rule.
    if (!RefersTo(slot.kind, promotions.read(r + slot.line), name)) continue;
    SetExistingItem(promotions, r + slot.line, EmptyPlaceText(slot.kind));
    // Only slots that matched have a companion written; a companion is never tested itself.
    if (slot.hasCompanion) SetExistingItem(promotions, r + slot.companion, slot.companionCleared);
  }
}

bool HoldsTitle(const SavedGameStore& store, std::size_t c, std::string_view name) {
  const StoreList& titles = store[L::Championships];
  const std::string& tags = titles.read(c + ChampionshipLine::TitleTags);
  // A TRIO tag also counts as a team title, so its first two member lines are tested as well as
  // the third.
  const bool singles = Contains(tags, "<TYP=SING>");
  const bool trio = Contains(tags, "<TYP=TRIO>");
  const bool team = trio || Contains(tags, "<TYP=TAG>");
  auto refers = [&](NameLine kind, std::size_t line) {
    return RefersTo(kind, titles.read(c + line), name);
  };
  return (singles && refers(NameLine::TitleHolder, ChampionshipLine::TitleHolder)) ||
         (team && refers(NameLine::TitleMember, ChampionshipLine::TitleHolderMember1)) ||
         (team && refers(NameLine::TitleMember, ChampionshipLine::TitleHolderMember2)) ||
         (trio && refers(NameLine::TitleMember, ChampionshipLine::TitleHolderMember3));
}

void VacateChampionship(SavedGameStore& store, std::size_t c) {
  StoreList& titles = store[L::Championships];
  // The holder line and all three member lines are emptied whatever the title's kind, and both
  // counters drop to "0".
  SetExistingItem(titles, c + ChampionshipLine::TitleHolder, EmptyPlaceText(NameLine::TitleHolder));
  for (std::size_t line : {ChampionshipLine::TitleHolderMember1, ChampionshipLine::TitleHolderMember2,
                           ChampionshipLine::TitleHolderMember3})
    SetExistingItem(titles, c + line, EmptyPlaceText(NameLine::TitleMember));
  SetExistingItem(titles, c + ChampionshipLine::HolderCounter1, "0");
  SetExistingItem(titles, c + ChampionshipLine::HolderCounter2, "0");
  StoreList& history = store[L::TitleHistory];
  // Each vacancy appends three lines to the history, in this order: title name, current in-game
  // date, then the vacated marker.
  history.append(titles.read(c + ChampionshipLine::TitleName));
  history.append(InGameDateText(store));
  history.append(std::string(TitleHistoryEntry::Vacated));
}

void EraseFeudSlot(SavedGameStore& store, std::size_t k) {
  StoreList& main = store[L::MainData];
  const std::size_t s = FeudSlot::Start(k);
  for (std::size_t n = 0; n < FeudSlot::Lines; ++n) SetExistingItem(main, s + n, "");
  // Three lines from AuxTripleStart(k) go to "0", then the pair at AuxPairStart(k) becomes "-" and
  // "0".
  for (std::size_t n = 0; n < 3; ++n) SetExistingItem(main, FeudSlot::AuxTripleStart(k) + n, "0");
  SetExistingItem(main, FeudSlot::AuxPairStart(k), "-");
  SetExistingItem(main, FeudSlot::AuxPairStart(k) + 1, "0");
}

void RemoveFirstWinLossEntry(SavedGameStore& store, std::string_view name) {
  if (name.empty()) return;  // an empty name is nobody's, not that of an entry left blank
  if (auto j = FindWinLossIndex(store, name)) store.removeWinLossAt(*j);
}

void ReleaseInStore(SavedGameStore& store, std::string_view nameIn) {
  const std::string name(nameIn);  // the caller's text may live in the store
  ReplaceValets(store, name, WrestlerValue::NoValet, ValetScope::PlayersWrestlers);

  // Only his first win/loss entry goes.
  RemoveFirstWinLossEntry(store, name);

  const StoreList& main = store[L::MainData];
  // A slot is erased when any of its four participant lines refers to him, so a feud with him in
  // any position goes.
  for (std::size_t k = 0; k < FeudSlot::Count; ++k) {
    const std::size_t s = FeudSlot::Start(k);
    bool named = false;
    for (std::size_t p = FeudSlot::FeudParticipant1; p <= FeudSlot::FeudParticipant4; ++p)
      named = named || RefersTo(NameLine::FeudParticipant, main.read(s + p), name);
    if (named) EraseFeudSlot(store, k);
  }

  // Only the record or records FindPlayerPromotionRecord yields are cleared, and nothing when it
  // yields none.
  for (std::size_t r : FindPlayerPromotionRecord(store)) ClearPromotionNameSlots(store, r, name);

  const std::string player = store[L::MainData].read(MainDataLine::PlayerPromotionName);
  // Only championships whose owner line equals the player's promotion name are vacated; other
  // owners' titles he holds stay his.
  ForEachRecord(store[L::Championships], ChampionshipLine::RecordLines, [&](std::size_t c) {
    if (store[L::Championships].read(c + ChampionshipLine::TitleOwner) == player &&
        HoldsTitle(store, c, name))
      VacateChampionship(store, c);
  });
}

WriteResult ReleaseFromPlayerPromotion(SavedGameStore& store, const SaveFolder& folder,
                                       std::string_view name) {
  // The whole release runs inside one SaveChange over the four release files.
  return SaveChange(store, folder, kReleaseFiles, [&] { ReleaseInStore(store, name); });
}

}  // namespace vm
