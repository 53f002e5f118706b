// The window kit: the widgets every window is built from, placed in twips from
// one table per window, and the moves between windows.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <optional>
#include <string_view>

namespace vm {

// Positions and sizes are given in twips, 15 to a pixel.
inline constexpr int kTwipsPerPixel = 15;
constexpr int Px(int twips) { return twips / kTwipsPerPixel; }
inline QRect TwipRect(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}
inline constexpr int kClientWidthTwips = 19110;
inline constexpr int kClientHeightTwips = 9360;

// A colour given as the game's BGR number (255 is red, 49344 dark yellow).
QColor BgrColor(int bgr);
namespace Colour {
inline constexpr int White = 16777215;
inline constexpr int Black = 0;
inline constexpr int Silver = 12632256;
inline constexpr int Olive = 32896;
inline constexpr int DarkYellow = 49344;
inline constexpr int Red = 255;
inline constexpr int Green = 65280;
}  // namespace Colour

// Sets a widget's text and background colours; a background of none is transparent.
void SetColours(QWidget* widget, int foreground, std::optional<int> background);

// The pointer every label-button and interactive control shows.
const QCursor& ButtonCursor();

// A label that acts as a button: a left click while it is enabled emits
// clicked(); a double-click is one click.
class LabelButton : public QLabel {
  Q_OBJECT
 public:
  explicit LabelButton(QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // The second press of a double-click: it makes no click of its own.
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

// A label of a window's table, its text wrapped at its width. A text that
// does not fit its rows shows as much as fits, row by row, the last row
// ending with "..."; a label one row high so keeps to one line. Only the
// display is cut: text() stays whole. A text that fits shows as on any label.
class FittingLabel : public QLabel {
  Q_OBJECT
 public:
  explicit FittingLabel(const QString& text, QWidget* parent = nullptr);

  // The text as the label shows it: text() where it fits, otherwise the rows
  // it shows, separated by line breaks.
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where the text is drawn: the contents less the margin.
  QRect textRect() const;

  // The last text fitted, for the size and font it was fitted to.
  struct Fit {
    QString text;
    QSize size;
    QFont font;
    QString shown;
    bool cut = false;
  };
  const Fit& fit() const;
  mutable std::optional<Fit> fit_;
};

// A text box that reports receiving the focus and holds the player to its
// typing limit, while the program's own text (PutBoxText) is kept whole. Being
// one line, it never takes a line break from the player: what he pastes or
// drops is kept only up to its first CR or LF. Undo and redo give back the
// earlier text exactly, whatever the limit.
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

  // Where the selection began, or the cursor stood, as the box last received
  // the focus: before the line edit's own select-all on Tab.
  int startBeforeFocus() const { return startBeforeFocus_; }

 signals:
  void gotFocus();

 protected:
  // Every key, click, drop and input method event is the player's: a change
  // of his that the box takes only in part becomes, once the event is done,
  // a change of its own with the part kept.
  bool event(QEvent* event) override;
  // The menu's Undo, Redo and Paste keep to the rules of their keys.
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  friend void PutBoxText(TextBox* box, const QString& text);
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
  int startBeforeFocus_ = 0;
};

// Sets the text of a box as the program does: whole, however long its typing
// limit, with the caret at the start (so entering the box with Tab selects
// all of it). Every text the program puts in a box goes this way.
void PutBoxText(TextBox* box, const QString& text);

// When the box receives the focus, however it gets it, its selection runs
// from where the cursor stood to the end of its text.
void SelectAllOnFocus(TextBox* box);

// A drop-down list. Besides Qt's change signals it reports the player's pick
// of the item that was already chosen, which changes nothing and so emits none
// of them.
class DropDown : public QComboBox {
  Q_OBJECT
 public:
  explicit DropDown(QWidget* parent = nullptr);

 signals:
  void chosenAgain(int index);

 protected:
  // The ways a player starts a pick: each notes the item chosen before it.
  void showPopup() override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  int indexBeforePick_ = -1;
};

// Runs the reaction whenever an item of the drop-down is chosen: at every
// change of its chosen item, by the player or by code, and at the player's
// pick of the item already chosen. A pick runs it once.
template <typename Receiver, typename Reaction>
void ConnectChoice(QComboBox* combo, Receiver* receiver, Reaction reaction) {
  auto* dropDown = qobject_cast<DropDown*>(combo);
  Q_ASSERT_X(dropDown, "ConnectChoice", "the control is not a drop-down of the kit");
  QObject::connect(dropDown, &QComboBox::currentIndexChanged, receiver, reaction);
  QObject::connect(dropDown, &DropDown::chosenAgain, receiver, reaction);
}

// Case-insensitive order, as the sorted lists and drop-downs keep it.
bool LessIgnoringCase(const QString& a, const QString& b);

// Replaces the items of a sorted list or drop-down in one go, each at its
// case-insensitive place (equal names keep the order they came in). A
// drop-down whose items start with "- Select -" keeps that item first.
void SetSortedItems(QListWidget* list, QStringList items);
void SetSortedItems(QComboBox* combo, QStringList items);

// The text of a list's selected item, or "" when none is selected.
QString SelectedText(const QListWidget* list);

// A window of the program: caption "Brawlvane - Vaultmend", a fixed client
// area of 19110 by 9360 twips, black under its background picture, Verdana.
class FormWindow : public QWidget {
  Q_OBJECT
 public:
  explicit FormWindow(const char* objectName, QWidget* parent = nullptr);
  // Fills the window and shows it in place of the window it is opened from.
  // Windows that are only ever switched to keep this empty.
  virtual void Open() {}
  // The close box was answered Yes and the program is about to end: a window
  // that writes its file when the player leaves it writes that file now.
  // False when the player, told that it could not be written, chose to stay.
  virtual bool WriteBeforeExit() { return true; }

  void setBackground(const QPixmap& picture);
  const QPixmap& background() const { return background_; }

  // A child control by its name; asserts that it exists and has that type.
  template <typename T>
  T* control(const char* name) const {
    T* w = findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    Q_ASSERT_X(w, "FormWindow::control", name);
    return w;
  }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap background_;
};

// One row of a window's control table.
enum class Kind {
  Label,        // caption or value label
  LabelButton,  // capital caption, clickable
  TextBox,
  ComboBox,     // choose only, never typed into
  List,
  ScrollBar,    // horizontal, whole steps
  CheckBox,
  Button,
  Shape,        // a framed rectangle
};

enum class Align { Left, Centre };

struct Control {
  Kind kind;
  const char* name;
  int left, top, width, height;  // twips
  const char* caption = "";
  int foreground = Colour::White;
  std::optional<int> background = std::nullopt;
  Align align = Align::Left;
  double pointSize = 11.25;
  bool visible = true;
  bool enabled = true;
  int maxLength = 0;        // text boxes; 0 = no limit
  int minimum = 0, maximum = 0;  // scroll bars
  const char* toolTip = "";
  const char* items = "";   // drop-downs: the items, separated by "|"
  bool sorted = false;      // lists and drop-downs kept in case-insensitive order
};

// Creates every control of the table as a child of the window, in order.
void BuildControls(FormWindow* window, std::initializer_list<Control> table);

// Moves the target to the current window's place (keeping its size), shows it,
// repaints it, then hides the current window.
void SwitchWindow(QWidget* current, QWidget* target);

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

// Picture resources embedded in the program.
QPixmap Picture(std::string_view name);

}  // namespace vm
