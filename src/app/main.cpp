#include <QApplication>
#include <QDir>

#include "app/window_set.h"
#include "common/ui_dialogs.h"
#include "store/startup_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  vm::MessageBoxDialogs dialogs;
  vm::WindowSet windows({std::filesystem::current_path(), &dialogs, [] { QApplication::exit(0); }});
  windows.form1().show();
  return QApplication::exec();
}
