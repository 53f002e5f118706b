/*
 * Turns plain numbers into invented names for the demo saves, using fixed word tables: wrestlers,
 * promotions, titles, tag teams, shows, events and moves, plus a small deterministic random
 * source. The indexed functions map a number to a name, so asking for item i gives the same answer
 * on every run. PairAt walks two tables so that a combination comes back only after every pair has
 * been used, and the repeats then get a "Jr." or Roman-numeral suffix. Functions that take a Dice
 * draw from it, so the order of the calls decides which words come out.
 */
#include "demo_save/demo_names.h"

#include <array>

namespace vmdemo {

namespace {

using namespace std::string_view_literals;

// A ring name and the sex the wrestler who carries it gets.
struct RingName {
  std::string_view name;
  Sex sex;
};

// Single ring names, used for every seventh wrestler while they last.
constexpr std::array<RingName, 24> kRingNames = {{
    {"Brass Lantern", Sex::Male},     {"Quarry Wolf", Sex::Male},
    {"Copper Wren", Sex::Female},     {"Tin Halberd", Sex::Male},
    {"Marrow Jack", Sex::Male},       {"Night Heron", Sex::Female},
    {"Ember Quill", Sex::Male},       {"Gravelmouth", Sex::Male},
    {"Vesper Lark", Sex::Female},     {"Hollow Oak", Sex::Male},
    {"Thimble Rook", Sex::Male},      {"Lady Cinderwick", Sex::Female},
    {"El C\xF3ndor Pardo", Sex::Male}, {"Anvil Moss", Sex::Male},
    {"Sable Fennec", Sex::Female},    {"Crowbar Quinlan", Sex::Male},
    {"Oxblood Otis", Sex::Male},      {"Pale Tamsin", Sex::Female},
    {"Rusted Saint", Sex::Male},      {"Drifting Mako", Sex::Male},
    {"Cobble Titan", Sex::Male},      {"Bramble Hask", Sex::Male},
    {"Juniper Gale", Sex::Female},    {"The Lamplighter", Sex::Male},
}};

struct FirstName {
  std::string_view name;
  Sex sex;
};

// Sixty-four first names; for a wrestler without a ring name, the first name's sex becomes the
// wrestler's sex.
constexpr std::array<FirstName, 64> kFirstNames = {{
    {"Abel", Sex::Male},      {"Agatha", Sex::Female},  {"Cassius", Sex::Male},
    {"Dorian", Sex::Male},    {"Beatrix", Sex::Female}, {"Emmett", Sex::Male},
    {"Fergus", Sex::Male},    {"Gideon", Sex::Male},    {"Cordelia", Sex::Female},
    {"Hollis", Sex::Male},    {"Ignatius", Sex::Male},  {"Jasper", Sex::Male},
    {"Delphine", Sex::Female}, {"Kit", Sex::Male},      {"Lorcan", Sex::Male},
    {"Milo", Sex::Male},      {"Esm\xE9", Sex::Female}, {"Nestor", Sex::Male},
    {"Oswin", Sex::Male},     {"Percival", Sex::Male},  {"Fenella", Sex::Female},
    {"Quincy", Sex::Male},    {"Rafferty", Sex::Male},  {"Silas", Sex::Male},
    {"Greta", Sex::Female},   {"Tobias", Sex::Male},    {"Ulric", Sex::Male},
    {"Wendell", Sex::Male},   {"Hester", Sex::Female},  {"Yorick", Sex::Male},
    {"Zeke", Sex::Male},      {"Alonzo", Sex::Male},    {"Isolde", Sex::Female},
    {"Barnaby", Sex::Male},   {"Clement", Sex::Male},   {"Desmond", Sex::Male},
    {"Lavinia", Sex::Female}, {"Ezra", Sex::Male},      {"Florian", Sex::Male},
    {"Horatio", Sex::Male},   {"Marisol", Sex::Female}, {"Ivo", Sex::Male},
    {"Jonas", Sex::Male},     {"Kasimir", Sex::Male},   {"Nell", Sex::Female},
    {"Lennox", Sex::Male},    {"Mattias", Sex::Male},   {"Norris", Sex::Male},
    {"Ottilie", Sex::Female}, {"Piers", Sex::Male},     {"Ren\xE9", Sex::Male},
    {"Roscoe", Sex::Male},    {"Philippa", Sex::Female}, {"Sebasti\xE1n", Sex::Male},
    {"Thaddeus", Sex::Male},  {"Ulysses", Sex::Male},   {"Rosalind", Sex::Female},
    {"Wilbur", Sex::Male},    {"Yusuf", Sex::Male},     {"Barrett", Sex::Male},
    {"Winifred", Sex::Female}, {"Cyprian", Sex::Male},  {"Dashiell", Sex::Male},
    {"Temperance", Sex::Female},
}};

// Sixty-four last names; a wrestler's last name is also their short name, so with the 64 first
// names one round of PairAt gives 4096 distinct full names.
constexpr std::array<std::string_view, 64> kLastNames = {
    "Ashcombe",   "Brindlemore", "Corwick",    "Dunmore",    "Eastlake",  "Fennimore",
    "Greywater",  "Holloway",    "Jessop",     "Kettleby",   "Larkspur",  "Marchbank",
    "Nettlefold", "Oakhurst",    "Pemberton",  "Quarrington", "Redfern",  "Saltonstall",
    "Thackeray",  "Underhill",   "Vickery",    "Wetherby",   "Yardley",   "Abernathy",
    "Blythe",     "Cardew",      "Dampier",    "Elphick",    "Farrow",    "Gallacher",
    "Hebden",     "Inchbald",    "Jarvie",     "Kilbride",   "Lomax",     "Mortlake",
    "Northcott",  "Ormerod",     "Penhaligon", "Quennell",   "Rathbone",  "Stroud",
    "Tregarth",   "Umfreville",  "Varley",     "Whitlock",   "Yelland",   "Zouch",
    "Arkwright",  "Bellamy",     "Crabtree",   "Drummond",   "Ellery",    "Fairweather",
    "Grimshaw",   "Hargreaves",  "Ingleby",    "Jowett",     "Kershaw",   "Lockwood",
    "Mu\xF1oz",   "Pettigrew",   "Scarrow",    "Tolliver",
};

// Drawn at random for long names, so the same nickname can repeat; a long name stays unique
// through its first name, last name and suffix.
constexpr std::array<std::string_view, 16> kNicknames = {
    "The Anvil",   "Hurricane",    "Quicksilver", "The Undertow", "Lockjaw",     "The Professor",
    "Tornado",     "The Wrecker",  "Lucky",       "Stormcrow",    "The Foreman", "Half-Nelson",
    "Gunmetal",    "The Ferryman", "Brickyard",   "Slipknot Sal"};

// PromotionNameAt returns these unchanged for p from 0 to 7.
constexpr std::array<std::string_view, 8> kPromotions = {
    "Iron Harbor Wrestling",   "Northgate Championship Wrestling",
    "Tidewater Wrestling Alliance", "Saltmarsh Pro Wrestling",
    "Kestrel Wrestling Federation", "Thames Valley Grappling",
    "Blackwater Puroresu",     "Lantern City Rumble",
};

// Crossed with kPromotionKinds by PairAt: 32 x 12 gives 384 generated promotion names per round.
constexpr std::array<std::string_view, 32> kPlaces = {
    "Granite Falls", "Redwater",    "Oakmere",      "Ashford Basin", "Cobalt Bay",   "Duskmoor",
    "Elmstead",      "Foxhollow",   "Greywick",     "Hollowmere",    "Ironvale",     "Juniper Ridge",
    "Kingsferry",    "Larchmont",   "Millbrook",    "Northwold",     "Orchard Hill", "Pinecrest",
    "Quayside",      "Rookwood",    "Stonebridge",  "Thornbury",     "Umberleigh",   "Vale of Ash",
    "Westmarch",     "Yarrow Point", "Amberley",    "Bramblecote",   "Cinderford",   "Dovecliff",
    "Emberton",      "Fallowmead",
};

constexpr std::array<std::string_view, 12> kPromotionKinds = {
    "Wrestling",          "Pro Wrestling",   "Championship Wrestling", "Grappling Club",
    "Wrestling Alliance", "Mat Federation",  "Rumble",                 "Wrestling Council",
    "Fight League",       "Wrestling Circuit", "Grapple Guild",        "Wrestling Union",
};

// Chosen by PairAt's round for generated promotions, so rounds 0 to 5 take an entry from here and
// later rounds take a Roman numeral instead.
constexpr std::array<std::string_view, 6> kPromotionTiers = {"", " East", " West", " North",
                                                             " South", " Central"};

// The n-th title a promotion owns takes entry n. The type tag decides how many holders it has
// (one, two or three), and the bool marks a women's title.
constexpr std::array<TitleKind, 10> kTitleKinds = {{
    {"World Heavyweight Championship", "<TYP=SING>", false},
    {"Tag Team Championship", "<TYP=TAG>", false},
    {"Women's Championship", "<TYP=SING>", true},
    {"Trios Championship", "<TYP=TRIO>", false},
    {"Television Championship", "<TYP=SING>", false},
    {"Cruiserweight Championship", "<TYP=SING>", false},
    {"Continental Championship", "<TYP=SING>", false},
    {"Hardcore Championship", "<TYP=SING>", false},
    {"Women's Tag Team Championship", "<TYP=TAG>", true},
    {"Frontier Championship", "<TYP=SING>", false},
}};

// Read modulo 16 by ShowWord, so any index is valid.
constexpr std::array<std::string_view, 16> kShowWords = {
    "Havoc Hour",   "Breakwater", "Night Shift", "Undertow",  "Full Tilt",  "Tidebreak",
    "Crosscurrent", "Dockside",   "Gaslight",    "Ember Hour", "Backstreet", "Iron Sundays",
    "Switchyard",   "Floodgate",  "Lamplight",   "Ironworks"};

constexpr std::array<std::string_view, 12> kEventWords = {
    "New Year Rumble", "Frostbite",    "Spring Tide",  "Rust & Ruin",  "Maypole Melee", "Midsummer Mayhem",
    "Heatwave",        "Harvest Brawl", "Falling Iron", "Bonfire Night", "Cold Front",   "Year's End"};

// Crossed with kTeamNouns: 12 x 12 gives 144 team names before TeamName wraps round.
constexpr std::array<std::string_view, 12> kTeamWords = {
    "Rivet", "Salt", "Copper", "Lantern", "Quarry", "Foundry",
    "Harbor", "Cinder", "Gravel", "Thunder", "Iron", "Ember"};
constexpr std::array<std::string_view, 12> kTeamNouns = {
    "Brothers", "Dogs", "Syndicate", "Express", "Crew", "Regime",
    "Hounds", "Outfit", "Union", "Riders", "Pact", "Gang"};

// Each finisher draws a word and a noun at random, so finisher names can repeat.
constexpr std::array<std::string_view, 12> kMoveWords = {
    "Harbor", "Anchor", "Rivet", "Tidal", "Cinder", "Breakwater",
    "Copper", "Lantern", "Quarry", "Foundry", "Iron", "Gravel"};
constexpr std::array<std::string_view, 12> kMoveNouns = {
    "Drop", "Lock", "Suplex", "Driver", "Crush", "Clutch",
    "Bomb", "Cutter", "Splash", "Stretch", "Press", "Sleeper"};

constexpr std::array<std::string_view, 10> kDescriptions = {
    "A hard-hitting veteran of the regional circuit",
    "Young high flyer with a big future",
    "Technical wizard who lives for the long match",
    "Loud, brash and never short of a word",
    "Powerhouse who throws people around for fun",
    "Fan favourite from the docklands",
    "Cold and calculating; wins by any means",
    "Journeyman who has worked everywhere",
    "Former amateur champion turned professional",
    "Brawler who is happiest outside the ring",
};

constexpr std::array<std::string_view, 8> kRingStyles = {
    "Brawler", "Technician", "High Flyer", "Powerhouse", "Showman", "Submission Artist",
    "Hardcore", "All-Rounder"};

constexpr std::array<std::string_view, 4> kFinisherTypes = {"Impact", "Submission", "Aerial",
                                                             "Power"};

// Pairs (a, b) of two lists, each pair once: index i gives a = i mod A and
// b = (i div A + 7a) mod B, which meets every pair once in A x B steps; after
// that the pairs come round again with a higher round number.
struct Pair {
  // round counts how many complete passes over all countA x countB pairs come before index i.
  std::size_t a, b, round;
};
// Needs countA and countB above zero. Example with 64 x 64: i = 65 gives j = 65, a = 1, b = (1 +
// 7) % 64 = 8, round 0; i = 4096 gives a = 0, b = 0, round 1.
Pair PairAt(std::size_t i, std::size_t countA, std::size_t countB) {
  const std::size_t round = i / (countA * countB);
  const std::size_t j = i % (countA * countB);
  const std::size_t a = j % countA;
  return {a, (j / countA + 7 * a) % countB, round};
}

}  // namespace

// Adds a fixed odd step to the state, then mixes the bits with shifts and multiplications; the
// same start always gives the same sequence.
std::uint64_t Dice::next() {
  state_ += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Expects lo <= hi. For between(1, 100) the span is 100 and the result is 1 + next() % 100.
int Dice::between(int lo, int hi) {
  const auto span = static_cast<std::uint64_t>(hi - lo + 1);
  return lo + static_cast<int>(next() % span);
}

// Greedy: takes the largest value that still fits, as often as it fits, pairs like 900 and 4
// included. Example: 14 gives "X" then "IV"; 0 gives an empty string.
std::string Roman(std::size_t n) {
  static constexpr std::array<std::pair<std::size_t, std::string_view>, 13> kDigits = {{
      {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
      {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"},
  }};
  std::string out;
  for (const auto& [value, digits] : kDigits) {
    while (n >= value) {
      out += digits;
      n -= value;
    }
  }
  return out;
}

// ringUsed counts the ring names given to indices below i, so the other wrestlers take consecutive
// pair indices. Example: i = 4 has ringUsed 1 and uses pair 3; i = 11 has ringUsed 2 and uses pair
// 9. From i = 168 on, ringUsed stays at 24.
WrestlerName WrestlerNameAt(std::size_t i, Dice& dice) {
  // Every seventh wrestler has a ring name while they last; the rest have a
  // first and a last name.
  const std::size_t ringUsed = std::min(i / 7 + (i % 7 > 3 ? 1 : 0), kRingNames.size());
  // Slot 3 of each group of seven, for as long as the 24 ring names last (i up to 164).
  if (i % 7 == 3 && i / 7 < kRingNames.size()) {
    const RingName& ring = kRingNames[i / 7];
    const std::string name(ring.name);
    // The short name is the last word; a one-word ring name such as "Gravelmouth" is its own short
    // name.
    const std::size_t blank = name.rfind(' ');
    // Order is normal, short, long, sex: the ring name serves as both normal and long name, and no
    // dice are drawn.
    return {name, blank == std::string::npos ? name : name.substr(blank + 1), name, ring.sex};
  }
  // 64 x 64 pairs, so round 1 starts after 4096 non-ring wrestlers.
  const Pair pair = PairAt(i - ringUsed, kFirstNames.size(), kLastNames.size());
  const FirstName& first = kFirstNames[pair.a];
  const std::string last(kLastNames[pair.b]);
  // Round 0 has no suffix, round 1 " Jr.", round 2 " II", round 3 " III", and so on.
  const std::string suffix = pair.round == 0   ? ""
                             : pair.round == 1 ? " Jr."
                                               : " " + Roman(pair.round);
  WrestlerName name;
  name.normal = std::string(first.name) + " " + last + suffix;
  name.shortName = last;
  name.sex = first.sex;
  // A 55 percent draw; a nickname is drawn only when that draw succeeds, so one name can use one
  // or two dice values.
  name.longName = dice.chance(55) ? std::string(first.name) + " \"" +
                                        std::string(dice.pick(kNicknames)) + "\" " + last + suffix
                                  : name.normal;
  return name;
}

// Example: p = 8 is pair index 0, i.e. kPlaces[0] + " " + kPromotionKinds[0] plus tier 0; p = 392
// starts round 1 and gets " East".
std::string PromotionNameAt(std::size_t p) {
  if (p < kPromotions.size()) return std::string(kPromotions[p]);
  const Pair pair = PairAt(p - kPromotions.size(), kPlaces.size(), kPromotionKinds.size());
  const std::string tier = pair.round < kPromotionTiers.size()
                               ? std::string(kPromotionTiers[pair.round])
                               : " " + Roman(pair.round);
  return std::string(kPlaces[pair.a]) + " " + std::string(kPromotionKinds[pair.b]) + tier;
}

// Keeps only the ASCII capital that starts each space-separated word. "Vale of Ash" gives "VA"; a
// word beginning with a lower-case or non-ASCII letter adds nothing.
std::string Initials(std::string_view name) {
  std::string out;
  bool start = true;
  for (char c : name) {
    if (c == ' ') {
      start = true;
    } else if (start) {
      if (c >= 'A' && c <= 'Z') out += c;
      start = false;
    }
  }
  return out;
}

// From the eleventh title on, every title is a singles men's "Open Championship".
TitleKind TitleKindAt(std::size_t n) {
  return n < kTitleKinds.size() ? kTitleKinds[n] : TitleKind{"Open Championship", "<TYP=SING>", false};
}

// Only the repeated Open titles get a numeral: n = 10 gives "... Open Championship I", n = 11
// gives "... II".
std::string TitleName(std::string_view promotion, std::size_t n) {
  std::string name = Initials(promotion) + " " + std::string(TitleKindAt(n).name);
  if (n >= kTitleKinds.size()) name += " " + Roman(n - kTitleKinds.size() + 1);
  return name;
}

// Both word lists wrap, so every k is valid and words repeat.
std::string_view ShowWord(std::size_t k) { return kShowWords[k % kShowWords.size()]; }
std::string_view EventWord(std::size_t k) { return kEventWords[k % kEventWords.size()]; }

// The 144 names are built once, on the first call, into a static table, so the returned view stays
// valid for the whole program. k wraps, so team 144 reuses the name of team 0.
std::string_view TeamName(std::size_t k) {
  static std::array<std::string, kTeamWords.size() * kTeamNouns.size()> names = [] {
    std::array<std::string, kTeamWords.size() * kTeamNouns.size()> all;
    for (std::size_t i = 0; i < all.size(); ++i) {
      const Pair pair = PairAt(i, kTeamWords.size(), kTeamNouns.size());
      all[i] = "The " + std::string(kTeamWords[pair.a]) + " " + std::string(kTeamNouns[pair.b]);
    }
    return all;
  }();
  return names[k % names.size()];
}

// Two draws, word first and then noun.
std::string FinisherName(Dice& dice) {
  return std::string(dice.pick(kMoveWords)) + " " + std::string(dice.pick(kMoveNouns));
}

// Each of these three takes exactly one dice draw.
std::string_view Description(Dice& dice) { return dice.pick(kDescriptions); }
std::string_view RingStyle(Dice& dice) { return dice.pick(kRingStyles); }
std::string_view FinisherType(Dice& dice) { return dice.pick(kFinisherTypes); }

}  // namespace vmdemo
