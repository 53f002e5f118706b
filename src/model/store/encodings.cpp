#include "model/store/encodings.h"

#include "model/common/numbers.h"

namespace vm {

std::string EncodeBigShowBuys(double buys) {
  const double value = buys * 1.1 / 3450;
  return FormatNumber(value, Mask::FourPlaces);
}

double DecodeBigShowBuys(std::string_view line) { return NumericValue(line) * 3450 / 1.1; }

std::string EncodeNationalViewers(double viewers) {
  const double value = viewers / 10000 / 0.8;
  return FormatNumber(value, Mask::FourPlaces);
}

double DecodeNationalViewers(std::string_view line) { return NumericValue(line) * 10000 * 0.8; }

std::string EncodeBigShowAttendance(std::string_view typed) {
  return NumberText(RoundDown(NumericValue(typed) / 1.2));
}

std::string DecodeBigShowAttendance(std::string_view line) {
  return NumberText(RoundDown(NumericValue(line) * 1.2));
}

}  // namespace vm
