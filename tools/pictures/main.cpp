// Draws every picture the program shows: the window backgrounds, the title
// screen, the three feud bars, the program icon and the label-button pointer.
// It runs at build time, without a display, and writes PNG files into the
// folder it is given; the build embeds them into the program.
//
//   vaultmend_pictures <output folder>

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <vector>

namespace {

// Every backdrop is drawn at this size, and the motif painters place their shapes as fractions of
// it. For example, the ropes at 0.74 of the height land near y = 461.8.
constexpr int kBackgroundWidth = 1273;
constexpr int kBackgroundHeight = 624;
// The bar is drawn at a fixed 400 by 24; the window stretches it afterwards.
constexpr int kFeudBarWidth = 400;
constexpr int kFeudBarHeight = 24;
// The arrow polygon reaches x = 19 and y = 28.5 at most, so it fits inside this square.
constexpr int kCursorSize = 32;
// DrawIcon scales its 256-unit grid by size / 256, so 64 gives a factor of 0.25 and 256 draws at
// 1:1.
constexpr int kIconSize = 64;
constexpr int kLargeIconSize = 256;

// The title, icon and cursor gradients use these three copper stops, light at the top and dark at
// the bottom. The cursor uses only the light and middle ones.
const QColor kCopper(0xC8, 0x7A, 0x3C);
const QColor kCopperLight(0xF3, 0xC2, 0x82);
const QColor kCopperDark(0x5A, 0x2C, 0x10);

// Premultiplied ARGB starts fully transparent, so any pixel left unpainted stays see-through. The
// icon's rounded corners and the area around the cursor arrow depend on this.
QImage NewImage(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// The colour is taken by value, so the caller's colour keeps its own alpha.
QColor WithAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

// A colour of the accent's hue at the given lightness, its saturation scaled.
QColor Shade(const QColor& accent, double lightness, double saturationScale = 0.6) {
  // Qt returns a hue of -1 for greys, and the max turns that into hue 0. Saturation is scaled and
  // clamped to 0..1; an accent of saturation 0.6 with the default scale gives 0.36.
  return QColor::fromHslF(std::max(0.0f, accent.hslHueF()),
                          std::clamp(accent.hslSaturationF() * saturationScale, 0.0, 1.0),
                          lightness);
}

// The families are tried in order, and the sans-serif hint covers machines with none of them. The
// pixel size is truncated to an integer, so 34.0 stays 34 and 34.9 would become 34.
QFont TextFont(double pixelSize, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"),
                    QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(static_cast<int>(pixelSize));
  font.setBold(bold);
  return font;
}

// ---------------------------------------------------------------------------
// Window backgrounds: a dark gradient in the window's colour, a soft vignette,
// the ring ropes along the bottom and one faint motif for the window's theme.
// Everything stays dark so that the white and yellow captions drawn over it
// read clearly.

enum class Motif { Spotlights, Vault, Ring, Roster, Scouting, Crowd, Versus, Marquee, Broadcast };

// The name becomes the PNG file name, the accent feeds every Shade call, and the motif picks the
// middle layer DrawBackdrop paints.
struct Backdrop {
  const char* name;
  QColor accent;
  Motif motif;
};

// The vertical gradient darkens from lightness 0.10 to 0.02. The glow sits at 30% of the height
// with a radius of 55% of the width; on 1273 by 624 that is centre (636.5, 187.2) and radius about
// 700.
void PaintBase(QPainter& p, const QRectF& r, const QColor& accent) {
  QLinearGradient base(r.topLeft(), r.bottomLeft());
  base.setColorAt(0.0, Shade(accent, 0.10));
  base.setColorAt(0.55, Shade(accent, 0.05));
  base.setColorAt(1.0, Shade(accent, 0.02));
  p.fillRect(r, base);

  QRadialGradient glow(r.center().x(), r.height() * 0.30, r.width() * 0.55);
  glow.setColorAt(0.0, WithAlpha(Shade(accent, 0.22, 0.7), 70));
  glow.setColorAt(1.0, Qt::transparent);
  p.fillRect(r, glow);
}

// The vignette stays clear out to 55% of its radius (0.62 × 1273 ≈ 789 px) and reaches alpha 190
// at the rim. The corners lie beyond the radius and keep the last stop.
void PaintVignette(QPainter& p, const QRectF& r) {
  QRadialGradient vignette(r.center(), r.width() * 0.62);
  vignette.setColorAt(0.55, Qt::transparent);
  vignette.setColorAt(1.0, QColor(0, 0, 0, 190));
  p.fillRect(r, vignette);
}

// Three ropes sagging slightly between two corner posts, low on the picture.
void PaintRopes(QPainter& p, const QRectF& r, const QColor& accent) {
  // The control point sits 9 + 3i below each rope's ends. A quadratic curve sags half that at its
  // middle, so the ropes sag 4.5, 6 and 7.5 px, the lowest the most.
  const double left = r.width() * 0.035;
  const double right = r.width() * 0.965;
  const std::array<double, 3> heights = {0.74, 0.82, 0.90};
  for (std::size_t i = 0; i < heights.size(); ++i) {
    const double y = r.height() * heights[i];
    QPainterPath rope;
    rope.moveTo(left, y);
    rope.quadTo(r.center().x(), y + 9 + 3 * static_cast<double>(i), right, y);
    p.setPen(QPen(WithAlpha(Shade(accent, 0.45, 0.8), 46), 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(rope);
    // A faint white copy, 1.2 px higher, gives each rope a highlight.
    p.setPen(QPen(WithAlpha(QColor(255, 255, 255), 14), 1.2));
    p.drawPath(rope.translated(0, -1.2));
  }
  // Turnbuckle pads and posts.
  for (double x : {left, right}) {
    // Each post runs from 70% to 95% of the height. A 20 by 18 pad is centred on every rope's
    // height, so the pads cover the rope ends.
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(Shade(accent, 0.30, 0.5), 40));
    p.drawRoundedRect(QRectF(x - 6, r.height() * 0.70, 12, r.height() * 0.25), 5, 5);
    for (double h : heights) {
      p.setBrush(WithAlpha(Shade(accent, 0.50, 0.9), 55));
      p.drawRoundedRect(QRectF(x - 10, r.height() * h - 9, 20, 18), 6, 6);
    }
  }
  // The apron's edge.
  QLinearGradient apron(0, r.height() * 0.95, 0, r.height());
  apron.setColorAt(0.0, WithAlpha(Shade(accent, 0.25, 0.6), 40));
  apron.setColorAt(1.0, Qt::transparent);
  p.fillRect(QRectF(0, r.height() * 0.95, r.width(), r.height() * 0.05), apron);
}

void PaintSpotlights(QPainter& p, const QRectF& r, const QColor& accent) {
  // The cones start 20 px above the top, so their narrow 36 px ends are clipped. They widen to 340
  // px at 95% of the height, one each at 22%, 50% and 78% of the width.
  for (double cx : {0.22, 0.5, 0.78}) {
    const QPointF top(r.width() * cx, -20);
    QPolygonF cone;
    cone << top + QPointF(-18, 0) << top + QPointF(18, 0)
         << QPointF(r.width() * cx + 170, r.height() * 0.95)
         << QPointF(r.width() * cx - 170, r.height() * 0.95);
    QLinearGradient light(top, QPointF(top.x(), r.height() * 0.95));
    light.setColorAt(0.0, WithAlpha(Shade(accent, 0.75, 0.5), 40));
    light.setColorAt(1.0, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPolygon(cone);
  }
}

// The dial of a vault door, faint, on the right.
void PaintVault(QPainter& p, const QRectF& r, const QColor& accent) {
  // The four rings have radii 150, 116, 82 and 48, alphas 26 down to 14 and pen widths 10 down to
  // 4. Then 36 ticks run every 10 degrees out to radius 178, and every third tick starts at 160
  // instead of 168 so it is longer.
  const QPointF c(r.width() * 0.84, r.height() * 0.42);
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 4; ++i) {
    p.setPen(QPen(WithAlpha(Shade(accent, 0.55, 0.7), 26 - 4 * i), 10 - 2 * i));
    p.drawEllipse(c, 150.0 - 34 * i, 150.0 - 34 * i);
  }
  p.setPen(QPen(WithAlpha(Shade(accent, 0.55, 0.7), 24), 3));
  for (int k = 0; k < 36; ++k) {
    const double a = k * std::numbers::pi / 18;
    const double inner = k % 3 == 0 ? 160 : 168;
    p.drawLine(c + QPointF(std::cos(a) * inner, std::sin(a) * inner),
               c + QPointF(std::cos(a) * 178, std::sin(a) * 178));
  }
}

// The ring seen from above, in perspective, behind the menu.
void PaintRing(QPainter& p, const QRectF& r, const QColor& accent) {
  // The trapezoid runs from 28–72% of the width at 60% of the height to 14–86% at 97%, which gives
  // the ring its perspective.
  QPolygonF canvas;
  canvas << QPointF(r.width() * 0.28, r.height() * 0.60) << QPointF(r.width() * 0.72, r.height() * 0.60)
         << QPointF(r.width() * 0.86, r.height() * 0.97) << QPointF(r.width() * 0.14, r.height() * 0.97);
  QLinearGradient mat(0, r.height() * 0.60, 0, r.height());
  mat.setColorAt(0.0, WithAlpha(Shade(accent, 0.35, 0.4), 26));
  mat.setColorAt(1.0, WithAlpha(Shade(accent, 0.20, 0.4), 10));
  p.setPen(QPen(WithAlpha(Shade(accent, 0.55, 0.8), 38), 2));
  p.setBrush(mat);
  p.drawPolygon(canvas);
}

// Soft diagonal beams, as on a roster wall.
void PaintBeams(QPainter& p, const QRectF& r, const QColor& accent, bool fromLeft) {
  // Five beams, 60 px wide, start at 8, 28, 48, 68 and 88% of the width. Each shifts by 220 px at
  // the bottom edge, to the right when fromLeft is true and to the left otherwise.
  for (int i = 0; i < 5; ++i) {
    const double x0 = r.width() * (0.08 + 0.2 * i);
    QPolygonF beam;
    const double lean = fromLeft ? 220 : -220;
    beam << QPointF(x0, 0) << QPointF(x0 + 60, 0) << QPointF(x0 + 60 + lean, r.height())
         << QPointF(x0 + lean, r.height());
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(Shade(accent, 0.45, 0.6), 11));
    p.drawPolygon(beam);
  }
}

// Rows of heads in silhouette along the bottom edge.
void PaintCrowd(QPainter& p, const QRectF& r, const QColor& accent) {
  // The rows sit at 80, 87 and 94% of the height with radii 11, 14 and 17. Lightness and alpha
  // rise row by row, so the front rows stand out more. Odd rows start one radius further along, so
  // their heads fall between those of the row behind.
  p.setPen(Qt::NoPen);
  for (int row = 0; row < 3; ++row) {
    const double y = r.height() * (0.80 + 0.07 * row);
    const double radius = 11 + 3 * row;
    p.setBrush(WithAlpha(Shade(accent, 0.18 + 0.04 * row, 0.5), 70 + 25 * row));
    // The step of 2.3 radii leaves gaps between heads. The loop starts one radius off the left
    // edge and runs past the right edge so both ends stay filled.
    for (double x = -radius + (row % 2) * radius; x < r.width() + radius; x += radius * 2.3) {
      p.drawEllipse(QPointF(x, y), radius, radius);
      p.drawRoundedRect(QRectF(x - radius * 1.2, y + radius * 0.7, radius * 2.4, radius * 3), radius,
                        radius);
    }
  }
}

// Two halves meeting on a slanted line, one warmer than the other.
void PaintVersus(QPainter& p, const QRectF& r, const QColor& accent) {
  // The warmer half is the right side, bounded by a slant from 56% of the width at the top to 44%
  // at the bottom. The line drawn after it repeats that same slant.
  QPolygonF half;
  half << QPointF(r.width() * 0.56, 0) << QPointF(r.width(), 0) << QPointF(r.width(), r.height())
       << QPointF(r.width() * 0.44, r.height());
  p.setPen(Qt::NoPen);
  p.setBrush(WithAlpha(Shade(accent, 0.25, 0.8), 30));
  p.drawPolygon(half);
  p.setPen(QPen(WithAlpha(Shade(accent, 0.6, 0.9), 40), 3));
  p.drawLine(QPointF(r.width() * 0.56, 0), QPointF(r.width() * 0.44, r.height()));
}

// A marquee's row of bulbs across the top.
void PaintMarquee(QPainter& p, const QRectF& r, const QColor& accent) {
  // The spotlights are drawn first, so the bulbs sit on top of them. The bulbs run every 42 px
  // from x = 30 along y = 34.
  PaintSpotlights(p, r, accent);
  p.setPen(Qt::NoPen);
  for (double x = 30; x < r.width(); x += 42) {
    QRadialGradient bulb(QPointF(x, 34), 10);
    bulb.setColorAt(0.0, WithAlpha(Shade(accent, 0.7, 0.9), 70));
    bulb.setColorAt(1.0, Qt::transparent);
    p.setBrush(bulb);
    p.drawEllipse(QPointF(x, 34), 10, 10);
  }
}

// Broadcast arcs from a mast in the corner, and faint scan lines.
void PaintBroadcast(QPainter& p, const QRectF& r, const QColor& accent) {
  // The two legs splay 24 px each way over 70 px down from the mast top.
  const QPointF mast(r.width() * 0.86, r.height() * 0.46);
  p.setPen(QPen(WithAlpha(Shade(accent, 0.55, 0.8), 34), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(mast, mast + QPointF(-24, 70));
  p.drawLine(mast, mast + QPointF(24, 70));
  p.setBrush(Qt::NoBrush);
  for (int i = 1; i <= 5; ++i) {
    p.setPen(QPen(WithAlpha(Shade(accent, 0.55, 0.8), 40 - 5 * i), 4, Qt::SolidLine, Qt::RoundCap));
    const double radius = 44.0 * i;
    // drawArc counts angles in sixteenths of a degree, so these draw 45° to 135°, the upward
    // quarter. Radii run 44 to 220, and alpha fades from 35 to 15.
    p.drawArc(QRectF(mast.x() - radius, mast.y() - radius, 2 * radius, 2 * radius), 45 * 16, 90 * 16);
  }
  // A 1 px white line every 4 px at alpha 6 gives the scan lines.
  p.setPen(QPen(WithAlpha(QColor(255, 255, 255), 6), 1));
  for (double y = 0; y < r.height(); y += 4) p.drawLine(QPointF(0, y), QPointF(r.width(), y));
}

// The layers go base, motif, ropes, vignette, then extra. Ropes before the vignette darken toward
// the edges with the rest, and extra comes last so the title stays undimmed. The painter is ended
// before the image is returned.
QImage DrawBackdrop(const Backdrop& b, const std::function<void(QPainter&, const QRectF&)>& extra = {}) {
  QImage image = NewImage(kBackgroundWidth, kBackgroundHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0, 0, kBackgroundWidth, kBackgroundHeight);
  PaintBase(p, r, b.accent);
  switch (b.motif) {
    case Motif::Spotlights: PaintSpotlights(p, r, b.accent); break;
    case Motif::Vault: PaintVault(p, r, b.accent); break;
    case Motif::Ring: PaintRing(p, r, b.accent); break;
    case Motif::Roster: PaintBeams(p, r, b.accent, true); break;
    case Motif::Scouting: PaintBeams(p, r, b.accent, false); break;
    case Motif::Crowd: PaintCrowd(p, r, b.accent); break;
    case Motif::Versus: PaintVersus(p, r, b.accent); break;
    case Motif::Marquee: PaintMarquee(p, r, b.accent); break;
    case Motif::Broadcast: PaintBroadcast(p, r, b.accent); break;
  }
  PaintRopes(p, r, b.accent);
  PaintVignette(p, r);
  if (extra) extra(p, r);
  p.end();
  return image;
}

// Text drawn as a filled outline, centred on x at the given baseline.
QPainterPath CentredText(const QString& text, const QFont& font, double centreX, double baseline) {
  // The text is laid out at x = 0, then shifted only horizontally by its box centre, so the
  // baseline stays where it was asked.
  QPainterPath path;
  path.addText(0, baseline, font, text);
  const QRectF box = path.boundingRect();
  return path.translated(centreX - box.center().x(), 0);
}

// The name's baseline sits at 47% of the height, about y = 293. A black copy offset by (6, 8)
// gives the shadow. The copper gradient spans the text's own box, so its stops follow the letters
// and not the picture.
void PaintTitle(QPainter& p, const QRectF& r) {
  const QFont nameFont = TextFont(150, true);
  const QPainterPath name = CentredText(QStringLiteral("Vaultmend"), nameFont, r.center().x(), r.height() * 0.47);
  const QRectF box = name.boundingRect();

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 150));
  p.drawPath(name.translated(6, 8));

  QLinearGradient fill(box.topLeft(), box.bottomLeft());
  fill.setColorAt(0.0, kCopperLight);
  fill.setColorAt(0.5, kCopper);
  fill.setColorAt(1.0, kCopperDark);
  p.setBrush(fill);
  p.setPen(QPen(QColor(0x2A, 0x14, 0x06), 3));
  p.drawPath(name);

  // A thin rule with the edition's name under it.
  const double ruleY = box.bottom() + 30;
  // The rule fades in and out across 20–80% of the width, 30 px under the name's box. The edition
  // line's baseline sits 52 px below the rule.
  QLinearGradient rule(r.width() * 0.2, 0, r.width() * 0.8, 0);
  rule.setColorAt(0.0, Qt::transparent);
  rule.setColorAt(0.5, WithAlpha(kCopperLight, 200));
  rule.setColorAt(1.0, Qt::transparent);
  p.fillRect(QRectF(r.width() * 0.2, ruleY, r.width() * 0.6, 2), rule);

  const QPainterPath edition =
      CentredText(QStringLiteral("Brawlvane - Copperline Edition"), TextFont(34, true), r.center().x(), ruleY + 52);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 140));
  p.drawPath(edition.translated(2, 3));
  p.setBrush(QColor(0xEE, 0xE2, 0xD0));
  p.drawPath(edition);
}

// ---------------------------------------------------------------------------
// Feud bars: a glossy horizontal bar in the feud's colour, stretched by the
// window to the feud's heat.

QImage DrawFeudBar(const QColor& dark, const QColor& middle, const QColor& bright) {
  // The body runs dark to bright from left to right, with the middle stop at 60%. The gloss then
  // whitens the top and darkens the bottom.
  QImage image = NewImage(kFeudBarWidth, kFeudBarHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0, 0, kFeudBarWidth, kFeudBarHeight);
  QLinearGradient body(r.topLeft(), r.topRight());
  body.setColorAt(0.0, dark);
  body.setColorAt(0.6, middle);
  body.setColorAt(1.0, bright);
  p.fillRect(r, body);
  QLinearGradient gloss(r.topLeft(), r.bottomLeft());
  gloss.setColorAt(0.0, QColor(255, 255, 255, 110));
  gloss.setColorAt(0.45, QColor(255, 255, 255, 20));
  gloss.setColorAt(0.55, QColor(0, 0, 0, 0));
  gloss.setColorAt(1.0, QColor(0, 0, 0, 90));
  p.fillRect(r, gloss);
  p.setPen(QPen(dark.darker(180), 1));
  p.setBrush(Qt::NoBrush);
  // Insetting by half a pixel puts the 1 px border on pixel centres, so it stays crisp inside the
  // image.
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  p.end();
  return image;
}

// ---------------------------------------------------------------------------
// The icon: a vault dial in copper around a bold V, on a dark tile. Drawn on a
// 256-unit grid and scaled to the size asked for.

QImage DrawIcon(int size) {
  // Everything below uses 256-unit coordinates. The tile is inset 4 units with radius-46 corners,
  // which stay transparent.
  QImage image = NewImage(size, size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 256.0, size / 256.0);

  QLinearGradient tile(0, 0, 0, 256);
  tile.setColorAt(0.0, QColor(0x3A, 0x22, 0x14));
  tile.setColorAt(1.0, QColor(0x10, 0x08, 0x05));
  p.setPen(QPen(QColor(0x0A, 0x05, 0x02), 4));
  p.setBrush(tile);
  p.drawRoundedRect(QRectF(4, 4, 248, 248), 46, 46);

  const QPointF c(128, 128);
  // One gradient from y = 20 to 236 colours the ring's pen, the 12 ticks (every 30°, from radius
  // 106 to 116) and the V's fill.
  QLinearGradient copper(0, 20, 0, 236);
  copper.setColorAt(0.0, kCopperLight);
  copper.setColorAt(0.5, kCopper);
  copper.setColorAt(1.0, kCopperDark);
  p.setPen(QPen(QBrush(copper), 14));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 96, 96);
  p.setPen(QPen(QBrush(copper), 7, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < 12; ++k) {
    const double a = k * std::numbers::pi / 6;
    p.drawLine(c + QPointF(std::cos(a) * 106, std::sin(a) * 106),
               c + QPointF(std::cos(a) * 116, std::sin(a) * 116));
  }

  // The seven points trace the V's outer arms and its notch, whose inner point is at (128, 150).
  QPolygonF v;
  v << QPointF(66, 70) << QPointF(104, 70) << QPointF(128, 150) << QPointF(152, 70)
    << QPointF(190, 70) << QPointF(144, 194) << QPointF(112, 194);
  p.setPen(QPen(QColor(0x2A, 0x14, 0x06), 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(copper);
  p.drawPolygon(v);
  p.end();
  return image;
}

// ---------------------------------------------------------------------------
// The label-button pointer: a copper arrow whose tip is the top-left pixel,
// on a transparent background.

QImage DrawCursor() {
  // The first polygon point (1, 1) is the arrow's tip, near the top-left pixel.
  QImage image = NewImage(kCursorSize, kCursorSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPolygonF arrow;
  arrow << QPointF(1, 1) << QPointF(1, 24) << QPointF(7, 18.5) << QPointF(11.5, 28.5)
        << QPointF(15.5, 26.5) << QPointF(11, 17) << QPointF(19, 17);
  QLinearGradient fill(0, 0, 0, 28);
  fill.setColorAt(0.0, kCopperLight);
  fill.setColorAt(1.0, kCopper);
  p.setBrush(fill);
  p.setPen(QPen(QColor(0x1A, 0x0C, 0x04), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolygon(arrow);
  p.end();
  return image;
}

// The file name is the given name plus ".png" inside the folder. A failure is reported on stderr
// and returned so the caller can continue.
bool Save(const QImage& image, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name + QStringLiteral(".png"));
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "vaultmend_pictures: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

// The platform variable must be set before QGuiApplication is constructed, since Qt picks its
// platform then.
int main(int argc, char** argv) {
  // Drawing needs no screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments();
  // arguments() includes the program name, so exactly one output folder means a size of 2. Usage
  // errors exit with 2 and write failures with 1.
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: vaultmend_pictures <output folder>\n");
    return 2;
  }
  QDir folder(args[1]);
  // mkpath(".") creates the folder and any missing parents, and succeeds when it already exists.
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "vaultmend_pictures: cannot create %s\n", qPrintable(args[1]));
    return 1;
  }

  // Each entry becomes "<name>.png". Each form's accent and motif pair one theme with one window.
  const std::vector<Backdrop> backdrops = {
      {"intro", QColor(0xB0, 0x6A, 0x30), Motif::Spotlights},
      {"form2", QColor(0x2E, 0x8C, 0x8C), Motif::Vault},      // save chooser
      {"form3", QColor(0xB8, 0x86, 0x2E), Motif::Ring},       // home screen
      {"form4", QColor(0x30, 0x5C, 0xB0), Motif::Roster},     // your wrestlers
      {"form5", QColor(0x70, 0x44, 0xA8), Motif::Scouting},   // other wrestlers
      {"form6", QColor(0x3A, 0x94, 0x50), Motif::Crowd},      // attendance
      {"form7", QColor(0xB0, 0x32, 0x2C), Motif::Versus},     // feuds
      {"form8", QColor(0xC0, 0x8A, 0x20), Motif::Marquee},    // PPV buys
      {"form9", QColor(0x28, 0x8E, 0xB8), Motif::Broadcast},  // viewership
  };

  // The &= keeps going after a failure, so every picture is still attempted and the exit code
  // reports any failure at the end.
  bool ok = true;
  for (const Backdrop& b : backdrops) ok &= Save(DrawBackdrop(b), folder, QString::fromLatin1(b.name));
  // The title screen reuses the intro's colour and spotlights, with PaintTitle drawn as the final
  // layer.
  ok &= Save(DrawBackdrop({"title", QColor(0xB0, 0x6A, 0x30), Motif::Spotlights}, PaintTitle), folder,
             QStringLiteral("title"));
  // The cold, warm and hot bars differ only in their three gradient colours.
  ok &= Save(DrawFeudBar(QColor(0x0B, 0x2A, 0x5C), QColor(0x2F, 0x7F, 0xD8), QColor(0xA8, 0xD8, 0xFF)),
             folder, QStringLiteral("feud_cold"));
  ok &= Save(DrawFeudBar(QColor(0x6B, 0x2E, 0x00), QColor(0xE0, 0x7A, 0x10), QColor(0xFF, 0xC0, 0x4D)),
             folder, QStringLiteral("feud_warm"));
  ok &= Save(DrawFeudBar(QColor(0x5C, 0x00, 0x00), QColor(0xD0, 0x18, 0x18), QColor(0xFF, 0x6A, 0x2A)),
             folder, QStringLiteral("feud_hot"));
  // The same drawing is saved twice, at 64 px as icon.png and at 256 px as vaultmend.png.
  ok &= Save(DrawIcon(kIconSize), folder, QStringLiteral("icon"));
  ok &= Save(DrawIcon(kLargeIconSize), folder, QStringLiteral("vaultmend"));
  ok &= Save(DrawCursor(), folder, QStringLiteral("cursor"));
  return ok ? 0 : 1;
}
