// Saving an edited wrestler: the values an editor read from its controls go
// into the wrestler's store entries, the follow-up runs (a release from the
// player's promotion, or the renaming of his references), and the files are
// rewritten.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/store/save_folder.h"
#include "model/store/saved_game_store.h"

namespace vm {

// The roles the roster editor offers and the codes stored for them.
struct RoleChoice {
  std::string_view shown;
  std::string_view code;
};
inline constexpr std::array<RoleChoice, 4> kRoleChoices = {{
    {"Lower Carder", "1"},
    {"Mid Carder", "2"},
    {"Upper Carder", "3"},
    {"Non-Wrestling", "0"},
}};

// The stored code of a role shown in the editor; "0" for any other text.
std::string_view RoleCode(std::string_view shown);

// Where an edited wrestler stands towards retirement.
enum class Retirement {
  Years,            // the years still to go, as yearsToRetire gives them
  Retired,          // stored as "R"
  DecidedToRetire,  // stored as "D"
};

// What both editors read from their controls, as the bytes to store. Scroll
// bar values come as whole-number text ("37").
struct EditedWrestler {
  std::string drawValue;    // DrawScroll
  std::string ability;      // AbilityScroll
  std::string hardcore;     // HCScroll
  std::string micSkills;    // MicScroll
  std::string charisma;     // CharismaScroll
  Retirement retirement = Retirement::Years;
  std::string yearsToRetire;  // with Years: the figure shown, as stored or as RetireScroll set it
  std::string promotion;    // text of PromCombo
  std::string gender;       // text of GenderCombo
  std::string disp;         // text of DispCombo
  std::string weightClass;  // text of WeightCombo
  std::string expireMonth;  // text of ExpireMonthCombo
  std::string expireYear;   // text of ExpireYearCombo
  std::string wages;        // text of WagesTxt as typed
  // Shown as available: as loaded, or made available in the editor. Making an
  // unavailable wrestler available heals him and clears his status text.
  bool available = false;
};

// The roster window's values (the player's contracted wrestlers).
struct RosterWrestlerEdit {
  EditedWrestler common;
  bool injured = false;  // stored as "Inj" in place of a condition
  std::string cond;      // when not injured: the condition figure shown
  std::string morale;    // MoraleScroll
  std::string role;      // text of RoleCombo
  std::string wins;      // text of WinsTxt as typed
  std::string losses;    // text of LossesTxt as typed
  std::string momentum;  // MomScroll
};

// The other-wrestlers window's values.
struct OtherWrestlerEdit {
  EditedWrestler common;
  std::string normalName;     // text of NormalNameTxt
  std::string shortName;      // text of ShortNameTxt
  std::string longName;       // text of LongNametxt
  std::string indieBookings;  // text of IndieBookingsCombo
  std::string basedIn;        // text of BasedInCombo: "USA", "UK", "Japan" or "Other"
};

// Saves the roster window's wrestler called name (the list's text): writes the
// values into the first wrestler of that name (nothing when there is none);
// the gender, with the genders of all his win/loss entries, only when it
// changed; wins, losses and momentum at every win/loss entry of his (momentum
// only where the momentum file has a line for the entry). When the promotion
// chosen is not the player's and that wrestler is in the player's promotion,
// releases him. Then saves as one change the files of the release, if there
// was one, then "wrestlers.bv1", "winloss.bv1" and "momentum.bv1", each where
// it changed. When they cannot be saved, the store is as it was before.
WriteResult ConfirmRosterWrestler(SavedGameStore& store, const SaveFolder& folder,
                                  std::string_view name, const RosterWrestlerEdit& edit);

// Saves the other-wrestlers window's wrestler called name: writes the values,
// names, indie bookings and based-in tag into the first wrestler of that name
// (nothing when there is none). When the Normal Name changed, renames his
// references. Then saves as one change "promotions.bv1", "championships.bv1"
// and "titlehistory.bv1" (on a rename) and "wrestlers.bv1", each where it
// changed. When they cannot be saved, the store is as it was before.
WriteResult ConfirmOtherWrestler(SavedGameStore& store, const SaveFolder& folder,
                                 std::string_view name, const OtherWrestlerEdit& edit);

}  // namespace vm
