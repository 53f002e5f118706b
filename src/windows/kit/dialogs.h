// The program's three kinds of message box, all titled "Brawlvane - Vaultmend".
#pragma once

#include <QString>

class QWidget;

namespace vm {

struct FileError;

inline constexpr const char* kWindowTitle = "Brawlvane - Vaultmend";

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A Yes/No question without an icon; true only for Yes.
  virtual bool ask(const QString& text) = 0;
  // An exclamation for rejected input or a failed file operation.
  virtual void warn(const QString& text) = 0;
  // An information box for an outcome.
  virtual void inform(const QString& text) = 0;
};

// Real message boxes, modal over the active window, text shown as plain text.
class MessageBoxDialogs : public Dialogs {
 public:
  bool ask(const QString& text) override;
  void warn(const QString& text) override;
  void inform(const QString& text) override;
};

// The warning text for a save file that could not be written: the file, the
// reason, and what was left on disk.
QString WriteFailureText(const FileError& error);

// The warning text for a save that could not be loaded.
QString LoadFailureText(const FileError& error);

}  // namespace vm
