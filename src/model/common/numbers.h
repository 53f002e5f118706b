// Numbers in text: the figure check every editor applies, reading the number a
// text begins with, and writing numbers with the program's masks. "." is the
// decimal point and "," the thousands separator whatever the machine's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vm {

// True for "." and the ten ASCII digits.
bool IsNumericChar(char c);

// True when every character is a digit or "."; true for the empty text.
bool IsNumericCheck(std::string_view StringToCheck);

// A typed figure is accepted when it is one or more digits (leading zeros
// allowed) whose value lies within the inclusive bounds that are given.
bool ValidateWholeFigure(std::string_view text, std::optional<double> lower,
                         std::optional<double> upper);

// The number a text begins with: blanks, tabs and line feeds are skipped
// wherever they stand, then an optional sign, then digits with at most one
// point. No digit read gives 0.
double NumericValue(std::string_view text);

// The shortest plain decimal text of a number, at most 15 significant digits.
std::string NumberText(double value);

// The largest whole number not above the value.
double RoundDown(double value);

enum class Mask {
  Thousands,   // "##,000": whole, grouped by ",", at least three digits
  Whole,       // "0": whole, at least one digit
  FourPlaces,  // "0.0000": exactly four decimals
};

std::string FormatNumber(double value, Mask mask);

// A figure worked out from a save's line. A line may hold a number of hundreds
// of digits, beyond any double: the number is then infinite, and the figure
// also keeps its exact whole-number digits, so that it is shown as those digits
// and never as "inf".
struct Figure {
  double number = 0;
  std::string digits;  // "-" and digits; only for a number beyond any double
};

enum class Rounding { Down, HalfAwayFromZero };

// The number a text begins with (as NumericValue reads it), times numerator
// and divided by denominator, rounded to a whole number as told: worked out
// exactly on the text's digits, however many there are.
std::string ScaledWholeText(std::string_view text, unsigned numerator, unsigned denominator,
                            Rounding rounding);

// The figure whose number, worked out in double precision from the number a
// text begins with, is `number`, and which is that number times numerator
// and divided by denominator: its digits are worked out when `number` is
// beyond any double.
Figure ScaledFigure(std::string_view text, double number, unsigned numerator, unsigned denominator);

// The number a text begins with, as a figure.
Figure ReadFigure(std::string_view text);

// A figure's number written with a mask; one beyond any double is written as
// its digits, as they stand.
std::string FormatNumber(const Figure& figure, Mask mask);

// A text made of an optional sign, digits and at most one point is read as its
// NumericValue and masked; any other text is returned unchanged.
std::string FormatNumber(std::string_view text, Mask mask);

}  // namespace vm
