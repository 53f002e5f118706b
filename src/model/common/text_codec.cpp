/*
 * Converts between the save's bytes and Qt text, one byte to one UTF-16 unit and back. Bytes 0x80
 * to 0x9F go through a 32-entry table, and every other byte maps to the code unit of the same
 * value. StoreText reverses the mapping and fails on any character the mapping cannot produce.
 * Folder names and paths try UTF-8 first and fall back to the byte mapping, and ShownText caps how
 * much of a line is decoded.
 */
#include "model/common/text_codec.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <array>
#include <filesystem>

namespace vm {

namespace {

// Unicode for bytes 0x80 to 0x9F; undefined places keep their own value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Example: byte 0x41 gives U+0041, while byte 0x85 gives whatever kHigh[5] holds.
char16_t Decode(unsigned char b) {
  return b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80] : static_cast<char16_t>(b);
}

// Reverse of Decode: values below 0x80 and from 0xA0 to 0xFF are their own byte, and anything else
// is searched for among the 32 table entries, giving 0x80 plus its index, or none when absent.
std::optional<unsigned char> Encode(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (std::size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == c) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace

QString ShowText(std::string_view bytes) {
  QString text;
  // Sized to one unit per byte, so out[i] lines up with bytes[i].
  text.resize(static_cast<qsizetype>(bytes.size()));
  QChar* out = text.data();
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out[i] = QChar(Decode(static_cast<unsigned char>(bytes[i])));
  }
  return text;
}

QString ShownText(std::string_view bytes) {
  // Since one byte is one character, cutting bytes cuts characters exactly: 301 bytes show as the
  // first 300 plus "...", while 300 show whole with no mark.
  if (bytes.size() <= kShownCharacters) return ShowText(bytes);
  return ShowText(bytes.substr(0, kShownCharacters)) + QLatin1String(kCutMark);
}

QString FolderNameText(std::string_view bytes) {
  // Stateless keeps each call independent, and ConvertInitialBom keeps a leading byte order mark
  // as a character instead of dropping it.
  QStringDecoder utf8(QStringDecoder::Utf8,
                      QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  // One invalid sequence anywhere makes the whole name fall back, not just the bad bytes.
  return utf8.hasError() ? ShowText(bytes) : text;
}

QString PathText(std::string_view bytes) {
  // The separators are plain ASCII, which no byte of a UTF-8 or Windows-1252
  // letter is, so the names between them keep their own bytes.
  constexpr char kSeparators[] = {'/', static_cast<char>(std::filesystem::path::preferred_separator),
                                  '\0'};
  QString text;
  // Example "a/b": end is 1, so "a" is decoded and '/' is added; start becomes 2, no separator is
  // found, and "b" is decoded and returned. A trailing separator leaves an empty last name.
  for (std::size_t start = 0;;) {
    const std::size_t end = bytes.find_first_of(kSeparators, start);
    text += FolderNameText(bytes.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return text;
    // The separator is ASCII, so the byte value is the character itself.
    text += QChar(bytes[end]);
    start = end + 1;
  }
}

std::optional<std::string> StoreText(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) {
    const auto b = Encode(c.unicode());
    // One unencodable character rejects the whole text rather than returning partial bytes.
    if (!b) return std::nullopt;
    bytes.push_back(static_cast<char>(*b));
  }
  return bytes;
}

}  // namespace vm
