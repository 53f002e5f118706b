#include "windows/kit/text_box.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace vm {

namespace {

// How much of the text comes before its first line break: all of it when it
// has none.
qsizetype UpToLineBreak(QStringView text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' || text[i] == u'\n') return i;
  }
  return text.size();
}

}  // namespace

// Holds the player's changes the way the game's platform does: what he types,
// pastes or drops is kept only up to its first line break, then cut to the
// room that the typing limit leaves once his selection is gone. A text over
// the limit can so only get shorter until it is within it. Undo and redo pass
// whole: they give back texts that the box held.
class TextBox::LimitTyping : public QValidator {
 public:
  explicit LimitTyping(TextBox* box) : QValidator(box), box_(box) {}

  State validate(QString& input, int& pos) const override {
    if (box_->putting_ || box_->restoring_) return Acceptable;
    // The change replaced what lies between the common start and the common
    // end of the texts before and after; what was typed ends at the cursor.
    const QString& before = box_->before_;
    const qsizetype size = input.size();
    const qsizetype cursor = std::clamp<qsizetype>(pos, 0, size);
    qsizetype tail = 0;
    const qsizetype longestTail = std::min(before.size(), size - cursor);
    while (tail < longestTail && input[size - 1 - tail] == before[before.size() - 1 - tail]) ++tail;
    qsizetype head = 0;
    const qsizetype longestHead = std::min(before.size(), size) - tail;
    while (head < longestHead && input[head] == before[head]) ++head;
    const qsizetype typed = size - head - tail;
    qsizetype kept = UpToLineBreak(QStringView(input).mid(head, typed));
    if (const qsizetype limit = box_->typingLimit_; limit > 0) {
      kept = std::min(kept, std::max<qsizetype>(0, limit - (size - typed)));
    }
    if (kept == typed) return Acceptable;
    if (box_->playersEvents_ > 0) {
      // The line edit turns the change back as if it had never been made, and
      // the box makes the part kept a change of its own once the player's
      // event is done: both stay steps of undo. Cutting the text here would
      // set it anew, and undo would lose every step before.
      const qsizetype removed = before.size() - head - tail;
      if (kept > 0 || removed > 0) {
        box_->kept_ = KeptPart{static_cast<int>(head), static_cast<int>(removed),
                               input.mid(head, kept)};
      }
      return Invalid;
    }
    input = input.left(head + kept) + input.right(tail);
    pos = static_cast<int>(head + kept);
    return Acceptable;
  }

 private:
  TextBox* box_;
};

namespace {

// Moving the cursor ends the step of undo that the line edit is making; the
// cursor then goes back (any selection is gone).
void EndUndoStep(QLineEdit* box) {
  const int at = box->cursorPosition();
  box->setCursorPosition(at == 0 ? static_cast<int>(box->text().size()) : 0);
  box->setCursorPosition(at);
}

}  // namespace

// Marks a player's event under way. When the outermost one is done, the part
// kept of a change that was turned back goes in as a change of its own.
class TextBox::PlayersChange {
 public:
  explicit PlayersChange(TextBox* box) : box_(box) { ++box_->playersEvents_; }
  ~PlayersChange() {
    // An event may be the box's last (a deferred delete).
    if (!box_ || --box_->playersEvents_ > 0 || !box_->kept_) return;
    const KeptPart part = *std::exchange(box_->kept_, std::nullopt);
    box_->setSelection(part.start, part.removed);
    box_->insert(part.inserted);
    // What the player types next is a step of undo of its own, as it is
    // after a whole paste.
    EndUndoStep(box_);
  }
  PlayersChange(const PlayersChange&) = delete;
  PlayersChange& operator=(const PlayersChange&) = delete;

 private:
  QPointer<TextBox> box_;
};

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  setValidator(new LimitTyping(this));
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
}

bool TextBox::event(QEvent* event) {
  const PlayersChange change(this);
  const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
  const bool restores =
      key && (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo));
  const QScopedValueRollback<bool> restoring(restoring_, restoring_ || restores);
  return QLineEdit::event(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  // The menu's actions run after this event, when the player chooses one.
  // Each is known by the edit it was connected to (by name in some Qt
  // versions, by address in others), and named as newer versions name it.
  const struct {
    void (QLineEdit::*edit)();
    const char* slot;
    bool restores;
    const char* name;
  } edits[] = {{&QLineEdit::undo, SLOT(undo()), true, "edit-undo"},
               {&QLineEdit::redo, SLOT(redo()), true, "edit-redo"},
               {&QLineEdit::paste, SLOT(paste()), false, "edit-paste"}};
  for (QAction* action : menu->actions()) {
    for (const auto& e : edits) {
      if (!disconnect(action, &QAction::triggered, this, e.edit) &&
          !disconnect(action, SIGNAL(triggered()), this, e.slot)) {
        continue;
      }
      action->setObjectName(QLatin1String(e.name));
      connect(action, &QAction::triggered, this, [this, edit = e.edit, restores = e.restores] {
        const PlayersChange change(this);
        const QScopedValueRollback<bool> restoring(restoring_, restores);
        (this->*edit)();
      });
    }
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void TextBox::setTypingLimit(int limit) {
  typingLimit_ = std::max(limit, 0);
  makeRoomFor(text().size());
}

void TextBox::makeRoomFor(qsizetype length) {
  // 32767 is the line edit's own default.
  const qsizetype room = typingLimit_ > 0 ? typingLimit_ : 32767;
  setMaxLength(static_cast<int>(std::max(room, length)));
}

void PutBoxText(TextBox* box, const QString& text) {
  const QScopedValueRollback<bool> putting(box->putting_, true);
  if (text.size() > box->maxLength()) box->makeRoomFor(text.size());
  box->setText(text);
  box->makeRoomFor(text.size());
  box->setCursorPosition(0);
}

void TextBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (!selectsOnFocus_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
    return;
  }
  selectAll();
  enteringClick_ = reason == Qt::MouseFocusReason;
}

void TextBox::focusOutEvent(QFocusEvent* event) {
  enteringClick_ = false;
  QLineEdit::focusOutEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent* event) {
  if (enteringClick_) return event->accept();
  QLineEdit::mousePressEvent(event);
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
  if (enteringClick_) return event->accept();
  QLineEdit::mouseMoveEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
  if (std::exchange(enteringClick_, false)) return event->accept();
  QLineEdit::mouseReleaseEvent(event);
}

void SelectAllOnFocus(TextBox* box) { box->selectsOnFocus_ = true; }

}  // namespace vm
