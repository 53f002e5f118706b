// The figures and the overview the home screen shows for a loaded save.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "model/store/saved_game_store.h"

namespace vm {

// "$" and the balance written with "##,000".
std::string BankBalanceCaption(std::string_view balance);

// The text followed by "%".
std::string PercentCaption(std::string_view figure);

// The promoter rating with "%" and, when the promoter is on warning, the weeks left.
std::string PromoterRatingCaption(const SavedGameStore& store);

// The overview of a loaded save, "'<save name>' <details>", made of the texts
// the save chooser shows: the save's folder name and its details.
QString OverviewCaption(const QString& saveName, const QString& details);

struct HomeFigures {
  // None when no promotion record is the player's: the save has no such figure.
  std::optional<std::string> bankBalance;
  std::optional<std::string> promotionMomentum;
  std::string promoterRating;
};

// The captions after a load; where several records are the player's, the last one's.
HomeFigures ReadHomeFigures(const SavedGameStore& store);

// The figures as the editors offer them for editing: the bank balance and the
// momentum of the player's last record ("" when there is none), the rating as stored.
std::string StoredBankBalance(const SavedGameStore& store);
std::string StoredPromotionMomentum(const SavedGameStore& store);
std::string StoredPromoterRating(const SavedGameStore& store);

// Store an accepted figure as typed; false when it found no place. The bank
// balance and the momentum go to every record of the player's promotion
// (none: nowhere). A new promoter rating also takes the promoter off warning.
bool StoreBankBalance(SavedGameStore& store, const std::string& figure);
bool StorePromotionMomentum(SavedGameStore& store, const std::string& figure);
bool StorePromoterRating(SavedGameStore& store, const std::string& figure);

}  // namespace vm
