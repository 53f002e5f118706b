/*
 * Reads and stores the player's attendance, big-show buys and weekly show figures in the
 * promotions list. A figure's line is a record start from FindPlayerPromotionRecord plus a
 * PromotionLine offset, or for a weekly show, plus that show's block start and an offset within
 * the block. Big-show attendance and buys are always stored encoded, and a weekly show's figure
 * only when its kind line is not PPV. Reads take the last record, except ReadViewership, which
 * takes the first, and stores write every record.
 */
#include "model/shows/show_figures.h"

#include <vector>

#include "model/common/numbers.h"
#include "model/home/player_records.h"
#include "model/store/encodings.h"
#include "model/store/save_layout.h"

namespace vm {

namespace {

// BigShow, and any value outside the enum, falls through to the base line after the switch.
std::size_t AttendanceLine(Attendance figure) {
  switch (figure) {
    case Attendance::HouseShow: return PromotionLine::HouseShowAttendance;
    case Attendance::AShowTv: return PromotionLine::AShowTvAttendance;
    case Attendance::BShowPercent: return PromotionLine::BShowAttendancePercent;
    case Attendance::BigShow: break;
  }
  return PromotionLine::BigShowAttendanceBase;
}

// A B-show percentage of "-" has never been set; the game's own default is 60.
constexpr std::string_view kUnsetPercent = "-";
constexpr std::string_view kDefaultPercent = "60";

std::size_t ShowLine(std::size_t record, std::size_t show, std::size_t inBlock) {
  return record + ShowBlock::Starts.at(show) + inBlock;
}

bool IsPayPerView(const StoreList& promotions, std::size_t record, std::size_t show) {
  return promotions.read(ShowLine(record, show, ShowBlock::ShowKind)) == ShowBlock::PPV;
}

Figure ShowFigure(const StoreList& promotions, std::size_t record, std::size_t show) {
  const std::string& figure = promotions.read(ShowLine(record, show, ShowBlock::ShowFigure));
  // A pay-per-view figure is plain text read as a Figure, while a TV show's figure is decoded as
  // viewers.
  return IsPayPerView(promotions, record, show) ? ReadFigure(figure) : DecodeNationalViewers(figure);
}

}  // namespace

std::optional<std::string> ReadAttendance(SavedGameStore& store, Attendance figure) {
  const std::vector<std::size_t> records = FindPlayerPromotionRecord(store);
  if (records.empty()) return std::nullopt;
  StoreList& promotions = store[L::Promotions];
  const std::size_t offset = AttendanceLine(figure);
  // This is why the store is not const: reading the percentage writes "60" into every record
  // holding exactly "-", so a read alone changes the save.
  if (figure == Attendance::BShowPercent) {
    for (std::size_t record : records) {
      if (promotions.read(record + offset) == kUnsetPercent) {
        promotions.set(record + offset, std::string(kDefaultPercent));
      }
    }
  }
  // Read after the fix, so an unset last record shows "60" rather than "-".
  const std::string& line = promotions.read(records.back() + offset);
  // Only the big show's line holds an encoded base; the others are returned as stored.
  if (figure == Attendance::BigShow) return DecodeBigShowAttendance(line);
  return line;
}

std::string AttendanceCaption(Attendance figure, std::string_view edited) {
  // Example: "75" gives "75% of the A-Show Attendance"; other figures go through ReadFigure, so a
  // number beyond any double shows as its digits and not "inf".
  if (figure == Attendance::BShowPercent) return std::string(edited) + "% of the A-Show Attendance";
  return FormatNumber(ReadFigure(edited), Mask::Thousands);
}

bool StoreAttendance(SavedGameStore& store, Attendance figure, std::string_view typed) {
  // The big show's figure is encoded once, and that same text goes to every record.
  return SetPlayerRecordLines(store, AttendanceLine(figure),
                              figure == Attendance::BigShow ? EncodeBigShowAttendance(typed) : std::string(typed));
}

std::optional<Figure> ReadPpvBuys(const SavedGameStore& store) {
  const std::optional<std::size_t> record = LastPlayerRecord(store);
  if (!record) return std::nullopt;
  return DecodeBigShowBuys(store[L::Promotions].read(*record + PromotionLine::BigShowBuys));
}

bool StorePpvBuys(SavedGameStore& store, double buys) {
  return SetPlayerRecordLines(store, PromotionLine::BigShowBuys, EncodeBigShowBuys(buys));
}

std::optional<Viewership> ReadViewership(const SavedGameStore& store) {
  const std::vector<std::size_t> records = FindPlayerPromotionRecord(store);
  if (records.empty()) return std::nullopt;
  // The first record, unlike every other read here, which takes the last.
  const std::size_t record = records.front();
  const StoreList& promotions = store[L::Promotions];
  Viewership viewership;
  // National only when the reach line equals PromotionLine::National exactly.
  viewership.national = promotions.read(record + PromotionLine::TvReach) == PromotionLine::National;
  for (std::size_t show = 0; show < viewership.shows.size(); ++show) {
    viewership.shows[show] = {promotions.read(ShowLine(record, show, ShowBlock::ShowName)),
                              ShowFigure(promotions, record, show)};
  }
  return viewership;
}

std::optional<Figure> ReadShowFigure(const SavedGameStore& store, std::size_t show) {
  const std::optional<std::size_t> record = LastPlayerRecord(store);
  if (!record) return std::nullopt;
  return ShowFigure(store[L::Promotions], *record, show);
}

bool StoreShowFigure(SavedGameStore& store, std::size_t show, std::string_view typed) {
  StoreList& promotions = store[L::Promotions];
  const std::vector<std::size_t> records = FindPlayerPromotionRecord(store);
  for (std::size_t record : records) {
    // The kind is checked per record, so one typed figure may be stored raw in one record and
    // encoded in another. Viewers are encoded from the number the text begins with: "1500abc"
    // stores 1500.
    promotions.set(ShowLine(record, show, ShowBlock::ShowFigure),
                   IsPayPerView(promotions, record, show) ? std::string(typed)
                                                          : EncodeNationalViewers(NumericValue(typed)));
  }
  // False only when no record is the player's, in which case nothing was written.
  return !records.empty();
}

}  // namespace vm
