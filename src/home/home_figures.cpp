#include "home/home_figures.h"

#include "common/numbers.h"
#include "store/save_layout.h"

namespace vm {

std::string BankBalanceCaption(std::string_view balance) {
  return "$" + FormatNumber(balance, Mask::Thousands);
}

std::string PercentCaption(std::string_view figure) { return std::string(figure) + "%"; }

std::string PromoterRatingCaption(const SavedGameStore& store) {
  const StoreList& main = store[L::MainData];
  std::string caption = PercentCaption(main.read(MainDataLine::PromoterRating));
  if (main.read(MainDataLine::OnWarning) == "Yes") {
    caption += " (On warning - " + main.read(MainDataLine::WarningWeeksLeft) + " week(s) left)";
  }
  return caption;
}

std::string OverviewCaption(std::string_view saveName, std::string_view details) {
  return "'" + std::string(saveName) + "' " + std::string(details);
}

HomeFigures ReadHomeFigures(const SavedGameStore& store, std::string_view saveName,
                            std::string_view details) {
  HomeFigures figures;
  const StoreList& promotions = store[L::Promotions];
  for (std::size_t start : FindPlayerPromotionRecord(store)) {
    figures.bankBalance = BankBalanceCaption(promotions.read(start + PromotionLine::BankBalance));
    figures.promotionMomentum =
        PercentCaption(promotions.read(start + PromotionLine::PromotionMomentum));
  }
  figures.promoterRating = PromoterRatingCaption(store);
  figures.overview = OverviewCaption(saveName, details);
  return figures;
}

}  // namespace vm
