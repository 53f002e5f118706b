// The pictures drawn at build time are embedded in the program and load with
// the sizes the windows expect.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>

#include <string>

#include "windows/kit/window_kit.h"

namespace {

struct PictureCase {
  const char* name;
  QSize size;
};

const PictureCase kPictures[] = {
    {"intro", {1273, 624}},    {"title", {1273, 624}},    {"form2", {1273, 624}},
    {"form3", {1273, 624}},    {"form4", {1273, 624}},    {"form5", {1273, 624}},
    {"form6", {1273, 624}},    {"form7", {1273, 624}},    {"form8", {1273, 624}},
    {"form9", {1273, 624}},    {"feud_cold", {400, 24}},  {"feud_warm", {400, 24}},
    {"feud_hot", {400, 24}},   {"icon", {64, 64}},        {"cursor", {32, 32}},
};

TEST(EmbeddedPictures, EachLoadsWithItsSize) {
  for (const PictureCase& c : kPictures) {
    SCOPED_TRACE(c.name);
    const QPixmap picture = vm::Picture(c.name);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), c.size);
  }
  EXPECT_TRUE(QPixmap(QStringLiteral(":/pictures/title.png")).toImage().size() == QSize(1273, 624));
}

// White and yellow captions are drawn straight onto the backgrounds, so every
// background must stay dark all over.
TEST(EmbeddedPictures, BackgroundsAreDarkEnoughForLightCaptions) {
  for (const PictureCase& c : kPictures) {
    if (c.size != QSize(1273, 624)) continue;
    SCOPED_TRACE(c.name);
    const QImage image = vm::Picture(c.name).toImage();
    double total = 0;
    int samples = 0;
    for (int y = 0; y < image.height(); y += 8) {
      for (int x = 0; x < image.width(); x += 8) {
        total += QColor(image.pixel(x, y)).lightnessF();
        ++samples;
      }
    }
    EXPECT_LT(total / samples, 0.2);
  }
}

// The pointer's tip is its hot spot at the top left; the rest of its square is
// see-through.
TEST(EmbeddedPictures, CursorTipIsAtTopLeftOnTransparentGround) {
  const QImage cursor = vm::Picture("cursor").toImage();
  EXPECT_GT(qAlpha(cursor.pixel(2, 3)), 200);
  EXPECT_EQ(qAlpha(cursor.pixel(31, 31)), 0);
  EXPECT_EQ(qAlpha(cursor.pixel(31, 0)), 0);
  EXPECT_EQ(qAlpha(cursor.pixel(0, 31)), 0);
}

// The feud bars are told apart by colour: blue for cold, orange for warm, red for hot.
TEST(EmbeddedPictures, FeudBarsCarryTheirColours) {
  const auto middle = [](const char* name) {
    const QImage bar = vm::Picture(name).toImage();
    return QColor(bar.pixel(bar.width() / 2, bar.height() / 2));
  };
  const QColor cold = middle("feud_cold");
  const QColor warm = middle("feud_warm");
  const QColor hot = middle("feud_hot");
  EXPECT_GT(cold.blue(), cold.red() + 60);
  EXPECT_GT(warm.red(), warm.blue() + 60);
  EXPECT_GT(warm.green(), warm.blue() + 40);
  EXPECT_GT(hot.red(), hot.green() + 100);
  EXPECT_GT(warm.green(), hot.green() + 40);
}

}  // namespace
