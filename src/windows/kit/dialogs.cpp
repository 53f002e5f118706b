#include "windows/kit/dialogs.h"

#include <QApplication>
#include <QMessageBox>

#include "model/common/text_codec.h"
#include "model/store/save_folder.h"

namespace vm {

namespace {

QMessageBox::StandardButton Show(QMessageBox::Icon icon, const QString& text,
                                 QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, QString::fromUtf8(kWindowTitle), text, buttons,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

// A file's name, path or failure as the player sees it: names of folders as
// the save chooser shows them.
QString FromBytes(const std::string& s) { return PathText(s); }

}  // namespace

bool MessageBoxDialogs::ask(const QString& text) {
  return Show(QMessageBox::NoIcon, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void MessageBoxDialogs::warn(const QString& text) {
  Show(QMessageBox::Warning, text, QMessageBox::Ok);
}

void MessageBoxDialogs::inform(const QString& text) {
  Show(QMessageBox::Information, text, QMessageBox::Ok);
}

QString WriteFailureText(const FileError& error) {
  return QStringLiteral("The file \"%1\" could not be saved: %2.\n\n"
                        "The file on disk was left as it was. Your change is kept in "
                        "Vaultmend and is written with the next save of this file.\n\n%3")
      .arg(FromBytes(error.fileName), FromBytes(error.reason), FromBytes(error.path));
}

QString LoadFailureText(const FileError& error) {
  return QStringLiteral("This save could not be loaded: the file \"%1\" could not be read (%2).\n\n"
                        "Nothing was changed.\n\n%3")
      .arg(FromBytes(error.fileName), FromBytes(error.reason), FromBytes(error.path));
}

}  // namespace vm
