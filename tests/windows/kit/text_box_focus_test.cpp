// What a text box that selects on focus does as the player enters it: by a
// click, by Tab or Shift+Tab, or as the program gives it the focus.
#include <functional>
#include <string>

#include "support/ui_window_fixture.h"
#include "windows/kit/window_kit.h"

namespace vm {
namespace {

using vmtest::WindowTest;

class TextBoxFocusTest : public WindowTest {};

// A shown, active window of three boxes; the middle one holds "Hammer" and
// selects on focus.
struct ThreeBoxes {
  FormWindow window{"Test"};
  TextBox* before;
  TextBox* box;
  TextBox* after;
  ThreeBoxes() {
    BuildControls(&window, {{Kind::TextBox, "Before", 120, 120, 3000, 375},
                            {Kind::TextBox, "Box", 120, 600, 3000, 375, "Hammer"},
                            {Kind::TextBox, "After", 120, 1080, 3000, 375}});
    before = window.control<TextBox>("Before");
    box = window.control<TextBox>("Box");
    after = window.control<TextBox>("After");
    SelectAllOnFocus(box);
    window.show();
  }
};

// However the player enters the box, and wherever its caret stood, its whole
// text is selected and stays so: a click inside the text does not put the
// caret where it lands, nor does the line edit's own handling of Tab win. A
// second click, in the box that has the focus, places the caret.
TEST_F(TextBoxFocusTest, EnteringTheBoxSelectsItsWholeTextAndASecondClickPlacesTheCaret) {
  const struct {
    const char* name;
    std::function<void(ThreeBoxes&)> enter;
  } cases[] = {
      {"click", [](ThreeBoxes& w) { clickInText(w.box, 3); }},
      {"Tab", [](ThreeBoxes& w) { QTest::keyClick(w.before, Qt::Key_Tab); }},
      {"Shift+Tab",
       [](ThreeBoxes& w) { QTest::keyClick(w.after, Qt::Key_Backtab, Qt::ShiftModifier); }},
      {"code", [](ThreeBoxes& w) { w.box->setFocus(Qt::OtherFocusReason); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ThreeBoxes w;
    activate(&w.window);
    for (int caret : {0, 3, 6}) {
      SCOPED_TRACE(caret);
      w.box->setCursorPosition(caret);
      (c.name == std::string("Shift+Tab") ? w.after : w.before)->setFocus();
      c.enter(w);
      ASSERT_TRUE(w.box->hasFocus());
      EXPECT_EQ(w.box->selectedText(), "Hammer");

      clickInText(w.box, 2);
      EXPECT_FALSE(w.box->hasSelectedText());
      EXPECT_EQ(w.box->cursorPosition(), 2);
    }
  }
}

// Typing into a box just clicked into replaces its text.
TEST_F(TextBoxFocusTest, TypingAfterAClickIntoTheBoxReplacesItsText) {
  ThreeBoxes w;
  activate(&w.window);
  w.before->setFocus();
  clickInText(w.box, 3);
  QTest::keyClicks(w.box, "Anvil");
  EXPECT_EQ(w.box->text(), "Anvil");
}

// Only entering the box selects: a box that does not select on focus takes a
// click where it lands, and the focus coming back with its window leaves the
// caret where the player left it.
TEST_F(TextBoxFocusTest, FocusThatIsNoEntryLeavesTheCaret) {
  {
    SCOPED_TRACE("a box that does not select on focus");
    ThreeBoxes w;
    activate(&w.window);
    PutBoxText(w.after, "Anvil");
    w.box->setFocus();
    clickInText(w.after, 2);
    EXPECT_FALSE(w.after->hasSelectedText());
    EXPECT_EQ(w.after->cursorPosition(), 2);
  }
  {
    SCOPED_TRACE("the window activated again");
    ThreeBoxes w;
    FormWindow other("Other");
    activate(&w.window);
    clickInText(w.box, 3);
    clickInText(w.box, 2);
    other.show();
    activate(&other);
    activate(&w.window);
    ASSERT_TRUE(w.box->hasFocus());
    EXPECT_FALSE(w.box->hasSelectedText());
    EXPECT_EQ(w.box->cursorPosition(), 2);
  }
}

}  // namespace
}  // namespace vm
