/*
 * Writes an edited wrestler back into the store and saves him, for the roster editor and the
 * other-wrestlers editor. Each confirm function builds one change lambda that writes the found
 * wrestler's lines through small helpers and, when needed, calls the release or rename code.
 * Whether that extra step runs decides the files SaveChange rewrites. When no wrestler has the
 * name, the per-wrestler writes are skipped but the release or rename still runs.
 */
#include "model/wrestlers/wrestler_edit.h"

#include <optional>

#include "model/store/save_change.h"
#include "model/store/save_layout.h"
#include "model/wrestlers/deletion.h"
#include "model/wrestlers/release.h"
#include "model/wrestlers/rename.h"

namespace vm {

// A shown role is mapped to its code through kRoleChoices; a text not listed gives "0".
std::string_view RoleCode(std::string_view shown) {
  for (const RoleChoice& role : kRoleChoices) {
    if (role.shown == shown) return role.code;
  }
  return "0";
}

namespace {

void WriteRatings(SavedGameStore& store, std::size_t i, const EditedWrestler& e) {
  store[L::DrawValue].set(i, e.drawValue);
  store[L::Ability].set(i, e.ability);
  store[L::Hardcore].set(i, e.hardcore);
  store[L::MicSkills].set(i, e.micSkills);
  store[L::Charisma].set(i, e.charisma);
}

std::string RetireText(const EditedWrestler& e) {
  switch (e.retirement) {
    case Retirement::Retired: return std::string(WrestlerValue::Retired);
    case Retirement::DecidedToRetire: return std::string(WrestlerValue::DecidedToRetire);
    // Years falls out of the switch, so the typed years-to-retire text is written as it is.
    case Retirement::Years: break;
  }
  return e.yearsToRetire;
}

void WriteRetireAndPromotion(SavedGameStore& store, std::size_t i, const EditedWrestler& e) {
  store[L::Retire].set(i, RetireText(e));
  store[L::Promotion].set(i, e.promotion);
}

// Disposition, weight, the role where the window has one, contract expiry,
// wages and availability, in that order.
void WriteContractAndStatus(SavedGameStore& store, std::size_t i, const EditedWrestler& e,
                            std::optional<std::string_view> roleCode) {
  store[L::Disp].set(i, e.disp);
  store[L::WeightClass].set(i, e.weightClass);
  if (roleCode) store[L::Role].set(i, std::string(*roleCode));
  // A free agent's expiry is the free-agent text itself; otherwise month and year are joined with
  // one space.
  store[L::Expires].set(i, e.promotion == WrestlerValue::FreeAgent
                               ? std::string(WrestlerValue::FreeAgent)
                               : e.expireMonth + " " + e.expireYear);
  store[L::Wages].set(i, e.wages);
  // Only a wrestler marked available who is not already available has Injury and Status reset;
  // Cond is not written here.
  if (e.available && store[L::Injury].read(i) != WrestlerValue::Available) {
    store[L::Injury].set(i, std::string(WrestlerValue::Available));
    store[L::Status].set(i, "");
  }
}

// Gender (with the genders of his win/loss entries) only when it changed;
// wins, losses and momentum at every entry of his.
void WriteRosterWinLoss(SavedGameStore& store, std::size_t i, const std::string& name,
                        const RosterWrestlerEdit& edit) {
  // The gender is compared before it is written, so the win/loss genders are rewritten only on a
  // real change.
  const bool genderChanged = store[L::Gender].read(i) != edit.common.gender;
  if (genderChanged) store[L::Gender].set(i, edit.common.gender);
  const StoreList& names = store[L::WLNames];
  StoreList& momentum = store[L::Momentum];
  // Every win/loss entry of that name gets the wins, losses and momentum, not only the first one.
  for (std::size_t j = 0; j < names.length(); ++j) {
    if (names.read(j) != name) continue;
    if (genderChanged) store[L::WLGenders].set(j, edit.common.gender);
    store[L::WLWins].set(j, edit.wins);
    store[L::WLLosses].set(j, edit.losses);
    // An entry without a momentum line keeps having none.
    SetExistingItem(momentum, j, edit.momentum);
  }
}

}  // namespace

WriteResult ConfirmRosterWrestler(SavedGameStore& store, const SaveFolder& folder,
                                  std::string_view nameIn, const RosterWrestlerEdit& edit) {
  const std::string name(nameIn);  // the caller's text may live in the store
  const EditedWrestler& e = edit.common;
  const std::string& player = store[L::MainData].read(MainDataLine::PlayerPromotionName);
  const std::optional<std::size_t> found = FindWrestlerIndex(store, name);
  // The wrestler edited leaves the player's promotion: asked of him, before
  // his promotion is written, not of anyone else of his name. Without a
  // wrestler of the name, lines of the save may still name him.
  const bool releases = e.promotion != player && (!found || store[L::Promotion].read(*found) == player);
  const auto change = [&] {
    if (found) {
      const std::size_t i = *found;
      WriteRatings(store, i, e);
      // An injured wrestler's Cond gets the injured marker instead of the typed condition.
      store[L::Cond].set(i, edit.injured ? std::string(WrestlerValue::Injured) : edit.cond);
      store[L::Morale].set(i, edit.morale);
      WriteRetireAndPromotion(store, i, e);
      WriteRosterWinLoss(store, i, name, edit);
      WriteContractAndStatus(store, i, e, RoleCode(edit.role));
    }
    // The release runs after his lines are written, using the name as it was when the edit began.
    if (releases) ReleaseInStore(store, name);
  };
  // Without a release only the wrestler, win/loss and momentum files can change; with one, every
  // store file is saved.
  if (!releases) {
    return SaveChange(store, folder, {StoreFile::Wrestlers, StoreFile::WinLoss, StoreFile::Momentum},
                      change);
  }
  return SaveChange(store, folder, kEveryStoreFile, change);
}

WriteResult ConfirmOtherWrestler(SavedGameStore& store, const SaveFolder& folder,
                                 std::string_view nameIn, const OtherWrestlerEdit& edit) {
  const std::string name(nameIn);
  const EditedWrestler& e = edit.common;
  const auto change = [&] {
    if (auto found = FindWrestlerIndex(store, name)) {
      const std::size_t i = *found;
      WriteRatings(store, i, e);
      WriteRetireAndPromotion(store, i, e);
      store[L::Gender].set(i, e.gender);
      WriteContractAndStatus(store, i, e, std::nullopt);
      store[L::IndieBookings].set(i, edit.indieBookings);
      // Each based-in tag whose shown text equals the chosen one rewrites the Codeline through
      // WriteBasedIn.
      for (std::size_t t = 0; t < kBasedInTags.size(); ++t) {
        if (kBasedInTags[t].shownAs == edit.basedIn)
          store[L::Codeline].set(i, WriteBasedIn(store[L::Codeline].read(i), t));
      }
      // The names are written after the other lines; the rename below does not touch these lists.
      store[L::NormalName].set(i, edit.normalName);
      store[L::ShortName].set(i, edit.shortName);
      store[L::LongName].set(i, edit.longName);
    }
    // The references are renamed only when the Normal Name changed, and this also runs when no
    // wrestler of the old name was found.
    if (edit.normalName != name) RenameReferencesInStore(store, name, edit.normalName);
  };
  // An unchanged name touches only the wrestler file; a rename adds the three files that
  // RenameReferencesInStore edits.
  if (edit.normalName == name) return SaveChange(store, folder, {StoreFile::Wrestlers}, change);
  return SaveChange(store, folder,
                    {StoreFile::Promotions, StoreFile::Championships, StoreFile::TitleHistory,
                     StoreFile::Wrestlers},
                    change);
}

}  // namespace vm
