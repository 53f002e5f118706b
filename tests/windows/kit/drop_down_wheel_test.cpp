// The mouse wheel over a drop-down: it turns only the drop-down the player has
// entered, and otherwise goes on to the window.
#include <QEvent>
#include <QListWidget>

#include <functional>
#include <string>

#include "model/store/saved_game_store.h"
#include "support/ui_window_fixture.h"
#include "windows/home/home_window.h"
#include "windows/kit/window_kit.h"

namespace vm {
namespace {

using vmtest::SaveBuilder;
using vmtest::WindowTest;

// Counts the wheel events that reach a window.
class WheelCounter : public QObject {
 public:
  explicit WheelCounter(QWidget* window) { window->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Wheel) ++count;
    return false;
  }
};

class DropDownWheelTest : public WindowTest {
 protected:
  // Turns the wheel a notch down, then a notch up, over every drop-down of the
  // window that the player can use, while `holder` has the focus: each keeps
  // its item, the focus stays, and the window gets both turns.
  static void expectWheelPassesOver(FormWindow& window, QWidget* holder) {
    WheelCounter counter(&window);
    int dropDowns = 0;
    for (auto* dropDown : window.findChildren<DropDown*>()) {
      if (!dropDown->isVisible() || !dropDown->isEnabled()) continue;
      SCOPED_TRACE(dropDown->objectName().toStdString());
      ++dropDowns;
      holder->setFocus();
      const int before = dropDown->currentIndex();
      ASSERT_GT(dropDown->count(), 1) << "the wheel has an item to go to one way or the other";
      const int turns = counter.count;
      for (int notch : {-1, 1}) {
        turnWheel(dropDown, notch);
        EXPECT_EQ(dropDown->currentIndex(), before) << notch;
      }
      EXPECT_TRUE(holder->hasFocus());
      EXPECT_EQ(counter.count - turns, 2);
    }
    EXPECT_GT(dropDowns, 0);
  }
};

TEST_F(DropDownWheelTest, TheWheelTurnsOnlyTheDropDownThatHasTheFocus) {
  FormWindow window("Test");
  BuildControls(&window, {{Kind::TextBox, "Box", 120, 120, 3000, 375},
                          {Kind::ComboBox, "Combo", 120, 600, 3000, 375, "", Colour::Black,
                           Colour::Silver, Align::Left, 11.25, true, true, 0, 0, 0, "", "a|b|c"}});
  auto* combo = window.control<DropDown>("Combo");
  window.show();
  activate(&window);
  expectWheelPassesOver(window, window.control<TextBox>("Box"));

  combo->setFocus();
  turnWheel(combo, -1);
  EXPECT_EQ(combo->currentIndex(), 1);
}

// The wrestler windows with a wrestler loaded, and the feud editor on a feud:
// the player has clicked into a box, or onto a button, and rests the pointer
// on a drop-down as he turns the wheel.
TEST_F(DropDownWheelTest, TheWheelOverADropDownOfAWindowLeavesItsChoice) {
  SaveBuilder save;
  save.promotion(std::string(SaveBuilder::kPlayer));
  save.wrestler("Vance Stone");
  save.winLoss("Vance Stone", "Male", "5", "6", "50");
  save.wrestler("Dax Reed", "Free Agent").set(L::Expires, "Free Agent");
  save.feud(2, "Singles", {"Vance Stone", "Dax Reed"});
  addSave(save);
  useSave();

  const auto chooseWrestler = [](FormWindow& w, const char* name) {
    auto* list = w.control<QListWidget>("List1");
    list->setCurrentItem(list->findItems(QString::fromLatin1(name), Qt::MatchExactly).value(0));
  };
  const struct {
    const char* what;
    WindowHost::Window window;
    std::function<QWidget*(FormWindow&)> ready;  // the control the focus is on
  } cases[] = {
      {"YourWrestlers", WindowHost::kYourWrestlers,
       [&](FormWindow& w) -> QWidget* {
         chooseWrestler(w, "Vance Stone");
         return w.control<TextBox>("WagesTxt");
       }},
      {"OtherWrestlers", WindowHost::kOtherWrestlers,
       [&](FormWindow& w) -> QWidget* {
         chooseWrestler(w, "Dax Reed");
         return w.control<TextBox>("NormalNameTxt");
       }},
      {"Feuds", WindowHost::kFeuds,
       [](FormWindow& w) -> QWidget* {
         w.control<QComboBox>("FeudCombo")->setCurrentIndex(1);
         return w.control<QWidget>("IncreaseButton");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    windows().form3().show();
    FormWindow& window = windows().window(c.window);
    window.Open();
    activate(&window);
    QWidget* holder = c.ready(window);
    expectWheelPassesOver(window, holder);
    window.hide();
  }

  // The roster's promotion is still the player's: CONFIRM releases no one.
  FormWindow& roster = windows().window(WindowHost::kYourWrestlers);
  roster.show();
  dialogs.expectQuestion("Save these changes to the file?", true);
  dialogs.expectInformation("Changes saved successfully.");
  click(roster.control<QWidget>("Label27"));
  EXPECT_EQ(fileBytes("wrestlers.bv1"), save.fileBytes("wrestlers.bv1"));
}

}  // namespace
}  // namespace vm
