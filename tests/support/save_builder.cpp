/*
 * Builds test save folders from in-memory records (wrestlers, promotions, titles, win/loss
 * entries, main-data and history lines), each pre-filled with tagged placeholders so a test sets
 * only the fields it checks. fileBytes turns one file name into CR LF text, joining that kind's
 * records in the order they were added, unless raw() replaced the file. writeTo calls fileBytes
 * for each name in SaveFile::All, skips files marked by without(), and adds the ".sav" header. The
 * record adders return references into vectors, so use each one before adding another record of
 * the same kind, since push_back may reallocate. TempDir, ReadBytes and WriteBytes are the file
 * helpers the tests share.
 */
#include "support/save_builder.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace vmtest {

namespace fs = std::filesystem;
using namespace vm;

namespace {

std::vector<std::string> DefaultMainData(const std::string& player) {
  std::vector<std::string> main(340);
  for (std::size_t i = 0; i < main.size(); ++i) main[i] = "md" + std::to_string(i);
  main[MainDataLine::PlayerPromotionName] = player;
  main[MainDataLine::DateWord] = "Week";
  main[MainDataLine::DayOfMonth] = "3";
  main[MainDataLine::CurrentMonth] = "March";
  main[MainDataLine::CurrentYear] = "2026";
  main[MainDataLine::PromoterRating] = "45";
  main[MainDataLine::OnWarning] = "No";
  main[MainDataLine::WarningWeeksLeft] = "0";
  // Each feud slot is blanked to type "None", with fixed values in its aux triple ("7" three
  // times) and aux pair ("aux", "9"), so an empty slot looks the same in every save.
  for (std::size_t k = 0; k < FeudSlot::Count; ++k) {
    const std::size_t s = FeudSlot::Start(k);
    for (std::size_t n = 0; n < FeudSlot::Lines; ++n) main[s + n] = "";
    main[s + FeudSlot::FeudType] = "None";
    for (std::size_t n = 0; n < 3; ++n) main[FeudSlot::AuxTripleStart(k) + n] = "7";
    main[FeudSlot::AuxPairStart(k)] = "aux";
    main[FeudSlot::AuxPairStart(k) + 1] = "9";
  }
  return main;
}

// "Ace Hart" gives "Ace"; a name with no blank is returned whole.
std::string FirstWord(const std::string& name) {
  const auto blank = name.find(' ');
  return blank == std::string::npos ? name : name.substr(0, blank);
}

}  // namespace

// ShowBlock::Starts.at throws std::out_of_range for a block past the table; the three fields are
// offsets from that block's start.
PromotionRecord& PromotionRecord::show(std::size_t b, std::string name, std::string kind,
                                   std::string figure) {
  const std::size_t s = ShowBlock::Starts.at(b);
  set(s + ShowBlock::ShowName, std::move(name));
  set(s + ShowBlock::ShowKind, std::move(kind));
  set(s + ShowBlock::ShowFigure, std::move(figure));
  return *this;
}

// main_ is built from player_, which works because player_ is declared before main_ and so is
// initialised first.
SaveBuilder::SaveBuilder(std::string playerPromotion)
    : player_(std::move(playerPromotion)), main_(DefaultMainData(player_)) {}

WrestlerRecord& SaveBuilder::wrestler(const std::string& normalName) {
  return wrestler(normalName, player_);
}

// The defaults fill the record's fields by name, with ShortName taken from the first word and
// LongName from the name plus " the Great".
WrestlerRecord& SaveBuilder::wrestler(const std::string& normalName, const std::string& promotion) {
  WrestlerRecord w;
  const std::array<std::pair<L, std::string>, kWrestlerRecordLines> defaults = {{
      {L::NormalName, normalName},   {L::ShortName, FirstWord(normalName)},
      {L::ProfilePicName, "pic.jpg"}, {L::Promotion, promotion},
      {L::Brand, "Raw Brand"},       {L::Gender, "Male"},
      {L::DrawValue, "50"},          {L::Ability, "60"},
      {L::Desc, "A hard worker"},    {L::Expires, "March 2027"},
      {L::Wages, "1500"},            {L::IndieBookings, "No"},
      {L::Codeline, "<BASE=USA>"},   {L::RegProms, "Regional"},
      {L::Role, "2"},                {L::Disp, "Face"},
      {L::Finisher, "Big Slam"},     {L::FinisherType, "Power"},
      {L::TagTeam, "None"},          {L::Stable, "None"},
      {L::Injury, "0"},              {L::Status, ""},
      {L::Cond, "100"},              {L::Valet, "no"},
      {L::RingStyle, "Brawler"},     {L::Morale, "70"},
      {L::Retire, "10"},             {L::MicSkills, "40"},
      {L::Hardcore, "30"},           {L::WeightClass, "Heavy"},
      {L::Charisma, "55"},           {L::LongName, normalName + " the Great"},
  }};
  // set goes through ListIndex and std::array::at, so a field outside the record throws instead of
  // writing past it.
  for (const auto& [field, value] : defaults) w.set(field, value);
  wrestlers_.push_back(std::move(w));
  return wrestlers_.back();
}

// Unset lines read "p" plus their offset; the named fields below get values the windows can parse,
// such as bank balance "250000".
PromotionRecord& SaveBuilder::promotion(const std::string& name) {
  PromotionRecord p;
  p.lines.resize(PromotionLine::RecordLines);
  for (std::size_t i = 0; i < p.lines.size(); ++i) p.lines[i] = "p" + std::to_string(i);
  p.set(PromotionLine::PromotionName, name)
      .set(PromotionLine::BankBalance, "250000")
      .set(PromotionLine::WrestlerRefLine, "NA")
      .set(PromotionLine::TvReach, "Regional")
      .set(PromotionLine::HouseShowAttendance, "1200")
      .set(PromotionLine::AShowTvAttendance, "3000")
      .set(PromotionLine::PromotionMomentum, "50")
      .set(PromotionLine::BigShowBuys, "31.8841")
      .set(PromotionLine::BigShowAttendanceBase, "8333")
      .set(PromotionLine::WrestlerRefLineCompanion, "-")
      .set(PromotionLine::BShowAttendancePercent, "60");
  // Every show block is emptied to a nameless "TV" show with figure "0.0000".
  for (std::size_t b = 0; b < ShowBlock::Starts.size(); ++b) p.show(b, "", "TV", "0.0000");
  // Each entry in WrestlerRefPairs names the first of two lines, so both n and n + 1 are cleared.
  for (std::size_t n : PromotionLine::WrestlerRefPairs) p.set(n, "").set(n + 1, "");
  for (std::size_t n : PromotionLine::WrestlerRefSingles) p.set(n, "");
  for (std::size_t i = 0; i < PromotionLine::WrestlerRefListLines; ++i)
    p.set(PromotionLine::WrestlerRefListFirst + i, "-");
  promotions_.push_back(std::move(p));
  return promotions_.back();
}

// Unset lines read "c" plus their offset; the tags line wraps typeTag, so "<TYP=SING>" gives
// "<PRE=1><TYP=SING><LVL=2>".
TitleRecord& SaveBuilder::title(const std::string& owner, const std::string& name,
                              std::string_view typeTag, const std::vector<std::string>& holders) {
  TitleRecord t;
  t.lines.resize(ChampionshipLine::RecordLines);
  for (std::size_t i = 0; i < t.lines.size(); ++i) t.lines[i] = "c" + std::to_string(i);
  t.set(ChampionshipLine::TitleOwner, owner)
      .set(ChampionshipLine::TitleName, name)
      .set(ChampionshipLine::TitleHolder, "")
      .set(ChampionshipLine::TitleHolderMember1, "")
      .set(ChampionshipLine::TitleHolderMember2, "")
      .set(ChampionshipLine::TitleHolderMember3, "")
      .set(ChampionshipLine::HolderCounter1, "12")
      .set(ChampionshipLine::HolderCounter2, "34")
      .set(ChampionshipLine::TitleTags, "<PRE=1>" + std::string(typeTag) + "<LVL=2>");
  // A singles title takes only holders[0] as its holder; any other tag fills up to three member
  // lines, and further holders are dropped.
  if (typeTag == "<TYP=SING>") {
    if (!holders.empty()) t.set(ChampionshipLine::TitleHolder, holders[0]);
  } else {
    for (std::size_t i = 0; i < holders.size() && i < 3; ++i)
      t.set(ChampionshipLine::TitleHolderMember1 + i, holders[i]);
  }
  titles_.push_back(std::move(t));
  return titles_.back();
}

// One entry feeds two files: four lines to WinLoss and, only if momentum is set, one line to
// Momentum.
SaveBuilder& SaveBuilder::winLoss(std::string name, std::string gender, std::string wins,
                                  std::string losses, std::optional<std::string> momentum) {
  winLoss_.push_back({std::move(name), std::move(gender), std::move(wins), std::move(losses),
                      std::move(momentum)});
  return *this;
}

SaveBuilder& SaveBuilder::feud(std::size_t k, std::string type,
                               std::vector<std::string> participants, std::string heat,
                               std::string longevity, std::string state) {
  const std::size_t s = FeudSlot::Start(k);
  main_.at(s + FeudSlot::FeudType) = std::move(type);
  main_.at(s + 1) = "f1";
  main_.at(s + 2) = "f2";
  main_.at(s + FeudSlot::FeudLongevity) = std::move(longevity);
  main_.at(s + FeudSlot::FeudHeat) = std::move(heat);
  main_.at(s + FeudSlot::FeudState) = std::move(state);
  for (std::size_t i = 0; i < 4; ++i)
    main_.at(s + FeudSlot::FeudParticipant1 + i) = i < participants.size() ? participants[i] : "";
  main_.at(s + 10) = "f10";
  main_.at(s + 11) = "f11";
  return *this;
}

// A line past the end grows main_, and any lines added in between are empty strings.
SaveBuilder& SaveBuilder::mainLine(std::size_t line, std::string value) {
  if (line >= main_.size()) main_.resize(line + 1);
  main_[line] = std::move(value);
  return *this;
}

SaveBuilder& SaveBuilder::history(std::string line) {
  history_.push_back(std::move(line));
  return *this;
}

SaveBuilder& SaveBuilder::header(std::vector<std::string> lines) {
  header_ = std::move(lines);
  return *this;
}

SaveBuilder& SaveBuilder::noHeader() {
  writeHeader_ = false;
  return *this;
}

SaveBuilder& SaveBuilder::raw(std::string fileName, std::string bytes) {
  raw_[std::move(fileName)] = std::move(bytes);
  return *this;
}

// nullopt marks the file to be skipped by writeTo; fileBytes still builds its usual content for
// it.
SaveBuilder& SaveBuilder::without(std::string fileName) {
  raw_[std::move(fileName)] = std::nullopt;
  return *this;
}

// Each line gets its own CR LF, the last included: {"a", "b"} gives "a\r\nb\r\n", and no lines
// give "".
std::string Crlf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

// raw_ uses std::less<>, so find takes the string_view without building a string; a name that is
// not a save file throws std::invalid_argument.
std::string SaveBuilder::fileBytes(std::string_view fileName) const {
  if (auto it = raw_.find(fileName); it != raw_.end() && it->second) return *it->second;
  std::vector<std::string> lines;
  if (fileName == SaveFile::Wrestlers) {
    for (const WrestlerRecord& w : wrestlers_) lines.insert(lines.end(), w.lines.begin(), w.lines.end());
  } else if (fileName == SaveFile::MainData) {
    lines = main_;
  } else if (fileName == SaveFile::Promotions) {
    for (const PromotionRecord& p : promotions_) lines.insert(lines.end(), p.lines.begin(), p.lines.end());
  } else if (fileName == SaveFile::Championships) {
    for (const TitleRecord& t : titles_) lines.insert(lines.end(), t.lines.begin(), t.lines.end());
  } else if (fileName == SaveFile::TitleHistory) {
    lines = history_;
  } else if (fileName == SaveFile::WinLoss) {
    for (const WinLossRecord& e : winLoss_) {
      lines.insert(lines.end(), {e.name, e.gender, e.wins, e.losses});
    }
  } else if (fileName == SaveFile::Momentum) {
    for (const WinLossRecord& e : winLoss_) {
      if (e.momentum) lines.push_back(*e.momentum);
    }
  } else {
    throw std::invalid_argument("not a save file: " + std::string(fileName));
  }
  return Crlf(lines);
}

// Files are written in SaveFile::All order; without the header set, the ".sav" gets four lines:
// "BV1", "<player> - Week 3", a date and a time.
fs::path SaveBuilder::writeTo(const fs::path& gameFolder, const std::string& saveName) const {
  const fs::path folder = gameFolder / "Saved Games" / saveName;
  fs::create_directories(folder);
  for (std::string_view file : SaveFile::All) {
    if (auto it = raw_.find(file); it != raw_.end() && !it->second) continue;
    WriteBytes(folder / file, fileBytes(file));
  }
  if (writeHeader_) {
    const std::vector<std::string> lines =
        header_ ? *header_
                : std::vector<std::string>{"BV1", player_ + " - Week 3", "03/03/2026", "21:15"};
    WriteBytes(folder / (saveName + ".sav"), Crlf(lines));
  }
  return folder;
}

// One generator, seeded once, serves every TempDir, so folders made in the same run get different
// names.
TempDir::TempDir() {
  static std::mt19937_64 rng{std::random_device{}()};
  path_ = fs::temp_directory_path() / ("vaultmend-test-" + std::to_string(rng()));
  fs::create_directories(path_);
}

// Only error_code overloads are used here, so the destructor never throws; any failure just stops
// the cleanup.
TempDir::~TempDir() {
  std::error_code ec;
  // Tests may leave read-only folders behind; make them writable to remove them.
  for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  // The root folder is made writable too, since the loop covers only its contents.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

// Binary mode keeps the CR LF bytes as they are; a file that cannot be opened throws
// std::runtime_error.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// trunc replaces any old content; only failing to open the file throws.
void WriteBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + file.string());
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace vmtest
