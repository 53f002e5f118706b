/*
 * Holds the wait pointer on a widget while the object lives, then restores the given pointer if
 * the widget still exists.
 */
#include "windows/kit/hourglass_cursor.h"

#include <utility>

namespace vm {

HourglassCursor::HourglassCursor(QWidget* widget, QCursor after)
    : widget_(widget), after_(std::move(after)) {
  widget->setCursor(Qt::WaitCursor);
}

HourglassCursor::~HourglassCursor() {
  if (widget_) widget_->setCursor(after_);
}

}  // namespace vm
