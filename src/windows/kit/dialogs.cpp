/*
 * Shows the program's message boxes and builds the texts for failed writes and loads. Each box is
 * modal over the active window, with the program's title and plain text. WriteFailureText lists
 * every file error with its reason, then advice chosen by whether the save was left as it was and
 * whether a file changed elsewhere, then every distinct path.
 */
#include "windows/kit/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>

#include "model/common/text_codec.h"
#include "model/store/save_folder.h"

namespace vm {

namespace {

QMessageBox::StandardButton Show(QMessageBox::Icon icon, const QString& text,
                                 QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, QString::fromUtf8(kWindowTitle), text, buttons,
                  QApplication::activeWindow());
  // Plain text, so names holding markup characters are shown as typed.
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

QString WriteFailureText(const WriteResult& result) {
  QStringList files;
  QStringList paths;
  bool changedElsewhere = false;
  for (const FileError& error : result.errors()) {
    const QString name = FromBytes(error.fileName);
    switch (error.kind) {
      case FileError::Kind::Failed:
        files << QStringLiteral("The file \"%1\" could not be saved: %2.").arg(name, FromBytes(error.reason));
        break;
      case FileError::Kind::ChangedElsewhere:
        changedElsewhere = true;
        files << QStringLiteral("The file \"%1\" was %2.").arg(name, FromBytes(error.reason));
        break;
      case FileError::Kind::NotPutBack:
        files << QStringLiteral("The file \"%1\" could not be put back as it was: %2.")
                     .arg(name, FromBytes(error.reason));
        break;
    }
    // A path shared by several failed files is listed once.
    if (!paths.contains(FromBytes(error.path))) paths << FromBytes(error.path);
  }
  const QString reload =
      QStringLiteral("Load the save again (LOAD A DIFFERENT SAVE, then LOAD THIS SAVE)");
  QString text;
  // Files already replaced could not all be restored, so the player is told to reload and look.
  if (!result.leftAsItWas()) {
    text = QStringLiteral("This change could not be saved whole, and the files it had already "
                          "replaced could not all be put back: the save may now hold part of it.") +
           QStringLiteral("\n\n") + files.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + reload +
           QStringLiteral(" to see what it holds now.");
  } else {
    // A file changed elsewhere needs a reload before retrying; any other cause only needs mending
    // first.
    text = QStringLiteral("Nothing of this change was saved: the save is as it was.\n\n") +
           files.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
           (changedElsewhere ? reload + QStringLiteral(" and make the change once more.")
                             : QStringLiteral("You can try the change again once the cause is mended."));
  }
  // Paths come last, one per line, after the advice.
  return text + QStringLiteral("\n\n") + paths.join(QLatin1Char('\n'));
}

// Shows the file, its reason and its path in that order.
QString LoadFailureText(const FileError& error) {
  return QStringLiteral("This save could not be loaded: the file \"%1\" could not be read (%2).\n\n"
                        "Nothing was changed.\n\n%3")
      .arg(FromBytes(error.fileName), FromBytes(error.reason), FromBytes(error.path));
}

}  // namespace vm
