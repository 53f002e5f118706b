// The figures and the overview the home screen shows for a loaded save.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/saved_game_store.h"

namespace vm {

// "$" and the balance written with "##,000".
std::string BankBalanceCaption(std::string_view balance);

// The text followed by "%".
std::string PercentCaption(std::string_view figure);

// The promoter rating with "%" and, when the promoter is on warning, the weeks left.
std::string PromoterRatingCaption(const SavedGameStore& store);

// "'<save name>' <details>".
std::string OverviewCaption(std::string_view saveName, std::string_view details);

struct HomeFigures {
  // None when no promotion record is the player's: the labels keep their captions.
  std::optional<std::string> bankBalance;
  std::optional<std::string> promotionMomentum;
  std::string promoterRating;
  std::string overview;
};

// The captions after a load; where several records are the player's, the last one's.
HomeFigures ReadHomeFigures(const SavedGameStore& store, std::string_view saveName,
                            std::string_view details);

}  // namespace vm
