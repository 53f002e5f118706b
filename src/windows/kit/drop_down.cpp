/*
 * Notes the chosen item at each way a pick starts, so a pick that keeps it can still be reported.
 */
#include "windows/kit/drop_down.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace vm {

DropDown::DropDown(QWidget* parent) : QComboBox(parent) {
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (index == indexBeforePick_) emit chosenAgain(index);
  });
}

void DropDown::showPopup() {
  indexBeforePick_ = currentIndex();
  QComboBox::showPopup();
}

void DropDown::keyPressEvent(QKeyEvent* event) {
  indexBeforePick_ = currentIndex();
  QComboBox::keyPressEvent(event);
}

void DropDown::wheelEvent(QWheelEvent* event) {
  // Ignored, the wheel event goes on to the parent, so the window scrolls instead.
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  indexBeforePick_ = currentIndex();
  QComboBox::wheelEvent(event);
}

}  // namespace vm
