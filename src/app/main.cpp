#include <QApplication>

#include "app/window_set.h"
#include "windows/kit/dialogs.h"
#include "windows/kit/window_kit.h"
#include "windows/start/startup_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setApplicationName(QStringLiteral("Vaultmend"));
  const QPixmap icon = vm::Picture("icon");
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
  vm::MessageBoxDialogs dialogs;
  // The program works on the folder it was started in: the game's main folder.
  vm::WindowSet windows({vm::StartFolder(), &dialogs, [] { QApplication::exit(0); }});
  windows.form1().show();
  return QApplication::exec();
}
