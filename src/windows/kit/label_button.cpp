#include "windows/kit/label_button.h"

#include <QMouseEvent>

#include "windows/kit/appearance.h"

namespace vm {

LabelButton::LabelButton(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setCursor(ButtonCursor());
}

void LabelButton::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && isEnabled() &&
                     rect().contains(event->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  if (click) emit clicked();
}

void LabelButton::mouseDoubleClickEvent(QMouseEvent* event) {
  // The widget's own handling would take it for a press, and its release
  // for a second click.
  pressed_ = false;
  event->accept();
}

}  // namespace vm
