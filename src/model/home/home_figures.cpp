/*
 * Builds the home screen's captions from the store and writes the three edited figures back. Bank
 * balance and momentum live in the player's promotion records and go through the player_records
 * helpers, read from the last record and written to all. The promoter rating and its warning state
 * live on main data lines. Captions are built from the stored text itself, masked only where the
 * text is number-shaped.
 */
#include "model/home/home_figures.h"

#include "model/common/numbers.h"
#include "model/home/player_records.h"
#include "model/store/save_layout.h"

namespace vm {

std::string BankBalanceCaption(std::string_view balance) {
  // Example: "1234567" gives "$1,234,567"; text that is not number-shaped follows "$" unchanged.
  return "$" + FormatNumber(balance, Mask::Thousands);
}

std::string PercentCaption(std::string_view figure) { return std::string(figure) + "%"; }

std::string PromoterRatingCaption(const SavedGameStore& store) {
  const StoreList& main = store[L::MainData];
  std::string caption = PercentCaption(main.read(MainDataLine::PromoterRating));
  // Only exactly "Yes" adds the warning part; "yes" or anything else leaves the plain percentage.
  if (main.read(MainDataLine::OnWarning) == "Yes") {
    caption += " (On warning - " + main.read(MainDataLine::WarningWeeksLeft) + " week(s) left)";
  }
  return caption;
}

QString OverviewCaption(const QString& saveName, const QString& details) {
  // The two-argument arg substitutes both in one pass, so a "%2" inside the save name is not
  // itself replaced.
  return QStringLiteral("'%1' %2").arg(saveName, details);
}

HomeFigures ReadHomeFigures(const SavedGameStore& store) {
  HomeFigures figures;
  // Without a player record the balance and momentum stay empty, but the rating is still filled
  // from main data.
  if (const std::optional<std::size_t> record = LastPlayerRecord(store)) {
    const StoreList& promotions = store[L::Promotions];
    figures.bankBalance = BankBalanceCaption(promotions.read(*record + PromotionLine::BankBalance));
    figures.promotionMomentum =
        PercentCaption(promotions.read(*record + PromotionLine::PromotionMomentum));
  }
  figures.promoterRating = PromoterRatingCaption(store);
  return figures;
}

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
  // Any stored rating, even an unchanged one, clears the warning, and with nothing to look up this
  // always returns true.
  main.set(MainDataLine::OnWarning, "No");
  main.set(MainDataLine::WarningWeeksLeft, "0");
  return true;
}

}  // namespace vm
