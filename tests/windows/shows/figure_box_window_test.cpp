// Entering the figure box of a show window with Tab selects the figure the
// window has just put there: after opening and after a revert.
#include <ostream>

#include "support/case_name.h"
#include "windows/kit/window_host.h"
#include "windows/shows/show_window_fixture.h"

namespace vm {
namespace {

using vmtest::SaveBuilder;
namespace PL = PromotionLine;

struct BoxCase {
  const char* what;
  WindowHost::Window window;
  const char* editLabel;
  const char* box;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.what; }

class FigureBoxTest : public vmtest::ShowWindowTest, public ::testing::WithParamInterface<BoxCase> {
 protected:
  // One player's record with a figure for every box of the table.
  static SaveBuilder FiguresSave() {
    SaveBuilder save;
    save.promotion(std::string(SaveBuilder::kPlayer))
        .set(PL::HouseShowAttendance, "1200")
        .set(PL::BShowAttendancePercent, "40")
        .set(PL::BigShowBuys, "0.3188")
        .set(PL::TvReach, "National")
        .show(0, "Steel Sunday", "PPV", "0012000");
    return save;
  }

  // Loads the save and opens the case's window, active as it is when the
  // player clicks in it.
  FormWindow& openWindow(const BoxCase& c) {
    load(FiguresSave());
    windows().form3().show();
    FormWindow& window = windows().window(c.window);
    window.Open();
    activate(&window);
    return window;
  }

  void expectWholeTextSelected(TextBox* box) {
    tabInto(box);
    EXPECT_FALSE(box->text().isEmpty());
    EXPECT_EQ(box->selectedText(), box->text());
  }
};

TEST_P(FigureBoxTest, TabSelectsTheWholeFigureAfterOpeningAndAfterARevert) {
  const BoxCase& c = GetParam();
  FormWindow& window = openWindow(c);
  auto* edit = window.control<LabelButton>(c.editLabel);
  auto* box = window.control<TextBox>(c.box);

  click(edit);
  {
    SCOPED_TRACE("after opening");
    expectWholeTextSelected(box);
  }
  type(box, "");
  click(edit);  // OK on a blank box puts the stored figure back
  ASSERT_EQ(edit->text(), "EDIT");
  click(edit);
  {
    SCOPED_TRACE("after a revert");
    expectWholeTextSelected(box);
  }
}

// The README's steps: EDIT, click into the box, type the new figure. The
// click lands inside the figure, yet the figure typed replaces it; a second
// click places the caret.
TEST_P(FigureBoxTest, AClickIntoTheBoxSelectsTheFigureSoTypingReplacesIt) {
  const BoxCase& c = GetParam();
  FormWindow& window = openWindow(c);
  click(window.control<LabelButton>(c.editLabel));
  auto* box = window.control<TextBox>(c.box);
  ASSERT_GE(box->text().size(), 2);

  clickInText(box, static_cast<int>(box->text().size() / 2));
  EXPECT_EQ(box->selectedText(), box->text());
  QTest::keyClicks(box, "23");  // within every box's limit
  EXPECT_EQ(box->text(), "23");

  clickInText(box, 1);
  EXPECT_FALSE(box->hasSelectedText());
  EXPECT_EQ(box->cursorPosition(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, FigureBoxTest,
    ::testing::Values(BoxCase{"HouseShowAttendance", WindowHost::kAttendance, "EditLbl1", "HouseShowAttTxt"},
                      BoxCase{"BShowAttendance", WindowHost::kAttendance, "EditLbl3", "BShowAttTxt"},
                      BoxCase{"PpvBuys", WindowHost::kPpvBuys, "EditLbl1", "PPVBuysTxt"},
                      BoxCase{"Viewers", WindowHost::kViewership, "EditLbl1", "AShow1ViewersTxt"}),
    vmtest::CaseName());

}  // namespace
}  // namespace vm
