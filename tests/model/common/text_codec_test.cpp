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

}  // namespace
}  // namespace vm
