// Invented names for the demo saves: wrestlers, promotions, titles and shows.
// Every name is made up for this program; none belongs to a real person,
// promotion or broadcast.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vmdemo {

// Deterministic pseudo-random numbers, the same on every machine.
class Dice {
 public:
  explicit Dice(std::uint64_t start) : state_(start) {}
  std::uint64_t next();
  // A whole number from lo to hi, both included.
  int between(int lo, int hi);
  bool chance(int percent) { return between(1, 100) <= percent; }
  template <typename List>
  const auto& pick(const List& list) {
    return list[static_cast<std::size_t>(between(0, static_cast<int>(std::size(list)) - 1))];
  }

 private:
  std::uint64_t state_;
};

enum class Sex { Male, Female };

struct WrestlerName {
  std::string normal;  // unique within a save
  std::string shortName;
  std::string longName;  // unique within a save
  Sex sex = Sex::Male;
};

// The name of wrestler i, unique for every i. Some names carry Windows-1252
// accented letters.
WrestlerName WrestlerNameAt(std::size_t i, Dice& dice);

// The name of promotion p, unique for every p; the first eight are the demo's
// own promotions.
std::string PromotionNameAt(std::size_t p);

// "IHW" for "Iron Harbor Wrestling".
std::string Initials(std::string_view name);

// A title's name: the promotion's initials and the n-th title of that promotion.
struct TitleKind {
  std::string_view name;
  std::string_view typeTag;  // "<TYP=SING>", "<TYP=TAG>" or "<TYP=TRIO>"
  bool women = false;
};
TitleKind TitleKindAt(std::size_t n);
std::string TitleName(std::string_view promotion, std::size_t n);

std::string_view ShowWord(std::size_t k);
std::string_view EventWord(std::size_t k);
std::string_view TeamName(std::size_t k);  // tag teams and trios
std::string FinisherName(Dice& dice);
std::string_view Description(Dice& dice);
std::string_view RingStyle(Dice& dice);
std::string_view FinisherType(Dice& dice);

// Roman numerals for the "II", "III" that tell repeated names apart.
std::string Roman(std::size_t n);

}  // namespace vmdemo
