#include "model/home/home_figures.h"

#include "model/common/numbers.h"
#include "model/store/save_layout.h"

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

namespace {

std::string LastPlayerRecordLine(const SavedGameStore& store, std::size_t offset) {
  std::string figure;
  for (std::size_t start : FindPlayerPromotionRecord(store)) {
    figure = store[L::Promotions].read(start + offset);
  }
  return figure;
}

bool SetPlayerRecordLines(SavedGameStore& store, std::size_t offset, const std::string& figure) {
  const std::vector<std::size_t> records = FindPlayerPromotionRecord(store);
  for (std::size_t start : records) store[L::Promotions].set(start + offset, figure);
  return !records.empty();
}

}  // namespace

std::string StoredBankBalance(const SavedGameStore& store) {
  return LastPlayerRecordLine(store, PromotionLine::BankBalance);
}

std::string StoredPromotionMomentum(const SavedGameStore& store) {
  return LastPlayerRecordLine(store, PromotionLine::PromotionMomentum);
}

std::string StoredPromoterRating(const SavedGameStore& store) {
  return store[L::MainData].read(MainDataLine::PromoterRating);
}

bool StoreBankBalance(SavedGameStore& store, const std::string& figure) {
  return SetPlayerRecordLines(store, PromotionLine::BankBalance, figure);
}

bool StorePromotionMomentum(SavedGameStore& store, const std::string& figure) {
  return SetPlayerRecordLines(store, PromotionLine::PromotionMomentum, figure);
}

bool StorePromoterRating(SavedGameStore& store, const std::string& figure) {
  StoreList& main = store[L::MainData];
  main.set(MainDataLine::PromoterRating, figure);
  main.set(MainDataLine::OnWarning, "No");
  main.set(MainDataLine::WarningWeeksLeft, "0");
  return true;
}

}  // namespace vm
