// Records the close events that windows receive, in order, by window name.
#pragma once

#include <QEvent>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "app/window_set.h"
#include "windows/home/home_window.h"
#include "windows/shows/attendance_window.h"
#include "windows/shows/feud_window.h"
#include "windows/shows/ppv_buys_window.h"
#include "windows/shows/viewership_window.h"
#include "windows/start/save_chooser_window.h"
#include "windows/start/startup_window.h"
#include "windows/wrestlers/other_wrestlers_window.h"
#include "windows/wrestlers/your_wrestlers_window.h"

namespace vmtest {

class CloseRecorder : public QObject {
 public:
  void watch(QWidget* window) { window->installEventFilter(this); }
  QStringList closed;
  QString order() const { return closed.join(QLatin1Char(' ')); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) closed << watched->objectName();
    return QObject::eventFilter(watched, event);
  }
};

// Creates all nine windows and watches each one's close events.
inline void WatchAllWindows(vm::WindowSet& windows, CloseRecorder& recorder) {
  for (QWidget* w : std::initializer_list<QWidget*>{
           &windows.form1(), &windows.form2(), &windows.form3(), &windows.form4(),
           &windows.form5(), &windows.form6(), &windows.form7(), &windows.form8(),
           &windows.form9()}) {
    recorder.watch(w);
  }
}

// The names the recorder gives when all nine windows close in order.
inline const QString kAllWindowsInOrder =
    QStringLiteral("Form1 Form2 Form3 Form4 Form5 Form6 Form7 Form8 Form9");

}  // namespace vmtest
