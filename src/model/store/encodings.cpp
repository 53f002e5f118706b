/*
 * Converts promotion figures between their values and the text lines stored for them by fixed
 * scale factors. For example, 3450 buys encode as 3450 × 1.1 / 3450 = 1.1, written with four
 * places.
 */
#include "model/store/encodings.h"

#include <cmath>

namespace vm {

std::string EncodeBigShowBuys(double buys) {
  const double value = buys * 1.1 / 3450;
  return FormatNumber(value, Mask::FourPlaces);
}

Figure DecodeBigShowBuys(std::string_view line) {
  // 34500 and 11 are the same factor, 3450 / 1.1, as whole numbers, for the exact working on the
  // line's digits.
  return ScaledFigure(line, NumericValue(line) * 3450 / 1.1, 34500, 11);
}

std::string EncodeNationalViewers(double viewers) {
  const double value = viewers / 10000 / 0.8;
  return FormatNumber(value, Mask::FourPlaces);
}

Figure DecodeNationalViewers(std::string_view line) {
  // 8000 and 1 are 10000 × 0.8 as a whole ratio, used when the double result is not finite.
  return ScaledFigure(line, NumericValue(line) * 10000 * 0.8, 8000, 1);
}

std::string EncodeBigShowAttendance(std::string_view typed) {
  return NumberText(RoundDown(NumericValue(typed) / 1.2));
}

std::string DecodeBigShowAttendance(std::string_view line) {
  const double shown = RoundDown(NumericValue(line) * 1.2);
  // A non-finite product falls back to 12 / 10 (that is, 1.2), applied exactly to the line's
  // digits and rounded down.
  if (!std::isfinite(shown)) return ScaledWholeText(line, 12, 10, Rounding::Down);
  return NumberText(shown);
}

}  // namespace vm
