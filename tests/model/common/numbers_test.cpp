/*
 * Pins down the helpers that check, read, scale and write the game's figures as text. Checks take
 * plain digits only, reading takes the leading number whatever the machine's locale, and a figure
 * too large for a double keeps its digits, is scaled exactly and is written back unchanged. Each
 * table runs in a loop that streams its input, so a failure names its case.
 */
#include "model/common/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace vm {
namespace {

// Only the characters are checked, not whether they form one number, so "" and "1.2.3" pass; a
// sign, space, comma or non-ASCII byte fails.
TEST(NumericCheck, DigitsAndPointsOnly) {
  const struct {
    const char* text;
    bool expected;
  } cases[] = {{"", true},    {"0123", true}, {"1.2.3", true}, {"-5", false},
               {" 5", false}, {"1,000", false}, {"5a", false},  {"\xB2", false}};
  for (const auto& c : cases) EXPECT_EQ(IsNumericCheck(c.text), c.expected) << c.text;
}

// Bare digits only, leading zeros allowed, bounds inclusive: "0100" passes 1 to 100, "101" and "0"
// fail; a missing bound leaves that side open.
TEST(ValidateWholeFigure, BoundsAndRejections) {
  const struct {
    const char* text;
    std::optional<double> lower, upper;
    bool accepted;
  } cases[] = {
      {"007", 1, 100, true},   {"100", 1, 100, true},  {"0100", 1, 100, true},
      {"101", 1, 100, false},  {"0", 1, 100, false},   {"1.0", 1, 100, false},
      {"+5", 1, 100, false},   {" 5", 1, 100, false},  {"5 ", 1, 100, false},
      {"1,0", 0, 100, false},  {"-1", 0, 100, false},  {"0", 0, 100, true},
      {"999999999999999", std::nullopt, std::nullopt, true},
      {"12a", std::nullopt, std::nullopt, false},
      {"1000", 1000, 100000000, true}, {"999", 1000, 100000000, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ValidateWholeFigure(c.text, c.lower, c.upper), c.accepted) << c.text;
}

// Leading whitespace and a sign are skipped and spaces between digits ignored ("2 45 7" is 2457);
// the first other character ends the number, so "1,000" is 1.
TEST(NumericValue, ReadsTheLeadingNumber) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {{"0.3188", 0.3188}, {"2457", 2457}, {"2 45 7", 2457}, {"24 and 57", 24},
               {"1,000", 1},       {"1.2.3", 1.2}, {"-5", -5},      {"", 0},
               {"-", 0},           {"abc", 0},     {"\t+12.5\n", 12.5}, {".5", 0.5}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(NumericValue(c.text), c.expected) << c.text;
}

// Four hundred and one nines overflow to an infinity that keeps its sign, while a value below the
// smallest double reads as 0.
TEST(NumericValue, FiguresBeyondADoubleAreHugeNotZero) {
  const std::string huge(401, '9');
  EXPECT_TRUE(std::isinf(NumericValue(huge)));
  EXPECT_GT(NumericValue(huge), 0);
  EXPECT_LT(NumericValue("-" + huge), 0);
  EXPECT_EQ(NumericValue("0." + std::string(400, '0') + "1"), 0);
  // Such a line is shown as it stands, not as a made-up figure.
  EXPECT_EQ(FormatNumber(huge, Mask::Thousands), huge);
  EXPECT_FALSE(ValidateWholeFigure(huge, 0, 100));
}

// The exact arithmetic that stands in for the double one where a figure is
// beyond any double: the leading number as NumericValue reads it, scaled, and
// rounded to a whole number.
TEST(ScaledWholeText, ScalesAndRoundsExactly) {
  // 41666 × 12 / 10 is 49999.2, rounded down to 49999; 0.3188 × 34500 / 11 is 999.87, rounded half
  // away from zero to 1000; the last rows use 400-digit figures.
  const std::string googol400 = "1" + std::string(400, '0');
  const struct {
    std::string text;
    unsigned numerator, denominator;
    Rounding rounding;
    std::string expected;
  } cases[] = {
      {"41666", 12, 10, Rounding::Down, "49999"},
      {"8", 12, 10, Rounding::Down, "9"},
      {"5", 12, 10, Rounding::Down, "6"},            // exactly 6: nothing to round
      {"-7", 12, 10, Rounding::Down, "-9"},          // -8.4 down is -9
      {"-5", 12, 10, Rounding::Down, "-6"},
      {"0.3188", 34500, 11, Rounding::HalfAwayFromZero, "1000"},  // 999.87
      {"1.2500", 8000, 1, Rounding::HalfAwayFromZero, "10000"},
      {"2.5", 1, 1, Rounding::HalfAwayFromZero, "3"},
      {"2.4999", 1, 1, Rounding::HalfAwayFromZero, "2"},
      {"-2.5", 1, 1, Rounding::HalfAwayFromZero, "-3"},
      {"-0.4", 1, 1, Rounding::HalfAwayFromZero, "0"},  // no "-0"
      {"1", 1, 2, Rounding::HalfAwayFromZero, "1"},     // a half from the division alone
      {"1", 1, 3, Rounding::HalfAwayFromZero, "0"},
      {".5", 1, 1, Rounding::Down, "0"},
      {"0007", 1, 1, Rounding::Down, "7"},
      {" 1 2a", 1, 1, Rounding::Down, "12"},
      {"abc", 1, 1, Rounding::Down, "0"},
      {"", 8000, 1, Rounding::HalfAwayFromZero, "0"},
      {googol400, 12, 10, Rounding::Down, "12" + std::string(399, '0')},
      {googol400 + ".99", 1, 1, Rounding::Down, googol400},
      {std::string(401, '9') + ".5", 1, 1, Rounding::HalfAwayFromZero, googol400 + "0"},
      {"11" + std::string(399, '0'), 34500, 11, Rounding::HalfAwayFromZero, "345" + std::string(401, '0')},
      {"-" + googol400, 8000, 1, Rounding::HalfAwayFromZero, "-8" + std::string(403, '0')},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScaledWholeText(c.text, c.numerator, c.denominator, c.rounding), c.expected)
        << c.text << " x " << c.numerator << " / " << c.denominator;
  }
}

// A figure keeps its digits only where its number is beyond a double, and is
// then written as those digits whatever the mask.
TEST(Figure, BeyondADoubleItIsWrittenAsItsDigits) {
  // The trailing "abc" is not kept in the digits; a figure a double can hold keeps none and is
  // formatted from its number.
  const std::string huge = "1" + std::string(400, '0');
  const Figure big = ReadFigure(huge + "abc");
  EXPECT_TRUE(std::isinf(big.number));
  EXPECT_EQ(big.digits, huge);
  for (Mask mask : {Mask::Thousands, Mask::Whole, Mask::FourPlaces}) EXPECT_EQ(FormatNumber(big, mask), huge);

  const Figure small = ReadFigure("1234.5");
  EXPECT_EQ(small.digits, "");
  EXPECT_EQ(FormatNumber(small, Mask::Thousands), "1,235");
}

// 0.1 + 0.2 is not exactly 0.3 as a double, yet is written "0.3"; fifteen nines are written whole,
// with no exponent.
TEST(NumberText, ShortestPlainDecimal) {
  EXPECT_EQ(NumberText(37), "37");
  EXPECT_EQ(NumberText(12.5), "12.5");
  EXPECT_EQ(NumberText(416666), "416666");
  EXPECT_EQ(NumberText(-3), "-3");
  EXPECT_EQ(NumberText(0), "0");
  EXPECT_EQ(NumberText(999999999999999.0), "999999999999999");
  EXPECT_EQ(NumberText(0.1 + 0.2), "0.3");
}

// A floor, not a truncation: -8.4 goes to -9.
TEST(RoundDown, LargestWholeNotAbove) {
  EXPECT_EQ(RoundDown(9.6), 9);
  EXPECT_EQ(RoundDown(8), 8);
  EXPECT_EQ(RoundDown(-8.4), -9);
}

// Thousands rounds, pads to three digits after any minus and groups by commas, so 999.8727 becomes
// 1,000; FourPlaces always shows four decimals.
TEST(Masks, WriteNumbersAsTheGameShowsThem) {
  const struct {
    double value;
    Mask mask;
    const char* expected;
  } cases[] = {
      {5, Mask::Thousands, "005"},          {0, Mask::Thousands, "000"},
      {42, Mask::Thousands, "042"},         {999, Mask::Thousands, "999"},
      {1000, Mask::Thousands, "1,000"},     {1234, Mask::Thousands, "1,234"},
      {1234567, Mask::Thousands, "1,234,567"}, {999.8727, Mask::Thousands, "1,000"},
      {-5, Mask::Thousands, "-005"},        {100000.1318, Mask::Thousands, "100,000"},
      {999.8727, Mask::Whole, "1000"},      {0.4, Mask::Whole, "0"},
      {1234567, Mask::Whole, "1234567"},    {0.3188405797, Mask::FourPlaces, "0.3188"},
      {31884.0579710145, Mask::FourPlaces, "31884.0580"}, {2, Mask::FourPlaces, "2.0000"},
      {1000 * 1.1 / 3450, Mask::FourPlaces, "0.3188"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.mask), c.expected) << c.value;
}

// NumericValue reads "1,000" as 1, yet it comes back unchanged, and "" stays empty rather than
// becoming 000.
TEST(Masks, TextIsReadAsItsNumberOrLeftAlone) {
  EXPECT_EQ(FormatNumber("007", Mask::Thousands), "007");
  EXPECT_EQ(FormatNumber("1234567", Mask::Thousands), "1,234,567");
  EXPECT_EQ(FormatNumber("-42", Mask::Thousands), "-042");
  EXPECT_EQ(FormatNumber("12.5", Mask::Whole), "13");
  // Not a number: shown as it stands rather than as a made-up figure.
  EXPECT_EQ(FormatNumber("lots", Mask::Thousands), "lots");
  EXPECT_EQ(FormatNumber("", Mask::Thousands), "");
  EXPECT_EQ(FormatNumber("1,000", Mask::Thousands), "1,000");
}

TEST(Masks, IgnoreTheMachineLocale) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because the string setlocale returns may be overwritten by its next call; a null result
  // falls back to "C".
  const std::string saved = old ? old : "C";
  // When both calls fail the locale is left as it was, so the skip needs no restore.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
    GTEST_SKIP() << "no locale with a decimal comma on this machine";
  }
  EXPECT_EQ(FormatNumber(0.3188405797, Mask::FourPlaces), "0.3188");
  EXPECT_DOUBLE_EQ(NumericValue("12.5"), 12.5);
  EXPECT_EQ(NumberText(12.5), "12.5");
  // The checks above are EXPECTs, which carry on after a failure, so the restore is always
  // reached.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace vm
