// Any text through the number rules, the masks, the promotion-figure
// encodings and the scroll-bar clamp: no crash, and every result has the form
// its rule promises.
//
// Input: byte 0 picks the bounds of the figure check; the rest is the text.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_checks.h"
#include "model/common/numbers.h"
#include "model/store/encodings.h"
#include "model/store/saved_game_store.h"
#include "model/wrestlers/wrestler_load.h"

namespace {

using namespace vm;
using vmfuzz::Require;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit); }

// An optional sign, digits and at most one point, with at least one digit.
bool IsPlainNumber(std::string_view s) {
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  const std::size_t points = static_cast<std::size_t>(std::count(s.begin(), s.end(), '.'));
  return points <= 1 && std::any_of(s.begin(), s.end(), IsDigit) &&
         std::all_of(s.begin(), s.end(), [](char c) { return IsDigit(c) || c == '.'; });
}

std::string_view WithoutMinus(std::string_view s) { return s.starts_with('-') ? s.substr(1) : s; }

// "##,000": groups of three digits joined by ",", the first group 1 to 3
// digits long, at least three digits in all.
bool IsThousandsShape(std::string_view s) {
  s = WithoutMinus(s);
  if (s.size() < 3 || s.size() % 4 == 0) return false;
  const std::size_t first = s.size() % 4;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const bool commaPlace = i >= first && (i - first) % 4 == 0;
    if (commaPlace ? s[i] != ',' : !IsDigit(s[i])) return false;
  }
  return true;
}

bool IsFourPlacesShape(std::string_view s) {
  s = WithoutMinus(s);
  const std::size_t point = s.find('.');
  return point != std::string_view::npos && point > 0 && s.size() - point == 5 &&
         AllDigits(s.substr(0, point)) && AllDigits(s.substr(point + 1));
}

std::string Digits(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (IsDigit(c)) out.push_back(c);
  }
  return out;
}

struct Bounds {
  std::optional<double> lower, upper;
};

// The bounds the program's figure editors use.
constexpr std::array<Bounds, 6> kBounds = {{
    {std::nullopt, std::nullopt}, {1, 100}, {0, 100}, {10, 500000}, {10, 99}, {1000, 100000000}}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Bounds bounds = kBounds[data[0] % kBounds.size()];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  Require(IsNumericCheck(text) == std::all_of(text.begin(), text.end(), IsNumericChar),
          "IsNumericCheck disagrees with IsNumericChar");

  const double value = NumericValue(text);
  // Only a number with more digits than a double holds reads as infinite.
  const bool huge = std::isinf(value);
  Require(!std::isnan(value), "NumericValue gave no number");
  Require(!huge || std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) > 308,
          "NumericValue overflowed on a number a double holds");

  // A figure is accepted exactly when it is digits within the bounds.
  if (!text.empty()) {
    const bool within = (!bounds.lower || value >= *bounds.lower) && (!bounds.upper || value <= *bounds.upper);
    Require(ValidateWholeFigure(text, bounds.lower, bounds.upper) == (AllDigits(text) && within),
            "ValidateWholeFigure accepted or refused the wrong text");
  }
  // Up to fifteen digits are read exactly.
  if (AllDigits(text) && text.size() <= 15) {
    Require(value == static_cast<double>(std::stoll(text)), "NumericValue misread a whole number");
  }

  // Masks: a plain number gets the mask's form; any other text stays as it is.
  const std::string thousands = FormatNumber(text, Mask::Thousands);
  const std::string whole = FormatNumber(text, Mask::Whole);
  const std::string four = FormatNumber(text, Mask::FourPlaces);
  if (IsPlainNumber(text) && !huge) {
    Require(IsThousandsShape(thousands), "\"##,000\" gave a text of the wrong form");
    Require(AllDigits(WithoutMinus(whole)), "\"0\" gave a text of the wrong form");
    Require(IsFourPlacesShape(four), "\"0.0000\" gave a text of the wrong form");
    std::string padded = Digits(whole);
    while (padded.size() < 3) padded.insert(padded.begin(), '0');
    Require(Digits(thousands) == padded, "\"##,000\" and \"0\" disagree on the digits");
  } else {
    Require(thousands == text && whole == text && four == text, "a mask changed a text that is not a number");
  }

  // NumberText writes plain decimals; within the range of the program's own
  // figures they read back as the same number to fifteen significant digits.
  if (!huge) {
    const std::string written = NumberText(value);
    Require(IsPlainNumber(written) && written.find('+') == std::string::npos, "NumberText wrote no plain number");
    if (std::fabs(value) >= 1e-4 && std::fabs(value) < 1e15) {
      Require(std::fabs(NumericValue(written) - value) <= std::fabs(value) * 1e-14, "NumberText lost the value");
    }
  }

  // The stored forms of promotion figures, for every figure short of the
  // edge of the number range (where the factors would overflow).
  if (std::fabs(value) < 1e300) {
    Require(IsFourPlacesShape(EncodeBigShowBuys(value)), "a big-show buys figure was stored in the wrong form");
    Require(IsFourPlacesShape(EncodeNationalViewers(value)), "a viewers figure was stored in the wrong form");
    Require(std::isfinite(DecodeBigShowBuys(text).number) && std::isfinite(DecodeNationalViewers(text).number),
            "a decoded figure is not finite");
    Require(IsPlainNumber(EncodeBigShowAttendance(text)) && IsPlainNumber(DecodeBigShowAttendance(text)),
            "a big-show attendance was not written as a number");
  }

  // A stored figure shown on a 0 to 100 scroll bar.
  StoreList list(std::vector<std::string>{text});
  const int shown = ClampStoredFigure(list, 0, 0, 100);
  Require(shown >= 0 && shown <= 100, "a clamped figure left the scroll bar's range");
  Require(list.read(0) == text || list.read(0) == "0" || list.read(0) == "100", "the clamp stored an odd text");
  return 0;
}
