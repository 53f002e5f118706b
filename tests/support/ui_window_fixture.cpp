/*
 * Supplies the WindowTest helpers. It writes saves into a temporary game folder and builds the
 * window set on the first call to windows(), giving it the scripted dialogs and a callback that
 * only counts program ends. It can load a save straight into a session. The static input helpers
 * drive widgets through QTest or sent events, so the program sees the event sequence a player
 * would produce. Each helper first asserts what it needs, such as a visible, enabled widget or an
 * active window. ExpectShownCutToFit checks a FittingLabel's shown text against its font metrics.
 */
#include "support/ui_window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMimeData>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>

#include "model/store/loader.h"
#include "windows/start/save_chooser_window.h"

namespace vmtest {

WindowTest::WindowTest() = default;

WindowTest::~WindowTest() {
  // The window set is destroyed before the deferred deletes are flushed, so whatever its teardown
  // queues with deleteLater is included in the flush.
  windows_.reset();
  // Windows released by an unload are deleted here, not in a later test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::filesystem::path WindowTest::addSave(const SaveBuilder& save, const std::string& name) {
  return save.writeTo(game.path(), name);
}

vm::WindowSet& WindowTest::windows() {
  // Built on first call only, so a test that never touches the windows creates none. The end
  // callback only counts, so tests can check whether the program would have ended without ending
  // it.
  if (!windows_) {
    windows_ = std::make_unique<vm::WindowSet>(
        vm::WindowSet::Options{game.path(), &dialogs, [this] { ++endCount; }});
  }
  return *windows_;
}

void WindowTest::useSave(const std::string& name) {
  // Sets the chooser's combo to the save name, adding the name when the combo lacks it. It then
  // loads the folder directly and starts a session, bypassing the chooser's own load path.
  vm::Form2& chooser = windows().form2();
  auto* combo = chooser.control<QComboBox>("Combo1");
  const QString qname = QString::fromStdString(name);
  if (combo->findText(qname) < 0) combo->addItem(qname);
  combo->setCurrentText(qname);
  const vm::SaveFolder folder(game.path() / "Saved Games" / name);
  vm::LoadOutcome outcome = vm::LoadSavedGame(folder);
  // The streamed message is evaluated only when the assertion fails, so error is dereferenced only
  // when it holds a value. ASSERT in this void helper returns from the helper alone, not from the
  // calling test.
  ASSERT_FALSE(outcome.error) << outcome.error->describe("load");
  windows().StartSession(std::move(outcome.store), folder, {});
}

std::string WindowTest::fileBytes(std::string_view fileName, const std::string& save) const {
  // Reads straight from disk, so it reflects what was last written, not the in-memory store.
  return ReadBytes(game.path() / "Saved Games" / save / std::string(fileName));
}

void WindowTest::click(QWidget* widget) {
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void WindowTest::doubleClick(QWidget* widget) {
  ASSERT_NE(widget, nullptr);
  const QPoint centre = widget->rect().center();
  // The plain press and release come first, so the double-click event follows one ordinary click,
  // as a window system delivers it.
  QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, centre);
  QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, centre);
  QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, centre);
  QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, centre);
}

void WindowTest::activate(QWidget* window) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

void WindowTest::tabInto(QWidget* box) {
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isVisible() && box->isEnabled());
  QWidget* window = box->window();
  ASSERT_TRUE(window->isActiveWindow());
  // Walks backward along the focus chain to the nearest visible, enabled widget that takes focus
  // by Tab. If the walk arrives back at box, there is no such widget.
  QWidget* from = box->previousInFocusChain();
  while (from != box && !(from->isVisible() && from->isEnabled() && (from->focusPolicy() & Qt::TabFocus))) {
    from = from->previousInFocusChain();
  }
  if (from == box) {
    // With no predecessor, focus is cleared and Tab goes to the window, which must hand focus to
    // box as its first Tab-taking widget.
    if (QWidget* focused = window->focusWidget()) focused->clearFocus();
    QTest::keyClick(window, Qt::Key_Tab);
  } else {
    // Focusing the predecessor and pressing Tab there moves focus on to box through the tab order,
    // rather than setting it directly.
    from->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(from, Qt::Key_Tab);
  }
  ASSERT_TRUE(box->hasFocus());
}

void WindowTest::clickInText(QLineEdit* box, int position) {
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isVisible() && box->isEnabled());
  // x is scanned from the left edge one pixel at a time until cursorPositionAt reaches position.
  // For position 2, it stops at the first x whose nearest caret slot is 2.
  const int y = box->height() / 2;
  int x = 0;
  while (x < box->width() && box->cursorPositionAt(QPoint(x, y)) < position) ++x;
  // If the scan ran off the right edge or skipped past position, no pixel maps to that slot, and
  // the helper stops here.
  ASSERT_EQ(box->cursorPositionAt(QPoint(x, y)), position) << "no place in the box for " << position;
  // A little past the boundary, so the click lands inside the character.
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(x + 1, y));
}

void WindowTest::turnWheel(QWidget* widget, int notches) {
  ASSERT_NE(widget, nullptr);
  const QPointF centre = QRectF(widget->rect()).center();
  // In angleDelta units, 120 is one notch, so notches = 2 gives a vertical delta of 240. The
  // position is the widget's centre, mapped to global coordinates for the second point.
  QWheelEvent event(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, 120 * notches),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  // Delivered as the window system's events are: sendEvent would take it for
  // the program's own, which goes to the widget alone.
  QSpontaneKeyEvent::setSpontaneous(&event);
  qApp->notify(widget, &event);
}

void WindowTest::pick(QComboBox* combo, int index) {
  ASSERT_NE(combo, nullptr);
  ASSERT_TRUE(combo->isVisible() && combo->isEnabled());
  ASSERT_LT(index, combo->count());
  // Opening the popup first means the choice arrives through the list and the Return key, so it
  // counts as a pick even when index is already current.
  combo->showPopup();
  QAbstractItemView* list = combo->view();
  ASSERT_TRUE(list->isVisible());
  list->setCurrentIndex(combo->model()->index(index, combo->modelColumn()));
  QTest::keyClick(list, Qt::Key_Return);
  // Return must both choose the item and close the list. A list that is still visible means the
  // key did not reach it as a pick.
  ASSERT_FALSE(list->isVisible()) << "the pick should close the list";
}

void WindowTest::type(QWidget* box, const QString& text) {
  auto* edit = qobject_cast<QLineEdit*>(box);
  ASSERT_NE(edit, nullptr);
  // selectAll followed by del empties the box before typing, so an empty text leaves the box
  // blank.
  edit->selectAll();
  edit->del();
  // Key clicks know only plain ASCII keys; other characters arrive as input
  // methods deliver them, inserted at the cursor.
  for (const QChar ch : text) {
    // Characters below 0x80 go through key clicks. Any character at 0x80 or above is inserted at
    // the cursor instead.
    if (ch.unicode() < 0x80) {
      QTest::keyClicks(edit, QString(ch));
    } else {
      edit->insert(QString(ch));
    }
  }
}

void WindowTest::dropAtEnd(QWidget* box, const QString& text) {
  QMimeData mime;
  mime.setText(text);
  // Two pixels in from the right edge at mid height lies past the text when the text is shorter
  // than the box, so the drop falls at its end.
  const QPoint end(box->width() - 2, box->height() / 2);
  QDragEnterEvent enter(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(box, &enter);
  // The drop is sent only after the drag enter is accepted. If the box refuses the text, the
  // assertion stops the helper before any drop.
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(box, &drop);
}

void ExpectShownCutToFit(const vm::FittingLabel* label) {
  ASSERT_NE(label, nullptr);
  SCOPED_TRACE(label->objectName().toStdString());
  const QString shown = label->shownText();
  const QString mark = QStringLiteral("...");
  const QRect room = label->contentsRect();
  const QFontMetrics metrics(label->font(), const_cast<vm::FittingLabel*>(label));
  // With flags 0, boundingRect lays the text out without wrapping and breaks only at the newlines
  // in shown, so each row of shown is one laid-out line.
  const QRect used = metrics.boundingRect(room, 0, shown);
  EXPECT_LE(used.width(), room.width()) << shown.toStdString();
  EXPECT_LE(used.height(), room.height()) << shown.toStdString();
  // One more row of "W" must overflow the height. If it still fits, the label left a row unused.
  EXPECT_GT(metrics.boundingRect(room, 0, shown + QStringLiteral("\nW")).height(), room.height())
      << "a row is left empty: " << shown.toStdString();
  const QStringList rows = shown.split(QLatin1Char('\n'));
  // The last row, already ending in the mark, plus the width of "WW..." must exceed the width.
  // This shows the cut left no room for two more wide characters before the mark.
  EXPECT_GT(metrics.horizontalAdvance(rows.back()) + metrics.horizontalAdvance(QStringLiteral("WW") + mark),
            room.width())
      << "the last row stops short: " << rows.back().toStdString();
  ASSERT_TRUE(shown.endsWith(mark)) << shown.toStdString();
  // Spaces and newlines are removed from both texts before the prefix comparison, so a line break
  // standing where the text had a space does not count as a difference. Neither do spaces dropped
  // at a row end.
  const auto squeezed = [](QString text) {
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\n'));
    return text;
  };
  EXPECT_TRUE(squeezed(label->text()).startsWith(squeezed(shown.chopped(mark.size()))))
      << shown.toStdString();
}

}  // namespace vmtest
