#include "model/common/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vm {

bool IsNumericChar(char c) { return c == '.' || (c >= '0' && c <= '9'); }

bool IsNumericCheck(std::string_view StringToCheck) {
  for (char c : StringToCheck) {
    if (!IsNumericChar(c)) return false;
  }
  return true;
}

bool ValidateWholeFigure(std::string_view text, std::optional<double> lower,
                         std::optional<double> upper) {
  if (text.find(',') != std::string_view::npos) return false;
  if (text.find('.') != std::string_view::npos) return false;
  if (!IsNumericCheck(text)) return false;
  const double value = NumericValue(text);
  if (lower && value < *lower) return false;
  if (upper && value > *upper) return false;
  return true;
}

namespace {

bool IsSkippedBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The number a text begins with, as NumericValue reads it: its sign, and its
// digits with at most one point; no digits where it has none.
struct LeadingNumber {
  bool negative = false;
  std::string digits;
};

LeadingNumber ReadLeadingNumber(std::string_view text) {
  LeadingNumber number;
  std::size_t i = 0;
  auto skip = [&] {
    while (i < text.size() && IsSkippedBlank(text[i])) ++i;
  };
  skip();
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    number.negative = text[i] == '-';
    ++i;
  }
  bool seenPoint = false;
  bool seenDigit = false;
  for (;;) {
    skip();
    if (i >= text.size()) break;
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      number.digits.push_back(c);
      seenDigit = true;
    } else if (c == '.' && !seenPoint) {
      number.digits.push_back(c);
      seenPoint = true;
    } else {
      break;
    }
    ++i;
  }
  if (!seenDigit) number.digits.clear();
  return number;
}

}  // namespace

double NumericValue(std::string_view text) {
  LeadingNumber number = ReadLeadingNumber(text);
  // The digits (and the one point) are collected first; from_chars then does
  // the correctly rounded conversion.
  std::string& digits = number.digits;
  if (digits.empty()) return 0.0;
  if (digits.front() == '.') digits.insert(digits.begin(), '0');
  double magnitude = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (error == std::errc::result_out_of_range) {
    // Too many digits for a double: as large as a number gets, or (a fraction
    // with hundreds of leading zeros) as small.
    const bool tiny = digits.find_first_not_of("0.") == std::string::npos ||
                      (digits.starts_with("0.") && digits.find_first_not_of("0.") > 300);
    magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return number.negative ? -magnitude : magnitude;
}

namespace {

// Locale-independent formatting: std::to_chars always writes "." as the point.
std::string ToChars(double value, std::chars_format format, int precision) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string NumberText(double value) {
  if (value == 0) return "0";
  std::string text = ToChars(value, std::chars_format::general, 15);
  if (text.find('e') != std::string::npos) {
    // Beyond the plain range: write it out in full rather than with an exponent.
    text = ToChars(value, std::chars_format::fixed, 15);
    if (text.find('.') != std::string::npos) {
      while (text.back() == '0') text.pop_back();
      if (text.back() == '.') text.pop_back();
    }
  }
  return text;
}

double RoundDown(double value) { return std::floor(value); }

namespace {

std::string GroupThousands(const std::string& digits) {
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t k = 0; k < n; ++k) {
    if (k > 0 && (n - k) % 3 == 0) out.push_back(',');
    out.push_back(digits[k]);
  }
  return out;
}

bool IsPlainNumberText(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool digit = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

}  // namespace

std::string FormatNumber(double value, Mask mask) {
  const double magnitude = std::fabs(value);
  std::string body;
  switch (mask) {
    case Mask::Thousands:
    case Mask::Whole: {
      // Halves round away from zero.
      body = ToChars(std::round(magnitude), std::chars_format::fixed, 0);
      if (mask == Mask::Thousands) {
        while (body.size() < 3) body.insert(body.begin(), '0');
        body = GroupThousands(body);
      }
      break;
    }
    case Mask::FourPlaces:
      body = ToChars(magnitude, std::chars_format::fixed, 4);
      break;
  }
  // A negative value that rounds to zero is written without its sign.
  const bool allZero = body.find_first_not_of("0.,") == std::string::npos;
  if (value < 0 && !allZero) return "-" + body;
  return body;
}

std::string FormatNumber(std::string_view text, Mask mask) {
  if (!IsPlainNumberText(text)) return std::string(text);
  const double value = NumericValue(text);
  // A figure beyond any double is shown as it stands rather than as "inf".
  if (!std::isfinite(value)) return std::string(text);
  return FormatNumber(value, mask);
}

namespace {

// Adds one to a whole number's digits.
void AddOne(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::string ScaledWholeText(std::string_view text, unsigned numerator, unsigned denominator,
                            Rounding rounding) {
  const LeadingNumber number = ReadLeadingNumber(text);
  // The number is digits / 10^places.
  std::string digits;
  std::size_t places = 0;
  bool afterPoint = false;
  for (char c : number.digits) {
    if (c == '.') {
      afterPoint = true;
      continue;
    }
    digits.push_back(c);
    if (afterPoint) ++places;
  }
  if (digits.empty()) return "0";

  // digits x numerator, from the last digit.
  std::string product;
  unsigned long long carry = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    carry += static_cast<unsigned long long>(*it - '0') * numerator;
    product.push_back(static_cast<char>('0' + carry % 10));
    carry /= 10;
  }
  for (; carry > 0; carry /= 10) product.push_back(static_cast<char>('0' + carry % 10));
  std::reverse(product.begin(), product.end());

  // ... divided by denominator, from the first digit.
  std::string quotient;
  unsigned long long remainder = 0;
  for (char c : product) {
    remainder = remainder * 10 + static_cast<unsigned>(c - '0');
    quotient.push_back(static_cast<char>('0' + remainder / denominator));
    remainder %= denominator;
  }

  // ... divided by 10^places: the whole part, and the digits cut off.
  if (quotient.size() <= places) quotient.insert(0, places + 1 - quotient.size(), '0');
  std::string whole = quotient.substr(0, quotient.size() - places);
  const std::string_view cut = std::string_view(quotient).substr(whole.size());
  const bool inexact = remainder != 0 || cut.find_first_not_of('0') != std::string_view::npos;
  // With places cut off, the rest is at least a half exactly when the first
  // digit cut off is 5 or more; the remainder adds less than one in the last.
  const bool halfOrMore = places > 0 ? cut.front() >= '5' : 2 * remainder >= denominator;
  const bool awayFromZero =
      rounding == Rounding::Down ? number.negative && inexact : halfOrMore;
  if (awayFromZero) AddOne(whole);

  const std::size_t first = std::min(whole.find_first_not_of('0'), whole.size() - 1);
  whole.erase(0, first);
  if (number.negative && whole != "0") whole.insert(whole.begin(), '-');
  return whole;
}

Figure ScaledFigure(std::string_view text, double number, unsigned numerator, unsigned denominator) {
  if (std::isfinite(number)) return {number, {}};
  return {number, ScaledWholeText(text, numerator, denominator, Rounding::HalfAwayFromZero)};
}

Figure ReadFigure(std::string_view text) { return ScaledFigure(text, NumericValue(text), 1, 1); }

std::string FormatNumber(const Figure& figure, Mask mask) {
  if (std::isfinite(figure.number) || figure.digits.empty()) return FormatNumber(figure.number, mask);
  return figure.digits;
}

}  // namespace vm
