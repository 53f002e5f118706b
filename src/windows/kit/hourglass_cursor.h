// The hourglass pointer that long work shows on the label clicked for it.
#pragma once

#include <QCursor>
#include <QPointer>
#include <QWidget>

namespace vm {

// Shows the hourglass on a label while work runs; gives back the given pointer after.
class HourglassCursor {
 public:
  HourglassCursor(QWidget* widget, QCursor after);
  ~HourglassCursor();
  HourglassCursor(const HourglassCursor&) = delete;
  HourglassCursor& operator=(const HourglassCursor&) = delete;

 private:
  QPointer<QWidget> widget_;
  QCursor after_;
};

}  // namespace vm
