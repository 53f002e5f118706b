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

// A text made of an optional sign, digits and at most one point is read as its
// NumericValue and masked; any other text is returned unchanged.
std::string FormatNumber(std::string_view text, Mask mask);

}  // namespace vm
