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

// A path shows each of its names as a folder's name shows, so a save folder
// reads as the chooser lists it whatever the names above it; a message that
// holds a path (a link's target) shows it the same way.
TEST(TextCodec, PathsShowEachNameAsAFolderNameShows) {
  const struct {
    const char* bytes;
    const char16_t* shown;
  } cases[] = {
      {"/games/Saved Games/Career/maindata.bv1", u"/games/Saved Games/Career/maindata.bv1"},
      {"/home/Jos\xC3\xA9/Saved Games/Caf\xE9/promotions.bv1",
       u"/home/Jos\u00e9/Saved Games/Caf\u00e9/promotions.bv1"},
      {"it is a link to \"/tmp/\x93Old\x94/x\", which does not exist",
       u"it is a link to \"/tmp/\u201cOld\u201d/x\", which does not exist"},
      {"", u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PathText(c.bytes), QStringView(c.shown).toString()) << c.bytes;
  }
}

}  // namespace
}  // namespace vm
