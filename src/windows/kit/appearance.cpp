/*
 * Turns the game's BGR colour numbers into Qt colours and palettes, and loads embedded pictures,
 * including the one behind the button pointer.
 */
#include "windows/kit/appearance.h"

#include <QPalette>
#include <QString>

namespace vm {

// Low byte red, next green, third blue: 49344 is 0xC0C0, giving red 192, green 192, blue 0.
QColor BgrColor(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

void SetColours(QWidget* widget, int foreground, std::optional<int> background) {
  QPalette palette = widget->palette();
  const QColor fg = BgrColor(foreground);
  // Only the active and inactive groups are set, so disabled text keeps the style's colour.
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Active, role, fg);
    palette.setColor(QPalette::Inactive, role, fg);
  }
  if (background) {
    const QColor bg = BgrColor(*background);
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, bg);
    widget->setAutoFillBackground(true);
  } else {
    widget->setAutoFillBackground(false);
  }
  widget->setPalette(palette);
}

const QCursor& ButtonCursor() {
  static const QCursor cursor = [] {
    const QPixmap pixmap = Picture("cursor");
    // Without the picture the pointing hand is used; the picture's hotspot is its top-left corner.
    return pixmap.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(pixmap, 0, 0);
  }();
  return cursor;
}

QPixmap Picture(std::string_view name) {
  return QPixmap(QStringLiteral(":/pictures/%1.png").arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
}

}  // namespace vm
