// What the lines of a save's files mean: named line numbers and offsets, the
// tags kept inside text lines, and the in-game date.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vm {

class SavedGameStore;

// The save's seven data files.
namespace SaveFile {
inline constexpr std::string_view Wrestlers = "wrestlers.bv1";
inline constexpr std::string_view MainData = "maindata.bv1";
inline constexpr std::string_view Promotions = "promotions.bv1";
inline constexpr std::string_view Championships = "championships.bv1";
inline constexpr std::string_view TitleHistory = "titlehistory.bv1";
inline constexpr std::string_view WinLoss = "winloss.bv1";
inline constexpr std::string_view Momentum = "momentum.bv1";
// In the order the loader reads them.
inline constexpr std::array<std::string_view, 7> All = {
    Wrestlers, MainData, Promotions, Championships, TitleHistory, WinLoss, Momentum};
}  // namespace SaveFile

// Literal values the game writes in wrestler lines.
namespace WrestlerValue {
inline constexpr std::string_view FreeAgent = "Free Agent";
inline constexpr std::string_view Female = "Female";
inline constexpr std::string_view Male = "Male";
inline constexpr std::string_view Heel = "Heel";
inline constexpr std::string_view Face = "Face";
inline constexpr std::string_view Light = "Light";
inline constexpr std::string_view Heavy = "Heavy";
inline constexpr std::string_view Injured = "Inj";
inline constexpr std::string_view Retired = "R";
inline constexpr std::string_view DecidedToRetire = "D";
inline constexpr std::string_view NoValet = "no";
inline constexpr std::string_view Available = "0";
}  // namespace WrestlerValue

// Lines of maindata.bv1, counted from 0.
namespace MainDataLine {
inline constexpr std::size_t PlayerPromotionName = 0;
inline constexpr std::size_t DateWord = 2;
inline constexpr std::size_t DayOfMonth = 3;
inline constexpr std::size_t CurrentMonth = 4;
inline constexpr std::size_t CurrentYear = 5;
inline constexpr std::size_t PromoterRating = 6;
inline constexpr std::size_t OnWarning = 7;
inline constexpr std::size_t WarningWeeksLeft = 8;
// The lines the program addresses end at line 324.
inline constexpr std::size_t UsedLines = 325;
}  // namespace MainDataLine

// The ten feud slots of maindata.bv1 and their companion lines.
namespace FeudSlot {
inline constexpr std::size_t Count = 10;
inline constexpr std::size_t First = 91;
inline constexpr std::size_t Lines = 12;
// Offsets inside a slot.
inline constexpr std::size_t FeudType = 0;
inline constexpr std::size_t FeudLongevity = 3;
inline constexpr std::size_t FeudHeat = 4;
inline constexpr std::size_t FeudState = 5;
inline constexpr std::size_t FeudParticipant1 = 6;
inline constexpr std::size_t FeudParticipant2 = 7;
inline constexpr std::size_t FeudParticipant3 = 8;
inline constexpr std::size_t FeudParticipant4 = 9;
inline constexpr std::string_view Singles = "Singles";
inline constexpr std::string_view TagTeam = "Tag Team";
inline constexpr std::string_view Cold = "Cold";
inline constexpr std::string_view Hot = "Hot";

constexpr std::size_t Start(std::size_t k) { return First + Lines * k; }
// The three lines and the two lines elsewhere in the file that belong to slot k.
constexpr std::size_t AuxTripleStart(std::size_t k) { return 275 + 3 * k; }
constexpr std::size_t AuxPairStart(std::size_t k) { return 305 + 2 * k; }
}  // namespace FeudSlot

// Offsets of the lines of a 164-line promotion record.
namespace PromotionLine {
inline constexpr std::size_t RecordLines = 164;
inline constexpr std::size_t PromotionName = 0;
inline constexpr std::size_t BankBalance = 4;
inline constexpr std::size_t WrestlerRefLine = 7;
inline constexpr std::size_t TvReach = 11;
inline constexpr std::size_t HouseShowAttendance = 40;
inline constexpr std::size_t AShowTvAttendance = 41;
inline constexpr std::size_t PromotionMomentum = 45;
inline constexpr std::size_t BigShowBuys = 47;
inline constexpr std::size_t BigShowAttendanceBase = 48;
// Name lines of the four pairs; each is followed by its companion line.
inline constexpr std::array<std::size_t, 4> WrestlerRefPairs = {93, 95, 97, 99};
inline constexpr std::array<std::size_t, 2> WrestlerRefSingles = {101, 102};
inline constexpr std::size_t WrestlerRefListFirst = 108;
inline constexpr std::size_t WrestlerRefListLines = 16;
inline constexpr std::size_t WrestlerRefLineCompanion = 124;
inline constexpr std::size_t BShowAttendancePercent = 147;
inline constexpr std::string_view National = "National";
inline constexpr std::string_view NoWrestler = "NA";
inline constexpr std::string_view EmptyPlace = "-";
}  // namespace PromotionLine

// The four TV show blocks of a promotion record and the lines inside a block.
namespace ShowBlock {
inline constexpr std::size_t Lines = 7;
inline constexpr std::array<std::size_t, 4> Starts = {12, 19, 26, 33};  // A1, A2, B1, B2
inline constexpr std::size_t ShowName = 0;
inline constexpr std::size_t ShowKind = 4;
inline constexpr std::size_t ShowFigure = 6;
inline constexpr std::string_view PPV = "PPV";
}  // namespace ShowBlock

// Offsets of the lines of a 20-line championship record.
namespace ChampionshipLine {
inline constexpr std::size_t RecordLines = 20;
inline constexpr std::size_t TitleOwner = 0;
inline constexpr std::size_t TitleName = 1;
inline constexpr std::size_t TitleHolder = 6;
inline constexpr std::size_t TitleHolderMember1 = 7;
inline constexpr std::size_t TitleHolderMember2 = 8;
inline constexpr std::size_t TitleHolderMember3 = 9;
inline constexpr std::size_t HolderCounter1 = 10;
inline constexpr std::size_t HolderCounter2 = 13;
inline constexpr std::size_t TitleTags = 17;
inline constexpr std::string_view Vacant = "Vacant";
}  // namespace ChampionshipLine

// The kinds of line that hold a wrestler's Normal Name.
enum class NameLine {
  Valet,                  // a wrestler's Valet
  PromotionRefLine,       // a promotion's WrestlerRefLine (+7)
  PromotionRefPair,       // the name line of one of a promotion's four pairs
  PromotionRefSingle,     // one of a promotion's two single lines
  PromotionRefList,       // one of a promotion's sixteen list lines
  TitleHolder,            // a singles title's holder
  TitleMember,            // a tag-team or trio title's member line
  FeudParticipant,        // a feud slot's participant line
};

// What each kind of line holds when it names nobody: the game's own text for
// an empty place there, or the empty text. The empty text means nobody in
// every kind of line.
struct EmptyPlace {
  NameLine line;
  std::string_view text;
};
inline constexpr std::array<EmptyPlace, 8> kEmptyPlaces = {{
    {NameLine::Valet, WrestlerValue::NoValet},
    {NameLine::PromotionRefLine, PromotionLine::NoWrestler},
    {NameLine::PromotionRefPair, ""},
    {NameLine::PromotionRefSingle, ""},
    {NameLine::PromotionRefList, PromotionLine::EmptyPlace},
    {NameLine::TitleHolder, ChampionshipLine::Vacant},
    {NameLine::TitleMember, ""},
    {NameLine::FeudParticipant, ""},
}};

// The text a line of that kind holds when it names nobody.
std::string_view EmptyPlaceText(NameLine line);

// True when a line of that kind holding `text` refers to the wrestler called
// `name`: it holds his name, and his name is not what that kind of line holds
// for an empty place (such a line cannot be told from an empty one).
bool RefersTo(NameLine line, std::string_view text, std::string_view name);

// True when the text is what some kind of name line holds for an empty place
// ("no", "NA", "-", "Vacant" or the empty text).
bool IsEmptyPlaceText(std::string_view text);

// The three lines appended to the title history for a vacated title.
namespace TitleHistoryEntry {
inline constexpr std::string_view Vacated = "Vacated";
}  // namespace TitleHistoryEntry

// Where a wrestler is based, kept as a tag inside his Codeline.
struct BasedInTag {
  std::string_view tag;
  std::string_view shownAs;
};
inline constexpr std::array<BasedInTag, 4> kBasedInTags = {{
    {"<BASE=USA>", "USA"},
    {"<BASE=UK>", "UK"},
    {"<BASE=JAP>", "Japan"},
    {"<BASE=OTH>", "Other"},
}};

// The index into kBasedInTags of the first tag (in table order) found in the
// Codeline, or none.
std::optional<std::size_t> ReadBasedIn(std::string_view codeline);

// The Codeline with the chosen tag in place: unchanged when it already holds
// that tag, otherwise every based-in tag removed and the chosen one appended.
std::string WriteBasedIn(std::string_view codeline, std::size_t tagIndex);

inline constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// "st ", "nd ", "rd " or "th " for a day of the month given as text.
std::string DaySuffix(std::string_view day);

// The in-game date as written into title-history entries, for example
// "Week 3rd March 2026".
std::string InGameDateText(const SavedGameStore& store);

}  // namespace vm
