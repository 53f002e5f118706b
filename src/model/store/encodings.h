// The stored forms of promotion figures. Each operation is done in double
// precision in the order written; a decoded figure beyond any double is worked
// out exactly on the line's digits instead.
#pragma once

#include <string>
#include <string_view>

#include "model/common/numbers.h"

namespace vm {

// buys x 1.1 / 3450, written with "0.0000".
std::string EncodeBigShowBuys(double buys);
// NumericValue(line) x 3450 / 1.1.
Figure DecodeBigShowBuys(std::string_view line);

// viewers / 10000 / 0.8, written with "0.0000".
std::string EncodeNationalViewers(double viewers);
// NumericValue(line) x 10000 x 0.8.
Figure DecodeNationalViewers(std::string_view line);

// NumberText(rounded down(NumericValue(typed) / 1.2)).
std::string EncodeBigShowAttendance(std::string_view typed);
// NumberText(rounded down(NumericValue(line) x 1.2)).
std::string DecodeBigShowAttendance(std::string_view line);

}  // namespace vm
