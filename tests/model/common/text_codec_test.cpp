#include "model/common/text_codec.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(TextCodec, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const QString shown = ShowText(all);
  ASSERT_EQ(shown.size(), 256);
  EXPECT_EQ(StoreText(shown), all);
}

TEST(TextCodec, WindowsLettersAndRefusals) {
  EXPECT_EQ(ShowText("Caf\xE9 \x80 \x99"), QString::fromUtf8("Café € ™"));
  EXPECT_EQ(StoreText(QString::fromUtf8("Ren\u00e9e \u201cThe Hammer\u201d")),
            std::string("Ren\xE9" "e \x93The Hammer\x94"));
  // A letter with no Windows-1252 byte is refused, never replaced.
  EXPECT_EQ(StoreText(QString::fromUtf8("Łukasz")), std::nullopt);
  EXPECT_EQ(StoreText(QString::fromUtf8("雷")), std::nullopt);
}

// A folder's name shows as UTF-8 where it is valid UTF-8, and otherwise
// every byte as Windows-1252; nothing is dropped or replaced.
TEST(TextCodec, FolderNamesShowAsUtf8OrElseWindows1252) {
  const struct {
    const char* bytes;
    const char16_t* shown;
  } cases[] = {
      {"Career", u"Career"},
      {"K\xC3\xB6ln Career", u"K\u00f6ln Career"},
      {"Caf\xE9 Career", u"Caf\u00e9 Career"},
      {"\xE2\x82\xAC \x80", u"\u00e2\u201a\u00ac \u20ac"},  // UTF-8 until the lone byte
      {"\xEF\xBB\xBF" "BOM", u"\ufeffBOM"},                      // a leading mark is kept
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FolderNameText(c.bytes), QStringView(c.shown).toString()) << c.bytes;
  }
}

}  // namespace
}  // namespace vm
