#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>

#include "windows/kit/edit_ok.h"
#include "windows/kit/window_kit.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "support/ui_window_fixture.h"
#include "windows/kit/edit_ok.h"
#include "windows/kit/window_kit.h"

namespace vm {
namespace {

using vmtest::WindowTest;

class KitTest : public WindowTest {};

// Opens the box's menu as a right click does and chooses the action of that
// name.
void ChooseFromMenu(TextBox* box, const char* action) {
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
  QCoreApplication::sendEvent(box, &event);
  std::unique_ptr<QMenu> menu(box->findChild<QMenu*>());
  ASSERT_NE(menu, nullptr);
  auto* chosen = menu->findChild<QAction*>(QLatin1String(action));
  ASSERT_NE(chosen, nullptr) << action;
  chosen->trigger();
}

TEST_F(KitTest, LabelButtonClicksOnlyWhileEnabled) {
  FormWindow window("Test");
  BuildControls(&window, {{Kind::LabelButton, "Go", 120, 120, 1500, 375, "GO"}});
  auto* go = window.control<LabelButton>("Go");
  window.show();
  QSignalSpy spy(go, &LabelButton::clicked);
  click(go);
  EXPECT_EQ(spy.count(), 1);
  go->setEnabled(false);
  click(go);
  EXPECT_EQ(spy.count(), 1);
  QTest::mouseClick(go, Qt::RightButton);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(go->textFormat(), Qt::PlainText);
}

TEST_F(KitTest, WindowsHaveTheFixedClientAreaAndSwitchInPlace) {
  FormWindow a("A"), b("B");
  EXPECT_EQ(a.size(), QSize(1274, 624));
  EXPECT_EQ(a.windowTitle(), "Brawlvane - Vaultmend");
  a.move(40, 30);
  a.show();
  SwitchWindow(&a, &b);
  EXPECT_TRUE(b.isVisible());
  EXPECT_FALSE(a.isVisible());
  EXPECT_EQ(b.pos(), a.pos());
  EXPECT_EQ(b.size(), QSize(1274, 624));
}

// A text that fits its label shows as on a plain label, to the pixel; one
// that does not shows cut to the label's rows with "...", while the label
// keeps it whole. A line break in a one-row label ends what it shows.
TEST_F(KitTest, LabelsShowWhatFitsTheirRowsAndEndACutWithTheMark) {
  QString words;
  for (int week = 1; week <= 60; ++week) words += QStringLiteral("Week %1 at the Arena, ").arg(week);
  const struct {
    const char* name;
    int height;  // twips: one row, or three
    QString text;
    bool fits;
  } cases[] = {
      {"OneRowFits", 375, "'Career' Steel City - Week 3", true},
      {"ThreeRowsFit", 855, words.left(100), true},
      {"OneRowOfWords", 375, words, false},
      {"OneRowOfOneLongWord", 375, QString(200, QLatin1Char('W')), false},
      {"ThreeRowsOfWords", 855, words, false},
      {"ThreeRowsOfOneLongWord", 855, QString(300, QLatin1Char('7')), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FormWindow window("Test");
    BuildControls(&window, {{Kind::Label, "Shown", 600, 600, 7575, c.height, "", Colour::Black,
                             Colour::Silver}});
    auto* label = window.control<FittingLabel>("Shown");
    label->setText(c.text);
    window.show();
    EXPECT_EQ(label->text(), c.text);
    if (!c.fits) {
      vmtest::ExpectShownCutToFit(label);
      continue;
    }
    EXPECT_EQ(label->shownText(), c.text);
    QLabel plain(c.text, &window);
    plain.setTextFormat(Qt::PlainText);
    plain.setWordWrap(true);
    plain.setAlignment(label->alignment());
    plain.setGeometry(label->geometry());
    SetColours(&plain, Colour::Black, Colour::Silver);
    EXPECT_EQ(label->grab().toImage(), plain.grab().toImage());
  }

  FormWindow window("Test");
  BuildControls(&window, {{Kind::Label, "Shown", 600, 600, 7575, 375, "Career\nWeek 3"}});
  EXPECT_EQ(window.control<FittingLabel>("Shown")->shownText(), "Career...");
}

TEST_F(KitTest, SortedItemsIgnoreCase) {
  QListWidget list;
  SetSortedItems(&list, {"bravo", "Alpha", "charlie", "alpha two", "Bravo"});
  QStringList order;
  for (int i = 0; i < list.count(); ++i) order << list.item(i)->text();
  EXPECT_EQ(order, (QStringList{"Alpha", "alpha two", "bravo", "Bravo", "charlie"}));
}

// "- Select -" heads a sorted drop-down even where names sort before it.
TEST_F(KitTest, SortedDropDownKeepsSelectFirst) {
  QComboBox combo;
  SetSortedItems(&combo, {"- Select -", "Zed", "#1 Velvet Rope", " Apex", "apex", "!Bang"});
  QStringList order;
  for (int i = 0; i < combo.count(); ++i) order << combo.itemText(i);
  EXPECT_EQ(order, (QStringList{"- Select -", " Apex", "!Bang", "#1 Velvet Rope", "apex", "Zed"}));
}

// Filling a list that already holds the same items leaves it as a refill
// with different items leaves it: no current row.
TEST_F(KitTest, RefillingAListLeavesNoCurrentRow) {
  const QStringList names = {"Ace", "Bo", "Cy"};
  for (const bool same : {true, false}) {
    QListWidget list;
    SetSortedItems(&list, names);
    list.setCurrentRow(2);
    list.clearSelection();
    const QStringList next = same ? names : QStringList{"Ace", "Cy"};
    SetSortedItems(&list, next);
    QStringList order;
    for (int i = 0; i < list.count(); ++i) order << list.item(i)->text();
    EXPECT_EQ(order, next) << same;
    EXPECT_EQ(list.currentRow(), -1) << same;
  }
}

// A list with a selection is filled afresh, so the selection goes and its
// reaction runs, even when the items stay the same.
TEST_F(KitTest, RefillingAListWithASelectionClearsIt) {
  QListWidget list;
  SetSortedItems(&list, {"Ace", "Bo"});
  list.setCurrentRow(1);
  QSignalSpy changed(&list, &QListWidget::itemSelectionChanged);
  SetSortedItems(&list, {"Ace", "Bo"});
  EXPECT_EQ(changed.count(), 1);
  EXPECT_TRUE(list.selectedItems().isEmpty());
}

// A shown window with one text box whose typing limit is 5.
struct BoxOfFive {
  FormWindow window{"Test"};
  TextBox* box;
  BoxOfFive() {
    BuildControls(&window, {{Kind::TextBox, "Box", 120, 120, 3000, 375, "", Colour::Black,
                             Colour::Silver, Align::Left, 11.25, true, true, 5}});
    box = window.control<TextBox>("Box");
    window.show();
  }
};

// The program's text stays whole in a box, however long; the player can type
// and paste only as far as the box's limit, so a longer text can only get
// shorter until it is within the limit, and then takes typing up to it.
TEST_F(KitTest, TheTypingLimitHoldsThePlayerButNotTheProgram) {
  BoxOfFive five;
  TextBox* box = five.box;
  QGuiApplication::clipboard()->setText("abcdef");
  const auto paste = [box] { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); };
  const auto typeAtEnd = [box](const char* keys) {
    box->end(false);
    QTest::keyClicks(box, keys);
  };
  const struct {
    const char* what;
    const char* put;
    std::function<void()> edit;
    const char* after;
  } cases[] = {
      {"typing after a longer text", "123456789", [&] { typeAtEnd("0"); }, "123456789"},
      {"typing over part of it", "123456789",
       [&] {
         box->setSelection(2, 3);
         QTest::keyClicks(box, "x");
       },
       "126789"},
      {"pasting over part of it", "123456789",
       [&] {
         box->setSelection(0, 6);
         paste();
       },
       "ab789"},
      {"deleting it down to the limit, then typing", "123456789",
       [&] {
         box->end(false);
         for (int i = 0; i < 5; ++i) QTest::keyClick(box, Qt::Key_Backspace);
         QTest::keyClicks(box, "xyz");
       },
       "1234x"},
      {"typing after a short text", "12", [&] { typeAtEnd("xyzw"); }, "12xyz"},
      {"pasting into a short text", "12",
       [&] {
         box->setCursorPosition(1);
         paste();
       },
       "1abc2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PutBoxText(box, c.put);
    EXPECT_EQ(box->text(), c.put);
    EXPECT_EQ(box->cursorPosition(), 0);
    c.edit();
    EXPECT_EQ(box->text(), c.after);
  }
}

// Undo and redo give back the earlier text exactly, however far past the
// limit; a key that the limit refuses changes nothing and takes no step of
// undo with it. The keys and the box's menu do the same.
TEST_F(KitTest, UndoAndRedoGiveBackTheWholeTextPastTheLimit) {
  BoxOfFive five;
  TextBox* box = five.box;
  const struct {
    const char* what;
    std::function<void()> undo, redo;
  } ways[] = {
      {"keys", [box] { QTest::keySequence(box, QKeySequence::Undo); },
       [box] { QTest::keySequence(box, QKeySequence::Redo); }},
      {"menu", [box] { ChooseFromMenu(box, "edit-undo"); },
       [box] { ChooseFromMenu(box, "edit-redo"); }},
  };
  const struct {
    const char* what;
    std::function<void()> edit;
    const char* edited;
  } edits[] = {
      {"select all, type",
       [box] {
         QTest::keySequence(box, QKeySequence::SelectAll);
         QTest::keyClicks(box, "x");
       },
       "x"},
      {"delete the last, type", [box] {
         box->end(false);
         QTest::keyClick(box, Qt::Key_Backspace);
         QTest::keyClicks(box, "x");
       },
       "12345678"},
  };
  for (const auto& way : ways) {
    for (const auto& edit : edits) {
      SCOPED_TRACE(std::string(way.what) + ": " + edit.what);
      PutBoxText(box, "123456789");
      edit.edit();
      EXPECT_EQ(box->text(), edit.edited);
      way.undo();
      EXPECT_EQ(box->text(), "123456789");
      way.redo();
      EXPECT_EQ(box->text(), edit.edited);
      way.undo();
      EXPECT_EQ(box->text(), "123456789");
    }
  }
}

// However the player pastes or drops a text, the box keeps it only up to its
// first line break and within the room the limit leaves, as a step of undo
// of its own that redo brings again.
TEST_F(KitTest, APasteOrDropStopsAtItsFirstLineBreakAsOneStepOfUndo) {
  BoxOfFive five;
  TextBox* box = five.box;
  const auto fromClipboard = [](std::function<void()> paste) {
    return [paste](const QString& text) {
      QGuiApplication::clipboard()->setText(text);
      paste();
    };
  };
  const struct {
    const char* what;
    std::function<void(const QString&)> add;
  } ways[] = {
      {"Ctrl+V", fromClipboard([box] { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); })},
      {"Shift+Insert",
       fromClipboard([box] { QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); })},
      {"the menu's Paste", fromClipboard([box] { ChooseFromMenu(box, "edit-paste"); })},
      {"a drop", [box](const QString& text) { dropAtEnd(box, text); }},
  };
  const struct {
    const char* added;
    const char* after;
  } texts[] = {{"ab\ncd", "12ab"}, {"a\r\nbcd", "12a"}, {"abc\rd", "12abc"}, {"abcdef", "12abc"},
               {"\nab", "12"}};
  for (const auto& way : ways) {
    for (const auto& text : texts) {
      SCOPED_TRACE(std::string(way.what) + ": " + text.added);
      PutBoxText(box, "12");
      box->end(false);
      way.add(QString::fromLatin1(text.added));
      EXPECT_EQ(box->text(), text.after);
      EXPECT_EQ(box->cursorPosition(), box->text().size());
      const qsizetype added = box->text().size() - 2;
      if (added > 0 && added < 3) {  // typing after it is a step of its own
        QTest::keyClicks(box, "x");
        QTest::keySequence(box, QKeySequence::Undo);
        EXPECT_EQ(box->text(), text.after);
      }
      QTest::keySequence(box, QKeySequence::Undo);
      EXPECT_EQ(box->text(), "12");
      QTest::keySequence(box, QKeySequence::Redo);
      EXPECT_EQ(box->text(), text.after);
    }
  }
}

// A drop-down's reaction runs once for every item chosen: a change by code,
// the player's pick of another item (by the list or the arrow keys) and his
// pick of the item already chosen, which Qt reports as no change.
TEST_F(KitTest, EveryChoiceOfADropDownRunsItsReactionOnce) {
  FormWindow window("Test");
  BuildControls(&window, {{Kind::ComboBox, "Combo", 120, 120, 3000, 375, "", Colour::Black,
                           Colour::White, Align::Left, 11.25, true, true, 0, 0, 0, "",
                           "- Select -|One|Two|Three"}});
  auto* combo = window.control<QComboBox>("Combo");
  QObject receiver;
  std::vector<int> runs;
  ConnectChoice(combo, &receiver, [&] { runs.push_back(combo->currentIndex()); });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  combo->setCurrentIndex(1);
  EXPECT_EQ(runs, (std::vector<int>{1}));
  pick(combo, 1);  // right after the same item was set by code
  EXPECT_EQ(runs, (std::vector<int>{1, 1}));
  pick(combo, 2);
  EXPECT_EQ(runs, (std::vector<int>{1, 1, 2}));
  pick(combo, 2);
  EXPECT_EQ(runs, (std::vector<int>{1, 1, 2, 2}));
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(runs, (std::vector<int>{1, 1, 2, 2, 3}));
  combo->setCurrentIndex(3);  // code setting what is chosen changes nothing
  EXPECT_EQ(runs, (std::vector<int>{1, 1, 2, 2, 3}));
}

// A small window with two figure rows edited the way the show windows do it.
struct ShowStyleRows {
  FormWindow window{"Test"};
  std::string stored[2] = {"500", "60"};
  std::vector<std::string> writes;
  EditOkGroup* group;  // owned by the window

  explicit ShowStyleRows(Dialogs& dialogs) {
    BuildControls(&window, {
        {Kind::LabelButton, "Edit0", 9000, 1000, 1000, 375, "EDIT"},
        {Kind::TextBox, "Box0", 4000, 1000, 3000, 375, "500", 0, Colour::Silver, Align::Left, 11.25, false},
        {Kind::Label, "Fig0", 4000, 1000, 3000, 375, "500"},
        {Kind::LabelButton, "Edit1", 9000, 1500, 1000, 375, "EDIT"},
        {Kind::TextBox, "Box1", 4000, 1500, 3000, 375, "60", 0, Colour::Silver, Align::Left, 11.25, false},
        {Kind::Label, "Fig1", 4000, 1500, 3000, 375, "60"},
        {Kind::LabelButton, "Home", 240, 8760, 18615, 375, "HOME SCREEN"},
    });
    group = new EditOkGroup(dialogs, EditOkGroup::Style{}, window);
    const char* const names[2][3] = {{"Edit0", "Box0", "Fig0"}, {"Edit1", "Box1", "Fig1"}};
    for (int i = 0; i < 2; ++i) {
      group->addRow({
          .editLabel = names[i][0],
          .box = names[i][1],
          .figureLabel = names[i][2],
          .lower = 10,
          .upper = 500000,
          .rejectMessage = "Bad figure.",
          .storedText = [this, i] { return QString::fromStdString(stored[i]); },
          // As the windows store a figure: only once its file is written.
          .store = [this, i, label = names[i][2]](const std::string& typed) -> WriteResult {
            writes.push_back(typed);
            if (typed == "666") return FileError{"promotions.bv1", "/x/promotions.bv1", "disk full"};
            stored[i] = typed;
            window.control<QLabel>(label)->setText(QString::fromStdString(typed));
            return {};
          },
      });
    }
    group->setLockedLabels({window.control<LabelButton>("Home")});
    window.show();
  }
};

TEST_F(KitTest, EditOkLocksTheOthersAndRevertsOnBlank) {
  ShowStyleRows rows(dialogs);
  auto* edit0 = rows.window.control<LabelButton>("Edit0");
  auto* box0 = rows.window.control<TextBox>("Box0");
  click(edit0);
  EXPECT_EQ(edit0->text(), "OK");
  EXPECT_TRUE(box0->isVisible());
  EXPECT_FALSE(rows.window.control<QLabel>("Fig0")->isVisible());
  EXPECT_FALSE(rows.window.control<LabelButton>("Edit1")->isEnabled());
  EXPECT_FALSE(rows.window.control<LabelButton>("Home")->isEnabled());
  EXPECT_EQ(box0->text(), "500");  // kept, not refilled

  type(box0, "");
  click(edit0);
  EXPECT_EQ(edit0->text(), "EDIT");
  EXPECT_EQ(box0->text(), "500");  // refilled from the store
  EXPECT_TRUE(rows.window.control<QLabel>("Fig0")->isVisible());
  EXPECT_TRUE(rows.window.control<LabelButton>("Home")->isEnabled());
  EXPECT_TRUE(rows.writes.empty());
}

TEST_F(KitTest, EditOkRejectsThenStores) {
  ShowStyleRows rows(dialogs);
  auto* edit1 = rows.window.control<LabelButton>("Edit1");
  auto* box1 = rows.window.control<TextBox>("Box1");
  click(edit1);
  for (const char* bad : {"9", "1.0", "1,000", "-20", "500001", "12a"}) {
    type(box1, bad);
    dialogs.expectWarning("Bad figure.");
    click(edit1);
    EXPECT_EQ(edit1->text(), "OK") << bad;
  }
  type(box1, "000010");
  click(edit1);
  EXPECT_EQ(edit1->text(), "EDIT");
  EXPECT_EQ(rows.stored[1], "000010");
  EXPECT_EQ(rows.writes, std::vector<std::string>{"000010"});
}

// A figure whose file cannot be written stays typed in its open row, to be
// tried again, given up with a blank OK, or left.
TEST_F(KitTest, EditOkWarnsWhenTheWriteFailsAndStaysOpenWithTheFigure) {
  ShowStyleRows rows(dialogs);
  auto* edit0 = rows.window.control<LabelButton>("Edit0");
  click(edit0);
  type(rows.window.control<TextBox>("Box0"), "666");
  dialogs.expectWarningContaining({"promotions.bv1", "disk full"});
  click(edit0);
  EXPECT_EQ(edit0->text(), "OK");
  EXPECT_EQ(rows.window.control<TextBox>("Box0")->text(), "666");
  EXPECT_FALSE(rows.window.control<LabelButton>("Home")->isEnabled());
  EXPECT_EQ(rows.stored[0], "500");
  type(rows.window.control<TextBox>("Box0"), "");
  click(edit0);
  EXPECT_EQ(edit0->text(), "EDIT");
  EXPECT_EQ(rows.window.control<TextBox>("Box0")->text(), "500");
  EXPECT_TRUE(rows.window.control<LabelButton>("Home")->isEnabled());
}

}  // namespace
}  // namespace vm
