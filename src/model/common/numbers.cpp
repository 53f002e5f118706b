#include "model/common/numbers.h"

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

}  // namespace

double NumericValue(std::string_view text) {
  std::size_t i = 0;
  auto skip = [&] {
    while (i < text.size() && IsSkippedBlank(text[i])) ++i;
  };
  skip();
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  // Collect the digits (and the one point) first, then let from_chars do the
  // correctly rounded conversion.
  std::string digits;
  bool seenPoint = false;
  bool seenDigit = false;
  for (;;) {
    skip();
    if (i >= text.size()) break;
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits.push_back(c);
      seenDigit = true;
    } else if (c == '.' && !seenPoint) {
      digits.push_back(c);
      seenPoint = true;
    } else {
      break;
    }
    ++i;
  }
  if (!seenDigit) return 0.0;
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
  return negative ? -magnitude : magnitude;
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

}  // namespace vm
