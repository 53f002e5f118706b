/*
 * Sets up each program window with its caption, a fixed pixel size worked out from twips, a black
 * fill, bold Verdana and an icon, and paints an optional background picture over the fill;
 * SwitchWindow puts one window in another's place.
 */
#include "windows/kit/form_window.h"

#include <QFont>
#include <QPainter>
#include <QPalette>

#include "windows/kit/appearance.h"
#include "windows/kit/dialogs.h"

namespace vm {

FormWindow::FormWindow(const char* objectName, QWidget* parent) : QWidget(parent) {
  setObjectName(QString::fromLatin1(objectName));
  setWindowTitle(QString::fromUtf8(kWindowTitle));
  // Integer division by 15 gives 1274 by 624 pixels.
  setFixedSize(Px(kClientWidthTwips), Px(kClientHeightTwips));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);
  setAutoFillBackground(true);
  QFont font(QStringLiteral("Verdana"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(11.25);
  font.setBold(true);
  setFont(font);
  const QPixmap icon = Picture("icon");
  if (!icon.isNull()) setWindowIcon(icon);
}

void FormWindow::setBackground(const QPixmap& picture) {
  background_ = picture;
  update();
}

void FormWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (background_.isNull()) return;
  QPainter painter(this);
  // Drawn at the top-left corner and unscaled, so any area the picture leaves uncovered stays
  // black.
  painter.drawPixmap(0, 0, background_);
}

void SwitchWindow(QWidget* current, QWidget* target) {
  // The target is shown before the current window hides, so at no moment is neither on screen.
  target->move(current->pos());
  target->show();
  target->update();
  current->hide();
}

}  // namespace vm
