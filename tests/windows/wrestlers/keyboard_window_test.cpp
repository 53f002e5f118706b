// The two wrestler editors from the keyboard alone: Tab goes through every
// control the player can use in the order they stand on the window, and the
// keys move a rating bar that has the focus.
#include <QApplication>

#include <ostream>
#include <string>

#include "support/case_name.h"
#include "windows/wrestlers/wrestler_editor_window_fixture.h"

namespace vm {
namespace {

using vmtest::SaveBuilder;
using vmtest::WrestlerWindowTest;

struct TabCase {
  const char* what;
  bool roster;
  const char* wrestler;
  // What Tab reaches with the wrestler loaded, from the top of the middle
  // column; the controls of the right column follow.
  QStringList order;
};

void PrintTo(const TabCase& c, std::ostream* os) { *os << c.what; }

class TabOrderTest : public WrestlerWindowTest, public ::testing::WithParamInterface<TabCase> {
 protected:
  // Vance is the player's, Ely is with another promotion; both are unavailable
  // (so Make Available is enabled) but not injured in condition.
  static SaveBuilder Save() {
    SaveBuilder save;
    save.promotion(std::string(SaveBuilder::kPlayer));
    save.promotion("apex Pro");
    save.wrestler("Vance Stone").set(L::Injury, "3").set(L::Cond, "90");
    save.winLoss("Vance Stone", "Male", "5", "6", "50");
    save.wrestler("Ely Trent", "apex Pro").set(L::Injury, "3");
    return save;
  }
};

// Tab from each control goes to the next one below it, the middle column
// before the right one, and round to the first again; every rating bar it
// reaches moves by a step with the arrow keys and Page Up and Page Down, and
// its value label follows.
TEST_P(TabOrderTest, TabGoesDownTheColumnsAndTheKeysMoveTheBars) {
  const TabCase& c = GetParam();
  const SaveBuilder save = Save();
  FormWindow& w = c.roster ? static_cast<FormWindow&>(openRoster(save)) : openOthers(save);
  activate(&w);
  choose(w, c.wrestler);

  QWidget* first = w.control<QWidget>(c.order.front().toLatin1().constData());
  first->setFocus(Qt::OtherFocusReason);
  QStringList reached;
  for (QWidget* at = first; reached.size() <= c.order.size(); at = QApplication::focusWidget()) {
    ASSERT_NE(at, nullptr);
    if (!reached.isEmpty() && at == first) break;
    reached << at->objectName();
    if (auto* scroll = qobject_cast<QScrollBar*>(at)) {
      SCOPED_TRACE(at->objectName().toStdString());
      const int start = scroll->value();
      ASSERT_LT(start, scroll->maximum());
      const struct {
        Qt::Key key;
        int value;
      } keys[] = {{Qt::Key_Right, start + 1},    {Qt::Key_Left, start},
                  {Qt::Key_Down, start + 1},     {Qt::Key_Up, start},
                  {Qt::Key_PageDown, start + 1}, {Qt::Key_PageUp, start}};
      for (const auto& k : keys) {
        QTest::keyClick(scroll, k.key);
        EXPECT_EQ(scroll->value(), k.value) << k.key;
      }
      QTest::keyClick(scroll, Qt::Key_Right);
      const QString label = at->objectName().replace(QLatin1String("Scroll"), QLatin1String("Lbl"));
      EXPECT_EQ(text(w, label.toLatin1().constData()), QString::number(start + 1));
    }
    QTest::keyClick(at, Qt::Key_Tab);
  }
  EXPECT_EQ(reached.join(u' ').toStdString(), c.order.join(u' ').toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Editors, TabOrderTest,
    ::testing::Values(
        TabCase{"YourWrestlers", true, "Vance Stone",
                {"CondScroll", "MoraleScroll", "MomScroll", "DrawScroll", "AbilityScroll",
                 "HCScroll", "MicScroll", "CharismaScroll", "RetireScroll", "RetiredCheck",
                 "DecidedCheck", "PromCombo", "GenderCombo", "DispCombo", "WeightCombo",
                 "RoleCombo", "WinsTxt", "LossesTxt", "ExpireMonthCombo", "ExpireYearCombo",
                 "WagesTxt", "ChangeStatusButton"}},
        TabCase{"OtherWrestlers", false, "Ely Trent",
                {"NormalNameTxt", "ShortNameTxt", "LongNametxt", "DrawScroll", "AbilityScroll",
                 "HCScroll", "MicScroll", "CharismaScroll", "RetireScroll", "RetiredCheck",
                 "DecidedCheck", "PromCombo", "GenderCombo", "DispCombo", "WeightCombo",
                 "IndieBookingsCombo", "BasedInCombo", "ExpireMonthCombo", "ExpireYearCombo",
                 "WagesTxt", "ChangeStatusButton"}}),
    vmtest::CaseName());

}  // namespace
}  // namespace vm
