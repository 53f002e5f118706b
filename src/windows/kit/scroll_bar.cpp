#include "windows/kit/scroll_bar.h"

#include <QKeyEvent>

namespace vm {

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  setFocusPolicy(Qt::StrongFocus);
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
  // Qt's scroll bar turns Left and Right round, as suits the view it scrolls;
  // here each arrow moves the bar the way it points.
  const int key = event->key();
  if (key == Qt::Key_Left || key == Qt::Key_Right) {
    const bool up = (key == Qt::Key_Right) != isRightToLeft();
    triggerAction(up ? SliderSingleStepAdd : SliderSingleStepSub);
    event->accept();
    return;
  }
  QScrollBar::keyPressEvent(event);
}

}  // namespace vm
