// The program's three kinds of message box, all titled "Brawlvane - Vaultmend".
#pragma once

#include <QString>

class QWidget;

namespace vm {

struct FileError;
class WriteResult;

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

// The one warning for a change that could not be saved: that nothing of it
// was saved, each file that stopped it with its reason, and what the player
// can do; where files could not be put back, that the save may hold part of
// it.
QString WriteFailureText(const WriteResult& result);

// The question after a window that saves when it is left could not save.
inline const QString kLeaveWithoutSavingQuestion =
    QStringLiteral("Leave without saving the changes made in this window?\n\n"
                   "Yes drops them; No stays here, so that you can try again.");

// The warning text for a save that could not be loaded.
QString LoadFailureText(const FileError& error);

}  // namespace vm
