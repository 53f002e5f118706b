/*
 * Generates demo save folders for the game. SaveWriter builds one save in memory (promotions,
 * wrestlers and rosters, championships, feuds and histories), then renders each file listed in
 * vm::SaveFile::All as lines. WriteSave clears a folder and writes those files, plus an optional
 * header file. Each save seeds its Dice from a fixed start plus its index, and every value comes
 * from that one sequence, so the order of steps in build() fixes every byte. ParseDemoCommand
 * turns arguments into DemoOptions, WriteDemoGameFolder writes the named or default saves, and
 * RunDemoSave joins them with usage text and exit codes 2, 1 or 0.
 */
#include "demo_save/demo_save.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <ostream>
#include <set>
#include <system_error>

#include "demo_save/demo_names.h"
#include "model/common/numbers.h"
#include "model/store/encodings.h"
#include "model/store/save_folder.h"
#include "model/store/save_layout.h"
#include "model/store/saved_game_store.h"

namespace vmdemo {

namespace fs = std::filesystem;
using vm::L;

namespace {

// Where the pseudo-random numbers of the first save begin; the n-th save
// begins n steps further on. Fixed, so that every run writes the same bytes.
constexpr std::uint64_t kGeneratorStart = 0x2026'0322'B1A7'C0DEULL;

// The main data file has exactly this many lines; each starts as a random number from 0 to 100
// before the known lines are set.
constexpr std::size_t kMainDataLines = 360;
// Titles 0 to 3 belong to the player's promotion; the rest go round the other promotions.
constexpr std::size_t kPlayerTitles = 4;
// Upper limit for --wrestlers; kMaxCount is the upper limit for --promotions, --titles and
// --history.
constexpr std::size_t kMaxWrestlers = 1'000'000;
constexpr std::size_t kMaxCount = 1'000'000;

// What tells the saves apart: whose career it is, when, and how it is going.
struct Profile {
  // Taken modulo the promotion count in SaveWriter's constructor, so it is valid for any number of
  // promotions.
  std::size_t playerPromotion;
  const char* day;
  const char* month;
  int year;
  const char* week;
  const char* promoterRating;
  const char* onWarning;
  const char* warningWeeksLeft;
  const char* bankBalance;
  const char* momentum;
  // Passed through vm::EncodeNationalViewers before being written; weeklyBuys, by contrast, is
  // written exactly as given.
  int aShowViewers;
  const char* weeklyBuys;
  int bShowViewers;
  // When true, the player's B-show attendance percent is written as PromotionLine::EmptyPlace
  // instead of a number.
  bool unsetBShowPercent;
  // The header's date and time, as the game wrote them.
  const char* savedDate;
  const char* savedTime;
};

// The save index picks a profile modulo 2, so saves 0 and 2 share a profile but start their dice
// at different points. The text fields, padding and leading zeros included, go into the files
// exactly as written here.
constexpr std::array<Profile, 2> kProfiles = {{
    {0, "22", "March", 2026, "Week 12, 2026", "72", "No", "0", "4850000", "82", 1250000, "45000",
     420000, false, "14/11/2025", "21:47"},
    {3, "3", "August", 2027, "Week 31, 2027", "38", "Yes", "3", "612500", "47", 310000, "0012000",
     95000, true, "  02/12/2025  ", "  08:05 "},
}};

// Days, networks and slots are drawn only for show blocks that have a name.
constexpr std::array<std::string_view, 7> kDays = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                                    "Friday", "Saturday", "Sunday"};
constexpr std::array<std::string_view, 5> kNetworks = {"Channel 9", "Harborview TV", "Ringside One",
                                                        "Metro Sports", "Copper Cable"};
constexpr std::array<std::string_view, 3> kSlots = {"Prime Time", "Late Night", "Afternoon"};
// Other promotions take their TV reach by p % 4 and their size by p % 5; the player's reach is
// always national.
constexpr std::array<std::string_view, 4> kTvReaches = {"National", "Regional", "Cult", "Local"};
constexpr std::array<std::string_view, 5> kSizes = {"Global", "National", "Regional", "Cult", "Local"};
constexpr std::array<std::string_view, 4> kFeudReasons = {"Personal", "Title", "Betrayal", "Respect"};

// Plain decimal text, with no padding or separators.
std::string Text(long long n) { return std::to_string(n); }

// The players, places and figures of one save, built up before its files are
// written out.
class SaveWriter {
 public:
  // Members are initialised in declaration order, and profile_ and promotionCount_ are declared
  // before player_, so player_ can use both. promotionCount_ must be at least 2, because other()
  // divides by promotionCount_ - 1.
  SaveWriter(const DemoOptions& options, std::size_t index)
      : profile_(kProfiles[index % kProfiles.size()]),
        dice_(kGeneratorStart + index),
        wrestlerCount_(options.wrestlers),
        promotionCount_(options.promotionCount()),
        titleCount_(options.titleCount()),
        historyEntries_(options.historyEntryCount()),
        player_(profile_.playerPromotion % promotionCount_) {}

  // Every step draws from dice_, and several steps write into the wrestler records, so this order
  // matters. The champions and the main data are built before the loop because formTeam writes
  // TagTeam and Stable fields, which must already be set when wrestlerLines copies the records. A
  // file name that matches none of the cases gets an empty file.
  DemoSave build() {
    nameThePromotions();
    hireTheWrestlers();
    shapeThePlayersRoster();
    DemoSave save;
    save.files.reserve(vm::SaveFile::All.size());
    std::vector<std::string> championships = crownTheChampions();
    std::vector<std::string> main = mainData();  // names the tag teams of the feuds
    for (std::string_view file : vm::SaveFile::All) {
      std::vector<std::string> lines;
      if (file == vm::SaveFile::Wrestlers) lines = wrestlerLines();
      if (file == vm::SaveFile::MainData) lines = std::move(main);
      if (file == vm::SaveFile::Promotions) lines = promotionLines();
      if (file == vm::SaveFile::Championships) lines = std::move(championships);
      if (file == vm::SaveFile::TitleHistory) lines = historyLines();
      if (file == vm::SaveFile::WinLoss) lines = winLossLines();
      if (file == vm::SaveFile::Momentum) lines = momentumLines();
      save.files.emplace_back(std::string(file), std::move(lines));
    }
    // Four header lines: a format string, the player's promotion with the week, then the profile's
    // saved date and time exactly as given.
    save.header = {"BVCE-SAVE 1.4", promotions_[player_] + " - " + profile_.week, profile_.savedDate,
                   profile_.savedTime};
    return save;
  }

 private:
  using Record = std::array<std::string, vm::kWrestlerRecordLines>;

  // A writable reference to one line of wrestler w's record, found through vm::ListIndex.
  std::string& field(std::size_t w, L list) { return wrestlers_[w][vm::ListIndex(list)]; }
  const std::string& name(std::size_t w) { return field(w, L::NormalName); }
  // One past the last promotion, which is why rosters_ gets promotionCount_ + 1 entries.
  std::size_t freeAgents() const { return promotionCount_; }  // roster number of the free agents
  // The q-th promotion that is not the player's.
  std::size_t other(std::size_t q) const {
    // Skips the player. Example: with 8 promotions and player 3, q = 3 gives 4, q = 6 gives 7, and
    // q = 7 wraps round to 0.
    q %= promotionCount_ - 1;
    return q < player_ ? q : q + 1;
  }
  // The player's roster, by position; small saves reuse wrestlers.
  std::size_t mine(std::size_t k) const {
    // Wraps round, so any k is valid as long as the player's roster is not empty.
    const std::vector<std::size_t>& r = rosters_[player_];
    return r[k % r.size()];
  }

  void nameThePromotions() {
    promotions_.reserve(promotionCount_);
    for (std::size_t p = 0; p < promotionCount_; ++p) promotions_.push_back(PromotionNameAt(p));
  }

  void hireTheWrestlers() {
    // Who works where: a sixth for the player, some free agents, the rest
    // spread over the other promotions, then shuffled.
    const std::size_t n = wrestlerCount_;
    // Example n = 150: the player gets max(18, 25) = 25 wrestlers, the free agents max(2, 20) =
    // 20, and the other 105 go round-robin over the other promotions through other().
    const std::size_t playerCount = std::max<std::size_t>(18, n / 6);
    const std::size_t freeCount = std::max<std::size_t>(2, n * 2 / 15);
    std::vector<std::size_t> where;
    where.reserve(n);
    where.insert(where.end(), playerCount, player_);
    where.insert(where.end(), freeCount, freeAgents());
    for (std::size_t q = 0; where.size() < n; ++q) where.push_back(other(q));
    // A Fisher-Yates shuffle driven by dice_, so the assignment is random but the same on every
    // run.
    for (std::size_t i = n - 1; i > 0; --i) {
      std::swap(where[i], where[static_cast<std::size_t>(dice_.between(0, static_cast<int>(i)))]);
    }

    // Each roster lists its wrestlers in rising index order, because w is pushed in ascending
    // order.
    rosters_.resize(promotionCount_ + 1);
    wrestlers_.resize(n);
    for (std::size_t w = 0; w < n; ++w) {
      rosters_[where[w]].push_back(w);
      fillWrestler(w, where[w]);
    }
    // A few valets, and a retired legend among the free agents.
    for (std::size_t p = 0; p < promotionCount_; ++p) {
      const std::vector<std::size_t>& r = rosters_[p];
      if (p == player_ || r.size() < 5) continue;
      field(r[1], L::Role) = "0";
      field(r[0], L::Valet) = name(r[1]);
    }
    // front() needs at least one free agent. This overrides the Retire and Desc values that
    // fillWrestler drew for that wrestler.
    const std::size_t legend = rosters_[freeAgents()].front();
    field(legend, L::Retire) = std::string(vm::WrestlerValue::Retired);
    field(legend, L::Desc) = "Retired legend; still turns up for a handshake";
  }

  // The calls below run in a fixed order and most of them draw from dice_, so adding, removing or
  // reordering a draw shifts every later value in the save.
  void fillWrestler(std::size_t w, std::size_t promotion) {
    const WrestlerName n = WrestlerNameAt(w, dice_);
    const bool free = promotion == freeAgents();
    const bool female = n.sex == Sex::Female;
    Record& r = wrestlers_[w];
    const auto set = [&r](L list, std::string value) { r[vm::ListIndex(list)] = std::move(value); };
    set(L::NormalName, n.normal);
    set(L::ShortName, n.shortName);
    set(L::ProfilePicName, "wrestler" + Text(static_cast<long long>(w) + 1) + ".jpg");
    set(L::Promotion, free ? std::string(vm::WrestlerValue::FreeAgent) : promotions_[promotion]);
    set(L::Brand, "None");
    set(L::Gender, std::string(female ? vm::WrestlerValue::Female : vm::WrestlerValue::Male));
    set(L::DrawValue, Text(dice_.between(15, 92)));
    set(L::Ability, Text(dice_.between(20, 96)));
    set(L::Desc, std::string(Description(dice_)));
    set(L::Expires, free ? std::string(vm::WrestlerValue::FreeAgent)
                         : std::string(vm::kMonthNames[static_cast<std::size_t>(dice_.between(0, 11))]) +
                               " " + Text(profile_.year + dice_.between(0, 3)));
    set(L::Wages, Text(dice_.between(10, 400) * 50));
    set(L::IndieBookings, dice_.chance(30) ? "Yes" : "No");
    set(L::Codeline, "<AGE=" + Text(dice_.between(19, 46)) + ">" + basedIn(promotion) + "<EXP=" +
                         Text(dice_.between(1, 25)) + ">");
    set(L::RegProms, Text(dice_.between(0, 3)));
    // Roll 1-5 gives role "0" (5%), 6-40 gives "1", 41-80 gives "2", and 81-100 gives "3".
    const int role = dice_.between(1, 100);
    set(L::Role, role <= 5 ? "0" : role <= 40 ? "1" : role <= 80 ? "2" : "3");
    set(L::Disp, std::string(dice_.chance(50) ? vm::WrestlerValue::Face : vm::WrestlerValue::Heel));
    set(L::Finisher, FinisherName(dice_));
    set(L::FinisherType, std::string(FinisherType(dice_)));
    set(L::TagTeam, "None");
    set(L::Stable, "None");
    set(L::Injury, std::string(vm::WrestlerValue::Available));
    set(L::Status, "");
    set(L::Cond, Text(dice_.between(55, 100)));
    // A 3 percent chance of an injury lasting 1 to 8 weeks; it overwrites the Injury, Status and
    // Cond values set just above.
    if (dice_.chance(3)) {
      const int weeks = dice_.between(1, 8);
      set(L::Injury, Text(weeks));
      set(L::Status, "Injured - out for " + Text(weeks) + " weeks");
      set(L::Cond, std::string(vm::WrestlerValue::Injured));
    }
    set(L::Valet, std::string(vm::WrestlerValue::NoValet));
    set(L::RingStyle, std::string(RingStyle(dice_)));
    set(L::Morale, Text(dice_.between(30, 100)));
    set(L::Retire, Text(dice_.between(2, 25)));
    set(L::MicSkills, Text(dice_.between(10, 95)));
    set(L::Hardcore, Text(dice_.between(5, 90)));
    set(L::WeightClass,
        std::string(dice_.chance(female ? 70 : 25) ? vm::WrestlerValue::Light : vm::WrestlerValue::Heavy));
    set(L::Charisma, Text(dice_.between(15, 95)));
    set(L::LongName, n.longName);
  }

  // Where a wrestler is based: mostly where the promotion is.
  std::string basedIn(std::size_t promotion) {
    std::size_t tag = 0;  // USA
    const int roll = dice_.between(1, 100);
    // Promotions 5 and 6 are the ones appendPromotion places in the UK and Japan; they favour tags
    // 1 and 2 respectively. Everyone else is 70% tag 0 and 10% each for tags 1, 2 and 3.
    if (promotion == 5) {
      tag = roll <= 75 ? 1 : roll <= 90 ? 0 : 3;
    } else if (promotion == 6) {
      tag = roll <= 75 ? 2 : roll <= 90 ? 0 : 3;
    } else {
      tag = roll <= 70 ? 0 : roll <= 80 ? 1 : roll <= 90 ? 2 : 3;
    }
    return std::string(vm::kBasedInTags[tag].tag);
  }

  // The player's roster shows every kind of value an editor must cope with.
  void shapeThePlayersRoster() {
    // Roster positions 0 to 6 get fixed boundary values: top role, morale 150 and charisma 0, an
    // injury, decided to retire, and a manager with role "0" who becomes the valet of position 6.
    field(mine(0), L::Role) = "3";
    field(mine(1), L::Morale) = "150";
    field(mine(2), L::Charisma) = "0";
    field(mine(3), L::Injury) = "6";
    field(mine(3), L::Status) = "Torn hamstring";
    field(mine(3), L::Cond) = std::string(vm::WrestlerValue::Injured);
    field(mine(4), L::Retire) = std::string(vm::WrestlerValue::DecidedToRetire);
    field(mine(5), L::Role) = "0";
    field(mine(5), L::Desc) = "Smooth-talking manager";
    field(mine(6), L::Valet) = name(mine(5));
    // Positions 7 to 17 fill the feuds in mainData and the tag titles; any of them with role "0"
    // becomes "2".
    for (std::size_t k = 7; k < 18; ++k) {
      if (field(mine(k), L::Role) == "0") field(mine(k), L::Role) = "2";
    }
  }

  // A new tag team or trio of these wrestlers; gives its name.
  std::string formTeam(const std::vector<std::size_t>& members, L list) {
    // teams_ is shared with mainData, so each call takes the next name in sequence. The team name
    // is written into the TagTeam or Stable field of every member, replacing any earlier value.
    const std::string team(TeamName(teams_++));
    for (std::size_t w : members) field(w, list) = team;
    return team;
  }

  // Wrestlers of a roster who can hold a title of this kind, from a chosen place on.
  std::vector<std::size_t> contenders(std::size_t promotion, bool women, std::size_t wanted) {
    const std::vector<std::size_t>& r = rosters_[promotion];
    std::vector<std::size_t> found;
    if (r.empty()) return found;
    const std::size_t start = static_cast<std::size_t>(dice_.between(0, static_cast<int>(r.size()) - 1));
    for (std::size_t k = 0; k < r.size() && found.size() < wanted; ++k) {
      const std::size_t w = r[(start + k) % r.size()];
      if (field(w, L::Role) == "0") continue;
      if (women != (field(w, L::Gender) == vm::WrestlerValue::Female)) continue;
      found.push_back(w);
    }
    // All or nothing: a team title with too few matching wrestlers stays vacant rather than
    // getting a partial team.
    if (found.size() < wanted) found.clear();
    return found;
  }

  // n counts the titles each owner has had so far, and that count picks the kind. Example: t = 4
  // gives other(0) its first title, a World Heavyweight Championship. For the player, n = 3
  // (trios) gets no holders, and other promotions leave a title vacant 15 percent of the time or
  // when contenders finds too few wrestlers.
  std::vector<std::string> crownTheChampions() {
    std::vector<std::string> lines;
    lines.reserve(titleCount_ * vm::ChampionshipLine::RecordLines);
    std::vector<std::size_t> owned(promotionCount_, 0);
    titles_.reserve(titleCount_);
    for (std::size_t t = 0; t < titleCount_; ++t) {
      const bool players = t < kPlayerTitles;
      const std::size_t owner = players ? player_ : other(t - kPlayerTitles);
      const std::size_t n = owned[owner]++;
      const TitleKind kind = TitleKindAt(n);
      const std::size_t members =
          kind.typeTag == "<TYP=TRIO>" ? 3 : kind.typeTag == "<TYP=TAG>" ? 2 : 1;
      std::vector<std::size_t> holders;
      if (players) {
        // The champion and the tag champions are in the save's feuds; the
        // trios title is vacant.
        if (n == 0) holders = {mine(0)};
        if (n == 1) holders = {mine(8), mine(9)};
        if (n == 2) holders = contenders(owner, true, 1);
      } else if (!dice_.chance(15)) {
        holders = contenders(owner, kind.women, members);
      }
      // titles_ is read later by historyLines, so this must have run before that file is rendered.
      titles_.push_back({TitleName(promotions_[owner], n), owner, kind.women});
      appendTitle(lines, promotions_[owner], titles_.back().name, kind, holders);
    }
    return lines;
  }

  // Every line starts as "0". The prestige drawn here appears both at record[2] and in the
  // <PRE=...> tag, and the second line of the title year gets a year from 1994 to the year before
  // the profile's.
  void appendTitle(std::vector<std::string>& lines, const std::string& owner, const std::string& title,
                   const TitleKind& kind, const std::vector<std::size_t>& holders) {
    namespace C = vm::ChampionshipLine;
    std::array<std::string, C::RecordLines> record;
    for (std::string& line : record) line = "0";
    const std::string prestige = Text(dice_.between(35, 95));
    record[C::TitleOwner] = owner;
    record[C::TitleName] = title;
    record[2] = prestige;
    record[3] = "1";
    record[4] = Text(dice_.between(1994, profile_.year - 1));
    record[C::TitleHolder] = std::string(C::Vacant);
    record[C::TitleHolderMember1] = "";
    record[C::TitleHolderMember2] = "";
    record[C::TitleHolderMember3] = "";
    if (!holders.empty()) {
      if (holders.size() == 1) {
        record[C::TitleHolder] = name(holders[0]);
      } else {
        // Two holders become a tag team and three become a stable; the record keeps the team name
        // and then each member's name.
        record[C::TitleHolder] = formTeam(holders, holders.size() == 2 ? L::TagTeam : L::Stable);
        for (std::size_t k = 0; k < holders.size(); ++k) record[C::TitleHolderMember1 + k] = name(holders[k]);
      }
      record[C::HolderCounter1] = Text(dice_.between(1, 60));
      record[C::HolderCounter2] = Text(dice_.between(0, 12));
    }
    record[C::TitleTags] = "<PRE=" + prestige + ">" + std::string(kind.typeTag) +
                           (kind.women ? "<GEN=F>" : "<GEN=M>");
    record[19] = "-";
    lines.insert(lines.end(), record.begin(), record.end());
  }

  // The 360 random fills come first, then known lines overwrite them. Every feud slot is then
  // cleared (empty lines, "0" triples, EmptyPlace and "0"), so only the four slots filled below
  // carry feuds.
  std::vector<std::string> mainData() {
    namespace M = vm::MainDataLine;
    namespace F = vm::FeudSlot;
    std::vector<std::string> main(kMainDataLines);
    for (std::string& line : main) line = Text(dice_.between(0, 100));
    main[M::PlayerPromotionName] = promotions_[player_];
    main[1] = "1";
    main[M::DateWord] = "Week";
    main[M::DayOfMonth] = profile_.day;
    main[M::CurrentMonth] = profile_.month;
    main[M::CurrentYear] = Text(profile_.year);
    main[M::PromoterRating] = profile_.promoterRating;
    main[M::OnWarning] = profile_.onWarning;
    main[M::WarningWeeksLeft] = profile_.warningWeeksLeft;
    for (std::size_t k = 0; k < F::Count; ++k) {
      for (std::size_t n = 0; n < F::Lines; ++n) main[F::Start(k) + n] = "";
      for (std::size_t n = 0; n < 3; ++n) main[F::AuxTripleStart(k) + n] = "0";
      main[F::AuxPairStart(k)] = std::string(vm::PromotionLine::EmptyPlace);
      main[F::AuxPairStart(k) + 1] = "0";
    }
    // Four current feuds of the player's wrestlers: hot, warm and running
    // out of time, cold, and warm.
    formTeam({mine(10), mine(11)}, L::TagTeam);
    formTeam({mine(14), mine(15)}, L::TagTeam);
    formTeam({mine(16), mine(17)}, L::TagTeam);
    struct Feud {
      std::size_t slot;
      std::string_view type;
      std::vector<std::size_t> participants;
      const char* heat;
      const char* longevity;
      std::string_view state;
    };
    const std::array<Feud, 4> feuds = {{
        {0, F::Singles, {mine(0), mine(7)}, "100", "22", F::Hot},
        {2, F::TagTeam, {mine(8), mine(9), mine(10), mine(11)}, "65", "5", F::Hot},
        {5, F::Singles, {mine(12), mine(13)}, "30", "0", F::Cold},
        {7, F::TagTeam, {mine(14), mine(15), mine(16), mine(17)}, "80", "14", F::Hot},
    }};
    for (const Feud& feud : feuds) {
      const std::size_t s = F::Start(feud.slot);
      main[s + F::FeudType] = std::string(feud.type);
      main[s + 1] = Text(dice_.between(1, 12));
      main[s + 2] = std::string(dice_.pick(kFeudReasons));
      main[s + F::FeudLongevity] = feud.longevity;
      main[s + F::FeudHeat] = feud.heat;
      main[s + F::FeudState] = std::string(feud.state);
      // Singles feuds fill two participant lines and tag feuds four, all starting at
      // FeudParticipant1.
      for (std::size_t k = 0; k < feud.participants.size(); ++k) {
        main[s + F::FeudParticipant1 + k] = name(feud.participants[k]);
      }
      main[s + 10] = "0";
      main[s + 11] = "No";
      for (std::size_t n = 0; n < 3; ++n) main[F::AuxTripleStart(feud.slot) + n] = Text(dice_.between(1, 9));
      main[F::AuxPairStart(feud.slot)] = "Grudge Match";
      main[F::AuxPairStart(feud.slot) + 1] = Text(dice_.between(1, 5));
    }
    return main;
  }

  // Flattens the records in wrestler order, kWrestlerRecordLines lines each.
  std::vector<std::string> wrestlerLines() const {
    std::vector<std::string> lines;
    lines.reserve(wrestlers_.size() * vm::kWrestlerRecordLines);
    for (const Record& r : wrestlers_) lines.insert(lines.end(), r.begin(), r.end());
    return lines;
  }

  std::vector<std::string> promotionLines() {
    std::vector<std::string> lines;
    lines.reserve(promotionCount_ * vm::PromotionLine::RecordLines);
    for (std::size_t p = 0; p < promotionCount_; ++p) appendPromotion(lines, p);
    return lines;
  }

  // An empty showName marks an unused block: its day, network and slot become "-" and the line
  // after the kind becomes "0". Because only the chosen branch of ?: runs, an unused block draws
  // no dice.
  void appendShow(std::vector<std::string>& record, std::size_t block, const std::string& showName,
                  std::string_view kind, const std::string& figure) {
    namespace S = vm::ShowBlock;
    const std::size_t s = S::Starts[block];
    const bool none = showName.empty();
    record[s + S::ShowName] = showName;
    record[s + 1] = none ? "-" : std::string(dice_.pick(kDays));
    record[s + 2] = none ? "-" : std::string(dice_.pick(kNetworks));
    record[s + 3] = none ? "-" : std::string(dice_.pick(kSlots));
    record[s + S::ShowKind] = std::string(kind);
    record[s + 5] = none ? "0" : Text(dice_.between(1, 3));
    record[s + S::ShowFigure] = figure;
  }

  std::string tvFigure(int viewers) { return vm::EncodeNationalViewers(viewers); }
  // 150,000 to 3,000,000 viewers in steps of 1000, encoded like the player's figures.
  std::string someViewers() { return tvFigure(dice_.between(150, 3000) * 1000); }

  // Every line starts as a random number from 0 to 99, then known lines are overwritten. Show
  // names combine the initials with ShowWord(p * 3 + k), so neighbouring promotions use different
  // words until the 16 words wrap.
  void appendPromotion(std::vector<std::string>& lines, std::size_t p) {
    namespace P = vm::PromotionLine;
    const bool players = p == player_;
    const std::string& promotion = promotions_[p];
    const std::string initials = Initials(promotion);
    const std::vector<std::size_t>& roster = rosters_[p];
    const auto rosterName = [&](std::size_t k) { return k < roster.size() ? name(roster[k]) : std::string(); };

    std::vector<std::string> r(P::RecordLines);
    for (std::string& line : r) line = Text(dice_.between(0, 99));
    r[P::PromotionName] = promotion;
    r[1] = initials;
    r[2] = p == 5 ? "UK" : p == 6 ? "Japan" : "USA";
    r[3] = std::string(kSizes[p % kSizes.size()]);
    r[P::BankBalance] = players ? profile_.bankBalance : Text(dice_.between(50, 6000) * 1000);
    r[6] = dice_.chance(50) ? "Yes" : "No";
    // Promotions with p % 3 == 2, or with an empty roster, name nobody here and write
    // PromotionLine::NoWrestler and EmptyPlace.
    const bool named = !roster.empty() && p % 3 != 2;
    r[P::WrestlerRefLine] = named ? rosterName(0) : std::string(P::NoWrestler);
    r[P::WrestlerRefLineCompanion] = named ? Text(dice_.between(1, 40)) : std::string(P::EmptyPlace);
    r[P::TvReach] = std::string(players ? P::National : kTvReaches[p % kTvReaches.size()]);

    const auto show = [&](std::size_t k) { return initials + " " + std::string(ShowWord(p * 3 + k)); };
    if (players) {
      appendShow(r, 0, show(0), "TV", tvFigure(profile_.aShowViewers));
      appendShow(r, 1, show(1), vm::ShowBlock::PPV, profile_.weeklyBuys);
      appendShow(r, 2, show(2), "TV", tvFigure(profile_.bShowViewers));
      appendShow(r, 3, "", "TV", "0.0000");
    } else {
      appendShow(r, 0, show(0), "TV", someViewers());
      // Example p = 6, not the player: block 1 is a PPV (6 is even and 6 % 5 == 1) with 5,000 to
      // 120,000 buys; 6 % 3 == 0 and 6 % 6 == 0 also give it blocks 2 and 3.
      if (p % 2 == 0) {
        if (p % 5 == 1) {
          appendShow(r, 1, show(1), vm::ShowBlock::PPV, Text(dice_.between(5, 120) * 1000));
        } else {
          appendShow(r, 1, show(1), "TV", someViewers());
        }
      } else {
        appendShow(r, 1, "", "TV", "0.0000");
      }
      appendShow(r, 2, p % 3 == 0 ? show(2) : "", "TV", p % 3 == 0 ? someViewers() : "0.0000");
      appendShow(r, 3, p % 6 == 0 ? show(3) : "", "TV", p % 6 == 0 ? someViewers() : "0.0000");
    }

    r[P::HouseShowAttendance] = Text(dice_.between(4, 90) * 100);
    r[P::AShowTvAttendance] = Text(dice_.between(20, 200) * 100);
    r[P::PromotionMomentum] = players ? profile_.momentum : Text(dice_.between(20, 95));
    r[P::BigShowBuys] = vm::EncodeBigShowBuys(dice_.between(20, 400) * 1000);
    r[P::BigShowAttendanceBase] = vm::EncodeBigShowAttendance(Text(dice_.between(60, 300) * 100));
    for (std::size_t k = 0; k < 12; ++k) r[50 + k] = initials + " " + std::string(EventWord(k));

    // Pairs take roster positions 1 onward; once the roster runs out, both the name and its number
    // are left empty and no dice are drawn.
    for (std::size_t k = 0; k < P::WrestlerRefPairs.size(); ++k) {
      const std::string who = rosterName(k + 1);
      r[P::WrestlerRefPairs[k]] = who;
      r[P::WrestlerRefPairs[k] + 1] = who.empty() ? "" : Text(dice_.between(1, 99));
    }
    r[P::WrestlerRefSingles[0]] = rosterName(5);
    r[P::WrestlerRefSingles[1]] = rosterName(6);
    // The reference list starts at roster position 0 and writes EmptyPlace after the last
    // wrestler.
    for (std::size_t k = 0; k < P::WrestlerRefListLines; ++k) {
      const std::string who = rosterName(k);
      r[P::WrestlerRefListFirst + k] = who.empty() ? std::string(P::EmptyPlace) : who;
    }
    // Other promotions leave the percent unset when p % 6 == 4.
    const bool unsetPercent = players ? profile_.unsetBShowPercent : p % 6 == 4;
    r[P::BShowAttendancePercent] = unsetPercent ? std::string(P::EmptyPlace) : Text(dice_.between(35, 80));
    lines.insert(lines.end(), std::make_move_iterator(r.begin()), std::make_move_iterator(r.end()));
  }

  // Past title changes, oldest first, three lines each.
  std::vector<std::string> historyLines() {
    std::vector<std::string> lines;
    if (titles_.empty()) return lines;
    lines.reserve(historyEntries_ * 3);
    // Puts 48 entries in each year, the last year being the one before the profile's. Example: 60
    // entries and year 2026 give firstYear 2024; entries 0 to 47 fall in 2024 and 48 to 59 in
    // 2025.
    const int firstYear = profile_.year - 1 - static_cast<int>(historyEntries_ / 48);
    for (std::size_t h = 0; h < historyEntries_; ++h) {
      // Days cycle 1, 8, 15, 22, and the month moves on every four entries.
      const std::string day = Text(1 + static_cast<long long>((h * 7) % 28));
      const std::string date = "Week " + day + vm::DaySuffix(day) +
                               std::string(vm::kMonthNames[(h / 4) % 12]) + " " +
                               Text(firstYear + static_cast<int>(h / 48));
      const Title& title = titles_[h % titles_.size()];
      // A fresh champion is drawn for every entry. Because || stops early, the 10 percent vacated
      // draw happens only when someone was found.
      const std::vector<std::size_t> champion = contenders(title.owner, title.women, 1);
      lines.push_back(title.name);
      lines.push_back(date);
      lines.push_back(champion.empty() || dice_.chance(10) ? std::string(vm::TitleHistoryEntry::Vacated)
                                                           : name(champion[0]));
    }
    return lines;
  }

  // One entry for every wrestler, in the reverse of the wrestlers' order.
  std::vector<std::string> winLossLines() {
    std::vector<std::string> lines;
    lines.reserve(wrestlerCount_ * vm::kWinLossRecordLines);
    // k-- > 0 visits wrestlerCount_ - 1 down to 0 without the unsigned index wrapping round.
    for (std::size_t k = wrestlerCount_; k-- > 0;) {
      lines.push_back(name(k));
      lines.push_back(field(k, L::Gender));
      lines.push_back(Text(dice_.between(0, 140)));
      lines.push_back(Text(dice_.between(0, 140)));
    }
    return lines;
  }

  // One momentum value per wrestler, in forward order.
  std::vector<std::string> momentumLines() {
    std::vector<std::string> lines;
    lines.reserve(wrestlerCount_);
    for (std::size_t k = 0; k < wrestlerCount_; ++k) lines.push_back(Text(dice_.between(1, 100)));
    return lines;
  }

  // Refers to an entry of the static kProfiles array, which outlives every SaveWriter.
  const Profile& profile_;
  Dice dice_;
  std::size_t wrestlerCount_, promotionCount_, titleCount_, historyEntries_;
  std::size_t player_;
  std::vector<std::string> promotions_;
  std::vector<Record> wrestlers_;
  std::vector<std::vector<std::size_t>> rosters_;  // by promotion; the last: free agents
  struct Title {
    std::string name;
    std::size_t owner;
    bool women;
  };
  // One entry per championship, in the order of the Championships file.
  std::vector<Title> titles_;
  // Counts the teams formed so far and picks the next TeamName.
  std::size_t teams_ = 0;
};

// Binary mode writes the bytes with no newline translation. Checking the stream after close()
// catches a failed open, write or flush alike.
std::optional<std::string> WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) return "cannot write " + path.string();
  return std::nullopt;
}

// Deletes the whole folder and everything in it before writing, so each save folder holds only the
// files written here. The header file is named after the folder, with ".sav" added, and sits
// inside it.
std::optional<std::string> WriteSave(const fs::path& folder, const DemoSave& save, bool withHeader) {
  std::error_code ec;
  fs::remove_all(folder, ec);
  if (ec) return "cannot clear " + folder.string() + ": " + ec.message();
  fs::create_directories(folder, ec);
  if (ec) return "cannot create " + folder.string() + ": " + ec.message();
  for (const auto& [file, lines] : save.files) {
    if (auto error = WriteFile(folder / file, vm::JoinLines(lines))) return error;
  }
  if (!withHeader) return std::nullopt;
  return WriteFile(folder / (folder.filename().string() + ".sav"), vm::JoinLines(save.header));
}

// The whole text must be digits: an empty text, a sign, trailing characters such as "12a", or a
// value too large for size_t all give nullopt.
std::optional<std::size_t> Count(std::string_view text) {
  std::size_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Rejecting ".", ".." and any slash or backslash keeps each save one level below "Saved Games".
bool IsFolderName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

// Example: 150 wrestlers give 150 / 19 = 7, raised to 8; 380 wrestlers give 20.
std::size_t DemoOptions::promotionCount() const {
  return promotions ? *promotions : std::max<std::size_t>(8, wrestlers / 19);
}

// Example: 8 promotions give 20, raised to at least 20; 20 promotions give 50.
std::size_t DemoOptions::titleCount() const {
  return titles ? *titles : std::max<std::size_t>(20, promotionCount() * 5 / 2);
}

std::size_t DemoOptions::historyEntryCount() const {
  return historyEntries ? *historyEntries : titleCount() * 3;
}

// A fresh writer for every call, so the same options and index always give the same save.
DemoSave BuildDemoSave(const DemoOptions& options, std::size_t index) {
  return SaveWriter(options, index).build();
}

// --saves takes every following argument up to the next one beginning with "--". A repeated number
// option keeps its last value. The upper-limit check runs before the --promotions lower limit. Any
// argument not beginning with "--" is the game folder, and only one is allowed.
std::variant<DemoCommand, std::string> ParseDemoCommand(const std::vector<std::string>& args) {
  DemoCommand command;
  bool haveFolder = false;
  bool haveSaves = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--saves") {
      haveSaves = true;
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
        command.options.saves.push_back(args[++i]);
      }
      continue;
    }
    if (arg == "--wrestlers" || arg == "--promotions" || arg == "--titles" || arg == "--history") {
      if (i + 1 >= args.size()) return arg + " needs a number";
      const std::optional<std::size_t> n = Count(args[++i]);
      if (!n) return arg + " needs a whole number, not \"" + args[i] + "\"";
      if (arg == "--wrestlers") {
        if (*n < kMinWrestlers || *n > kMaxWrestlers) {
          return "--wrestlers must lie between " + std::to_string(kMinWrestlers) + " and " +
                 std::to_string(kMaxWrestlers);
        }
        command.options.wrestlers = *n;
      } else if (*n > kMaxCount) {
        return arg + " must be at most " + std::to_string(kMaxCount);
      } else if (arg == "--promotions") {
        if (*n < kMinPromotions) return "--promotions must be at least " + std::to_string(kMinPromotions);
        command.options.promotions = *n;
      } else if (arg == "--titles") {
        command.options.titles = *n;
      } else {
        command.options.historyEntries = *n;
      }
      continue;
    }
    if (arg.rfind("--", 0) == 0) return "unknown option " + arg;
    if (haveFolder) return "only one game folder, please (also got \"" + arg + "\")";
    command.gameFolder = arg;
    haveFolder = true;
  }
  if (!haveFolder) return "the game folder is missing";
  if (haveSaves && command.options.saves.empty()) return "--saves needs at least one name";
  std::set<std::string> seen;
  for (const std::string& save : command.options.saves) {
    if (!IsFolderName(save)) return "\"" + save + "\" cannot be a folder name";
    if (!seen.insert(save).second) return "the save \"" + save + "\" is named twice";
  }
  return command;
}

// Named saves are built with their position in the list as index and always get a header.
// Otherwise the two default saves are written, and the first is also written without its header
// under kHeaderlessSave. Writing stops at the first error and leaves any saves already written in
// place.
std::optional<std::string> WriteDemoGameFolder(const fs::path& gameFolder, const DemoOptions& options) {
  const fs::path saves = gameFolder / "Saved Games";
  if (!options.saves.empty()) {
    for (std::size_t i = 0; i < options.saves.size(); ++i) {
      if (auto error = WriteSave(saves / options.saves[i], BuildDemoSave(options, i), true)) return error;
    }
    return std::nullopt;
  }
  for (std::size_t i = 0; i < std::size(kDemoSaves); ++i) {
    const DemoSave save = BuildDemoSave(options, i);
    if (auto error = WriteSave(saves / kDemoSaves[i], save, true)) return error;
    // An old copy of the first career that lost its header file.
    if (i == 0) {
      if (auto error = WriteSave(saves / kHeaderlessSave, save, false)) return error;
    }
  }
  return std::nullopt;
}

// Exit codes: 2 for a bad command line (with the usage text), 1 when writing fails, and 0 on
// success.
int RunDemoSave(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto parsed = ParseDemoCommand(args);
  if (const std::string* problem = std::get_if<std::string>(&parsed)) {
    err << "vaultmend_demo_save: " << *problem << "\n"
        << "usage: vaultmend_demo_save <game folder> [--wrestlers N] [--promotions N]\n"
        << "                           [--titles N] [--history N] [--saves NAME...]\n"
        << "  --wrestlers N   wrestlers in each save (" << kMinWrestlers << " or more; 150 by default)\n"
        << "  --promotions N  promotions (by default one for every 19 wrestlers, 8 at least)\n"
        << "  --titles N      championships (by default 2.5 per promotion, 20 at least)\n"
        << "  --history N     title-history entries of three lines (by default 3 per title)\n"
        << "  --saves NAME... the saves to write (by default the demo's two saves and a\n"
        << "                  third folder without its header file)\n";
    return 2;
  }
  const DemoCommand& command = std::get<DemoCommand>(parsed);
  if (auto error = WriteDemoGameFolder(command.gameFolder, command.options)) {
    err << "vaultmend_demo_save: " << *error << "\n";
    return 1;
  }
  out << "Wrote the demo game folder " << (command.gameFolder / "Saved Games").string() << "\n";
  return 0;
}

}  // namespace vmdemo
