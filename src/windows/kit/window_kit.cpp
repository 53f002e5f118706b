#include "windows/kit/window_kit.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QValidator>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "model/common/text_codec.h"
#include "model/wrestlers/wrestler_checks.h"
#include "windows/kit/dialogs.h"

namespace vm {

QColor BgrColor(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

void SetColours(QWidget* widget, int foreground, std::optional<int> background) {
  QPalette palette = widget->palette();
  const QColor fg = BgrColor(foreground);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Active, role, fg);
    palette.setColor(QPalette::Inactive, role, fg);
  }
  if (background) {
    const QColor bg = BgrColor(*background);
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, bg);
    widget->setAutoFillBackground(true);
  } else {
    widget->setAutoFillBackground(false);
  }
  widget->setPalette(palette);
}

const QCursor& ButtonCursor() {
  static const QCursor cursor = [] {
    const QPixmap pixmap = Picture("cursor");
    return pixmap.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(pixmap, 0, 0);
  }();
  return cursor;
}

LabelButton::LabelButton(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setCursor(ButtonCursor());
}

void LabelButton::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && isEnabled() &&
                     rect().contains(event->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  if (click) emit clicked();
}

void LabelButton::mouseDoubleClickEvent(QMouseEvent* event) {
  // The widget's own handling would take it for a press, and its release
  // for a second click.
  pressed_ = false;
  event->accept();
}

namespace {

// How much of the text comes before its first line break: all of it when it
// has none.
qsizetype UpToLineBreak(QStringView text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' || text[i] == u'\n') return i;
  }
  return text.size();
}

QString WithoutTrailingBlanks(QString text) {
  qsizetype end = text.size();
  while (end > 0 && text.at(end - 1).isSpace()) --end;
  text.truncate(end);
  return text;
}

// The last row of a text cut to its label: as much of the row as leaves room
// for the cut mark, cut between characters. A row that fits and ends the
// text shows whole.
QString CutRow(const QString& rest, const QFontMetrics& metrics, int width) {
  const qsizetype lineEnd = rest.indexOf(QChar::LineSeparator);
  const QString row = lineEnd < 0 ? rest : rest.left(lineEnd);
  if (lineEnd < 0 && metrics.horizontalAdvance(row) <= width) return row;
  const QString mark = QLatin1String(kCutMark);
  std::vector<qsizetype> cuts;
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, row);
  for (qsizetype at = 0; at >= 0; at = characters.toNextBoundary()) cuts.push_back(at);
  // The longest start that fits with the mark; at least the mark alone.
  std::size_t fits = 0;
  std::size_t over = cuts.size();
  while (over - fits > 1) {
    const std::size_t middle = fits + (over - fits) / 2;
    const QString candidate = WithoutTrailingBlanks(row.left(cuts[middle])) + mark;
    if (metrics.horizontalAdvance(candidate) <= width) {
      fits = middle;
    } else {
      over = middle;
    }
  }
  return WithoutTrailingBlanks(row.left(cuts[fits])) + mark;
}

// A text as a label of that size shows it: whole where it fits, wrapped at
// words as the label wraps it; otherwise the rows that fit, each cut where
// the next would start (within a word that is wider than the label), and the
// last cut with the mark.
QString FitText(const QString& text, const QFont& font, QSize size, QPaintDevice* device,
                bool& cut) {
  const QFontMetrics metrics(font, device);
  const int rows = std::max(1, size.height() / std::max(1, metrics.height()));
  const QRect wrapped = metrics.boundingRect(QRect(QPoint(), size), Qt::TextWordWrap, text);
  cut = wrapped.width() > size.width() || wrapped.height() > rows * metrics.height();
  if (!cut) return text;

  // Line ends as a label draws them: a line feed breaks the row, a carriage
  // return is a blank.
  QString flat = text;
  for (QChar& c : flat) {
    if (c == QLatin1Char('\r')) c = QLatin1Char(' ');
    if (c == QLatin1Char('\n')) c = QChar::LineSeparator;
  }
  QTextLayout layout(flat, font, device);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList shown;
  qsizetype next = 0;
  layout.beginLayout();
  while (shown.size() < rows - 1) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(size.width());
    shown << WithoutTrailingBlanks(flat.mid(line.textStart(), line.textLength()));
    next = line.textStart() + line.textLength();
  }
  layout.endLayout();
  if (next < flat.size()) shown << CutRow(flat.mid(next), metrics, size.width());
  return shown.join(QLatin1Char('\n'));
}

}  // namespace

FittingLabel::FittingLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
}

QRect FittingLabel::textRect() const {
  const int m = margin();
  return contentsRect().marginsRemoved(QMargins(m, m, m, m));
}

const FittingLabel::Fit& FittingLabel::fit() const {
  const QSize size = textRect().size();
  if (!fit_ || fit_->text != text() || fit_->size != size || fit_->font != font()) {
    Fit fitted{text(), size, font(), {}, false};
    fitted.shown = FitText(fitted.text, fitted.font, size, const_cast<FittingLabel*>(this), fitted.cut);
    fit_ = std::move(fitted);
  }
  return *fit_;
}

QString FittingLabel::shownText() const { return fit().shown; }

void FittingLabel::paintEvent(QPaintEvent* event) {
  const Fit& fitted = fit();
  if (!fitted.cut) {
    QLabel::paintEvent(event);
    return;
  }
  // The rows are already broken: drawn as they are, aligned as the label
  // aligns its text.
  QPainter painter(this);
  drawFrame(&painter);
  const int direction =
      fitted.shown.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
  style()->drawItemText(&painter, textRect(),
                        int(QStyle::visualAlignment(layoutDirection(), alignment())) | direction,
                        palette(), isEnabled(), fitted.shown, foregroundRole());
}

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
  startBeforeFocus_ = hasSelectedText() ? selectionStart() : cursorPosition();
  QLineEdit::focusInEvent(event);
  emit gotFocus();
}

void SelectAllOnFocus(TextBox* box) {
  QObject::connect(box, &TextBox::gotFocus, box, [box] {
    const int start = box->startBeforeFocus();
    if (start < box->text().size()) {
      box->setSelection(start, box->text().size() - start);
    } else {
      box->setCursorPosition(start);  // nothing after it to select
    }
  });
}

DropDown::DropDown(QWidget* parent) : QComboBox(parent) {
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (index == indexBeforePick_) emit chosenAgain(index);
  });
}

void DropDown::showPopup() {
  indexBeforePick_ = currentIndex();
  QComboBox::showPopup();
}

void DropDown::keyPressEvent(QKeyEvent* event) {
  indexBeforePick_ = currentIndex();
  QComboBox::keyPressEvent(event);
}

void DropDown::wheelEvent(QWheelEvent* event) {
  indexBeforePick_ = currentIndex();
  QComboBox::wheelEvent(event);
}

namespace {

// Case folding of the characters a save's text decodes to, looked up rather
// than worked out at every comparison: sorting ten thousand names compares
// a great many times.
constexpr char16_t kFoldedBelow = 0x250;  // Latin-1 and Latin Extended

struct FoldTable {
  std::array<char16_t, kFoldedBelow> folded;
  FoldTable() {
    for (char16_t c = 0; c < kFoldedBelow; ++c) folded[c] = QChar(c).toCaseFolded().unicode();
  }
};

}  // namespace

bool LessIgnoringCase(const QString& a, const QString& b) {
  static const FoldTable table;
  const qsizetype common = std::min(a.size(), b.size());
  const QChar* pa = a.constData();
  const QChar* pb = b.constData();
  for (qsizetype i = 0; i < common; ++i) {
    const char16_t x = pa[i].unicode();
    const char16_t y = pb[i].unicode();
    if (x == y) continue;
    // Other characters (and pairs of surrogates) take Qt's own comparison.
    if (x >= kFoldedBelow || y >= kFoldedBelow) {
      return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    }
    if (table.folded[x] != table.folded[y]) return table.folded[x] < table.folded[y];
  }
  return a.size() < b.size();
}

namespace {

void SortIgnoringCase(QStringList& items) {
  std::stable_sort(items.begin(), items.end(), LessIgnoringCase);
}

}  // namespace

namespace {

bool HoldsItems(const QListWidget* list, const QStringList& items) {
  if (list->count() != items.size()) return false;
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->text() != items[i]) return false;
  }
  return true;
}

}  // namespace

void SetSortedItems(QListWidget* list, QStringList items) {
  SortIgnoringCase(items);
  // A list that already holds these items, with none selected, keeps them and
  // is only left as a refill leaves it, with no current row. Refilling ten
  // thousand items would cost far more than the check.
  if (list->selectedItems().isEmpty() && HoldsItems(list, items)) {
    list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    return;
  }
  list->setUpdatesEnabled(false);
  list->clear();
  list->addItems(items);
  list->setUpdatesEnabled(true);
}

void SetSortedItems(QComboBox* combo, QStringList items) {
  // The item that chooses nothing heads the drop-down, whatever the sort
  // would put before it: a name that starts with a blank or "#", say.
  static const QString noChoice = QString::fromLatin1(kNoChoice.data(), kNoChoice.size());
  const bool leading = !items.isEmpty() && items.front() == noChoice;
  std::stable_sort(items.begin() + (leading ? 1 : 0), items.end(), LessIgnoringCase);
  combo->clear();
  combo->addItems(items);
}

QString SelectedText(const QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? QString() : selected.front()->text();
}

FormWindow::FormWindow(const char* objectName, QWidget* parent) : QWidget(parent) {
  setObjectName(QString::fromLatin1(objectName));
  setWindowTitle(QString::fromUtf8(kWindowTitle));
  setFixedSize(Px(kClientWidthTwips), Px(kClientHeightTwips));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);
  setAutoFillBackground(true);
  QFont font(QStringLiteral("Verdana"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(11.25);
  font.setBold(true);
  setFont(font);
  const QPixmap icon = Picture("icon");
  if (!icon.isNull()) setWindowIcon(icon);
}

void FormWindow::setBackground(const QPixmap& picture) {
  background_ = picture;
  update();
}

void FormWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (background_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, background_);
}

namespace {

QWidget* Create(FormWindow* window, const Control& c) {
  const QString caption = QString::fromUtf8(c.caption);
  switch (c.kind) {
    case Kind::Label: {
      return new FittingLabel(caption, window);
    }
    case Kind::LabelButton: {
      auto* label = new LabelButton(window);
      label->setText(caption);
      return label;
    }
    case Kind::TextBox: {
      auto* box = new TextBox(window);
      box->setTypingLimit(c.maxLength);
      PutBoxText(box, caption);
      return box;
    }
    case Kind::ComboBox: {
      auto* combo = new DropDown(window);
      combo->setEditable(false);
      QStringList items;
      if (*c.items) items = QString::fromUtf8(c.items).split(QLatin1Char('|'));
      if (c.sorted) {
        SetSortedItems(combo, items);
      } else {
        combo->addItems(items);
      }
      combo->setCursor(ButtonCursor());
      return combo;
    }
    case Kind::List: {
      auto* list = new QListWidget(window);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      list->setUniformItemSizes(true);
      list->setCursor(ButtonCursor());
      return list;
    }
    case Kind::ScrollBar: {
      auto* bar = new QScrollBar(Qt::Horizontal, window);
      bar->setRange(c.minimum, c.maximum);
      bar->setSingleStep(1);
      bar->setPageStep(1);
      bar->setCursor(ButtonCursor());
      return bar;
    }
    case Kind::CheckBox: {
      auto* box = new QCheckBox(caption, window);
      box->setCursor(ButtonCursor());
      return box;
    }
    case Kind::Button: {
      auto* button = new QPushButton(caption, window);
      button->setCursor(ButtonCursor());
      return button;
    }
    case Kind::Shape: {
      auto* frame = new QFrame(window);
      frame->setFrameShape(QFrame::Box);
      frame->setLineWidth(1);
      frame->setAttribute(Qt::WA_TransparentForMouseEvents);
      return frame;
    }
  }
  return nullptr;
}

}  // namespace

void BuildControls(FormWindow* window, std::initializer_list<Control> table) {
  for (const Control& c : table) {
    QWidget* w = Create(window, c);
    w->setObjectName(QString::fromLatin1(c.name));
    w->setGeometry(TwipRect(c.left, c.top, c.width, c.height));
    if (c.pointSize != 11.25) {
      QFont font = w->font();
      font.setPointSizeF(c.pointSize);
      w->setFont(font);
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
      label->setAlignment((c.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                          Qt::AlignVCenter);
    }
    if (c.kind == Kind::Shape) {
      QPalette palette = w->palette();
      palette.setColor(QPalette::WindowText, BgrColor(c.foreground));
      w->setPalette(palette);
    } else {
      SetColours(w, c.foreground, c.background);
    }
    if (*c.toolTip) w->setToolTip(QString::fromUtf8(c.toolTip));
    w->setEnabled(c.enabled);
    w->setVisible(c.visible);
  }
}

void SwitchWindow(QWidget* current, QWidget* target) {
  target->move(current->pos());
  target->show();
  target->update();
  current->hide();
}

HourglassCursor::HourglassCursor(QWidget* widget, QCursor after)
    : widget_(widget), after_(std::move(after)) {
  widget->setCursor(Qt::WaitCursor);
}

HourglassCursor::~HourglassCursor() {
  if (widget_) widget_->setCursor(after_);
}

QPixmap Picture(std::string_view name) {
  return QPixmap(QStringLiteral(":/pictures/%1.png").arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
}

}  // namespace vm
