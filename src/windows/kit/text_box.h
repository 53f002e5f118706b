// Text boxes: the player's typing limit, the program's own text, and the
// selection a box takes when it receives the focus.
#pragma once

#include <QLineEdit>
#include <QString>

#include <optional>

namespace vm {

// A text box that holds the player to its typing limit, while the program's
// own text (PutBoxText) is kept whole. Being one line, it never takes a line
// break from the player: what he pastes or drops is kept only up to its first
// CR or LF. Undo and redo give back the earlier text exactly, whatever the
// limit.
class TextBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);

  // The most characters the player can type or paste; 0 for no limit. A
  // longer text put in by the program stays whole: the player can delete from
  // it, and type again once it is within the limit. Any change but
  // PutBoxText's, undo's and redo's is held to the limit as the player's
  // typing is.
  void setTypingLimit(int limit);

 protected:
  // Every key, click, drop and input method event is the player's: a change
  // of his that the box takes only in part becomes, once the event is done,
  // a change of its own with the part kept.
  bool event(QEvent* event) override;
  // The menu's Undo, Redo and Paste keep to the rules of their keys.
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // The click that enters a box that selects on focus keeps the selection.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  friend void PutBoxText(TextBox* box, const QString& text);
  friend void SelectAllOnFocus(TextBox* box);
  class LimitTyping;
  class PlayersChange;

  // The part of a change that the box keeps: the `removed` characters from
  // `start` give way to `inserted`.
  struct KeptPart {
    int start = 0;
    int removed = 0;
    QString inserted;
  };

  // The line edit's own maximum length only ever makes room for the
  // program's text: the typing limit where that text fits, its length where
  // it does not.
  void makeRoomFor(qsizetype length);

  int typingLimit_ = 0;
  bool putting_ = false;    // PutBoxText at work
  bool restoring_ = false;  // undo or redo at work
  int playersEvents_ = 0;   // the player's events under way, one inside another
  std::optional<KeptPart> kept_;  // of the player's change just turned back
  QString before_;          // the text as the last change left it
  bool selectsOnFocus_ = false;
  // The focus came with a press of the mouse: that press, until its release,
  // leaves the selection as it is.
  bool enteringClick_ = false;
};

// Sets the text of a box as the program does: whole, however long its typing
// limit, with the caret at the start. Every text the program puts in a box
// goes this way.
void PutBoxText(TextBox* box, const QString& text);

// When the player enters the box, by a click, Tab or Shift+Tab, or the
// program gives it the focus, its whole text is selected, so that typing
// replaces it. The click that enters keeps the selection; a second click
// places the caret. The focus coming back with the window, or after the box's
// menu, leaves the caret where it stood.
void SelectAllOnFocus(TextBox* box);

}  // namespace vm
