/*
 * Drives the feud window through the show-window fixture. A SaveBuilder writes feuds into numbered
 * slots of the main data file, load makes that save current, and open shows the home window and
 * then the feud window. choose sets a combo index, and pick makes the choice as the player would.
 * Each slot spans twelve lines starting at 91 + 12 × slot, with longevity, heat and state at
 * offsets 3, 4 and 5. Button clicks change only the in-memory store: line() reads it back, and the
 * file on disk is checked after HOME SCREEN.
 */
#include "windows/shows/feud_window.h"

#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <string>

#include "model/store/saved_game_store.h"
#include "windows/shows/show_window_fixture.h"

namespace vm {
namespace {

using vmtest::SaveBuilder;

class FeudTest : public vmtest::ShowWindowTest {
 protected:
  Form7& form() { return windows().form7(); }
  // The home window is shown first, as when the player opens the feud window from it; onHomeScreen
  // later checks that it is visible again.
  void open() {
    windows().form3().show();
    form().Open();
  }
  QComboBox* combo() { return form().control<QComboBox>("FeudCombo"); }
  QPushButton* button(const char* name) { return form().control<QPushButton>(name); }
  QLabel* bar() { return form().control<QLabel>("FeudImage"); }
  int frameWidth() { return form().control<QFrame>("Shape1")->width(); }
  // The bar picture last copied into the heat bar.
  QString picture() { return bar()->accessibleDescription(); }
  bool warningShown() { return !form().control<QLabel>("WarningLbl")->isHidden(); }
  void choose(int index) { combo()->setCurrentIndex(index); }
  // Reads line n of the main data file from the in-memory store, not from disk, so it sees a
  // button's change before HOME SCREEN writes it.
  std::string line(std::size_t n) { return windows().store()[L::MainData].read(n); }

  // One feud in slot 2 (lines 115 to 126) and the window open on it.
  void openOn(std::string heat, std::string longevity = "20", std::string state = "Hot") {
    SaveBuilder save;
    save.feud(2, "Singles", {"Ace", "Blaze"}, std::move(heat), std::move(longevity), std::move(state));
    load(save);
    open();
    // Index 1 is the first listed feud, since index 0 is the "- Select -" entry.
    choose(1);
  }
  // First line of slot 2 (91 + 2 × 12 = 115); kSlot + 3, + 4 and + 5 are longevity, heat and
  // state.
  static constexpr std::size_t kSlot = 115;
};

TEST_F(FeudTest, ListsTheCurrentFeudsWithTheirSlots) {
  SaveBuilder save;
  save.feud(0, "singles", {"Low", "Case"})
      .feud(1, "Singles", {"Ace", "Blaze"})
      .feud(3, "Tag Team", {"Ace", "Blaze", "Xeno", "Yuri"})
      .feud(9, "Singles", {"Zed & Co", "<Omen>"});
  load(save);
  open();
  EXPECT_TRUE(form().isVisible());
  EXPECT_FALSE(onHomeScreen());
  EXPECT_EQ(form().control<QLabel>("NoFeudsLbl")->text(), "Select a feud from the list.");
  QStringList items, positions;
  for (int i = 0; i < combo()->count(); ++i) items << combo()->itemText(i);
  auto* list = form().control<QListWidget>("FeudListPos");
  for (int i = 0; i < list->count(); ++i) positions << list->item(i)->text();
  // A tag team joins each side's two names with "/". Names holding "&" or "<" show exactly as
  // typed.
  EXPECT_EQ(items, (QStringList{"- Select -", "Ace vs Blaze", "Ace/Blaze vs Xeno/Yuri", "Zed & Co vs <Omen>"}));
  // Each hidden list row holds the starting line of the feud at the same combo index; "- Select -"
  // has 0.
  EXPECT_EQ(positions, (QStringList{"0", "103", "127", "199"}));
  EXPECT_EQ(combo()->currentIndex(), 0);
  EXPECT_FALSE(combo()->isHidden());
  EXPECT_TRUE(list->isHidden());
  // Until a feud is chosen, the bar, its frame, the warning and all three buttons stay hidden.
  for (const char* name : {"Shape1", "FeudImage", "WarningLbl", "MakeWarmButton", "IncreaseButton",
                           "AddLongevityButton"})
    EXPECT_TRUE(form().control<QWidget>(name)->isHidden()) << name;

  choose(2);
  // Combo index 2 is the slot 3 feud: 91 + 3 × 12 = 127.
  EXPECT_EQ(form().FeudPos(), 127);
  EXPECT_FALSE(bar()->isHidden());
}

TEST_F(FeudTest, ASaveWithoutFeudsSaysSo) {
  SaveBuilder save;
  // Neither a lowercase type nor an empty one counts as a feud, so the list is empty and the combo
  // is hidden.
  save.feud(4, "singles", {"Low", "Case"}).feud(5, "", {"Ace", "Blaze"});
  load(save);
  open();
  EXPECT_EQ(form().control<QLabel>("NoFeudsLbl")->text(), "You have no current feuds in this saved game.");
  EXPECT_TRUE(combo()->isHidden());
}

TEST_F(FeudTest, TheBarShowsTheHeatAndTheState) {
  // In these cases the picture is FeudHot just for heat text exactly "100" with a state other than
  // Cold; "100.0" fills the bar yet shows warm. Cold shows FeudCold and enables Make Warm, and
  // Increase is enabled whenever the feud is not hot.
  const struct {
    std::string heat, state;
    QString picture;
    bool increase, makeWarm;
    double share;  // of the frame's width
  } cases[] = {
      {"100", "Hot", "FeudHot", false, false, 1.0},
      {"100.0", "Hot", "FeudWarm", true, false, 1.0},
      {"40", "Hot", "FeudWarm", true, false, 0.4},
      {"40", "Warm", "FeudWarm", true, false, 0.4},
      {"100", "Cold", "FeudCold", true, true, 1.0},
      {"150", "Hot", "FeudWarm", true, false, 1.5},  // runs past its frame
      {"-20", "Hot", "FeudWarm", true, false, 0.0},  // no bar
      {"hot", "Hot", "FeudWarm", true, false, 0.0},  // no number counts as 0
  };
  for (const auto& c : cases) {
    // Each case reloads the save and reopens the window, so no case sees another's changes.
    openOn(c.heat, "20", c.state);
    SCOPED_TRACE(c.heat + " " + c.state);
    EXPECT_EQ(picture(), c.picture);
    EXPECT_EQ(button("IncreaseButton")->isEnabled(), c.increase);
    EXPECT_EQ(button("MakeWarmButton")->isEnabled(), c.makeWarm);
    // Past the window's right edge the bar does not run on.
    EXPECT_EQ(bar()->width(), std::min(qRound(c.share * frameWidth()), form().width() - bar()->x()));
    EXPECT_EQ(bar()->x(), form().control<QFrame>("Shape1")->x());
    for (const char* name : {"Shape1", "FeudImage", "MakeWarmButton", "IncreaseButton", "AddLongevityButton"})
      EXPECT_FALSE(form().control<QWidget>(name)->isHidden()) << name;
  }
}

TEST_F(FeudTest, IncreaseAddsFiveAndAHundredMakesTheFeudHot) {
  // Increase adds 5 and caps at 100, so 97 and 97.5 both store "100". Reaching 100 also stores
  // Hot, even for a cold feud (96 Cold); below 100 the state is left as it was.
  const struct {
    std::string heat, state, storedHeat, storedState;
    QString picture;
  } cases[] = {
      {"97", "Hot", "100", "Hot", "FeudHot"},
      {"97.5", "Hot", "100", "Hot", "FeudHot"},
      {"40", "Hot", "45", "Hot", "FeudWarm"},
      {"40", "Cold", "45", "Cold", "FeudCold"},  // a cold feud stays cold
      {"96", "Cold", "100", "Hot", "FeudHot"},
  };
  for (const auto& c : cases) {
    // Longevity 5 is below 8, the lowest value that does not warn, so a feud made hot shows the
    // warning.
    openOn(c.heat, "5", c.state);
    SCOPED_TRACE(c.heat + " " + c.state);
    button("IncreaseButton")->click();
    EXPECT_EQ(line(kSlot + 4), c.storedHeat);
    EXPECT_EQ(line(kSlot + 5), c.storedState);
    EXPECT_EQ(picture(), c.picture);
    // A hot feud can be neither raised nor warmed, so Increase turns off with it.
    const bool hot = c.picture == "FeudHot";
    EXPECT_EQ(button("IncreaseButton")->isEnabled(), !hot);
    if (hot) {
      EXPECT_FALSE(button("MakeWarmButton")->isEnabled());
      EXPECT_TRUE(warningShown());  // longevity 5
    }
    // The bar is redrawn from the stored heat: "45" gives 45% of the frame.
    EXPECT_EQ(bar()->width(), qRound(std::stod(c.storedHeat) / 100 * frameWidth()));
  }
}

// However huge the heat, the bar stops at the window's right edge, and the
// feud acts as any feud above 100: warm, then hot at "100" after Increase.
TEST_F(FeudTest, AHugeHeatEndsItsBarAtTheWindowsEdge) {
  const std::string heats[] = {"150", "100000", "1000000000", "1" + std::string(400, '0')};
  for (const std::string& heat : heats) {
    // Only the first 12 characters go into the trace, so the 401-digit heat stays readable.
    SCOPED_TRACE(heat.substr(0, 12));
    openOn(heat, "5", "Hot");
    EXPECT_GT(bar()->width(), frameWidth());
    EXPECT_LE(bar()->width(), form().width());
    // The bar starts at the frame's left edge and ends exactly at the window's right edge.
    EXPECT_EQ(bar()->x() + bar()->width(), form().width());
    EXPECT_EQ(picture(), "FeudWarm");
    EXPECT_TRUE(button("IncreaseButton")->isEnabled());
    EXPECT_FALSE(button("MakeWarmButton")->isEnabled());

    button("IncreaseButton")->click();
    EXPECT_EQ(line(kSlot + 4), "100");
    EXPECT_EQ(line(kSlot + 5), "Hot");
    EXPECT_EQ(picture(), "FeudHot");
    EXPECT_FALSE(button("IncreaseButton")->isEnabled());
    EXPECT_FALSE(button("MakeWarmButton")->isEnabled());
    EXPECT_TRUE(warningShown());  // longevity 5
    // Once capped at "100", the bar is exactly the frame's width again.
    EXPECT_EQ(bar()->width(), frameWidth());
  }
}

TEST_F(FeudTest, MakeWarmRevivesAColdFeud) {
  openOn("100", "20", "Cold");
  EXPECT_FALSE(warningShown());
  // Make Warm sets only the state to Hot; heat stays "100", yet the picture stays FeudWarm until
  // the feud is selected anew.
  button("MakeWarmButton")->click();
  EXPECT_EQ(line(kSlot + 5), "Hot");
  EXPECT_EQ(line(kSlot + 4), "100");
  EXPECT_EQ(picture(), "FeudWarm");
  EXPECT_FALSE(button("MakeWarmButton")->isEnabled());
  EXPECT_TRUE(button("IncreaseButton")->isEnabled());
  // Selected anew, a feud at 100 that is no longer cold is hot.
  choose(0);
  choose(1);
  EXPECT_EQ(picture(), "FeudHot");
  EXPECT_FALSE(button("IncreaseButton")->isEnabled());
}

// The player's pick of the feud that is already chosen shows it anew, as
// any choice of a feud does.
TEST_F(FeudTest, PickingTheChosenFeudAgainShowsItAnew) {
  openOn("100", "20", "Cold");
  button("MakeWarmButton")->click();
  EXPECT_EQ(picture(), "FeudWarm");
  // pick acts as the player's choice and redraws the feud even though index 1 is already current.
  pick(combo(), 1);
  EXPECT_EQ(picture(), "FeudHot");
  EXPECT_FALSE(button("IncreaseButton")->isEnabled());
}

TEST_F(FeudTest, AShortLongevityWarnsUntilLongevityIsAdded) {
  // Longevity 7 warns and enables Add Longevity. Adding gives 7 + 30 = 37, which clears the
  // warning and disables the button.
  openOn("50", "7");
  EXPECT_TRUE(warningShown());
  EXPECT_TRUE(button("AddLongevityButton")->isEnabled());
  button("AddLongevityButton")->click();
  EXPECT_EQ(line(kSlot + 3), "37");
  EXPECT_FALSE(warningShown());
  EXPECT_FALSE(button("AddLongevityButton")->isEnabled());

  // 8 neither warns nor enables the button.
  openOn("50", "8");
  EXPECT_FALSE(warningShown());
  EXPECT_FALSE(button("AddLongevityButton")->isEnabled());

  // A cold feud does not warn even at longevity 2.
  openOn("50", "2", "Cold");
  EXPECT_FALSE(warningShown());
  EXPECT_FALSE(button("AddLongevityButton")->isEnabled());
  // Made warm, the cold feud's short longevity now warns.
  button("MakeWarmButton")->click();
  EXPECT_TRUE(warningShown());
  EXPECT_TRUE(button("AddLongevityButton")->isEnabled());
}

TEST_F(FeudTest, ChoosingSelectAfterAFeudKeepsActingOnThatFeud) {
  SaveBuilder save;
  save.feud(0, "Singles", {"Ace", "Blaze"}, "10").feud(6, "Singles", {"Cole", "Dane"}, "30");
  load(save);
  open();
  choose(2);
  // Going back to "- Select -" keeps slot 6 chosen, with its bar and buttons still shown.
  choose(0);
  EXPECT_EQ(form().FeudPos(), 163);
  EXPECT_FALSE(bar()->isHidden());
  EXPECT_FALSE(button("IncreaseButton")->isHidden());
  button("IncreaseButton")->click();
  // Increase acts on the slot 6 feud (30 + 5 = 35) and leaves slot 0's heat at 10.
  EXPECT_EQ(line(163 + 4), "35");
  EXPECT_EQ(line(91 + 4), "10");
  // Reopening hides the bar and buttons but remembers the feud.
  open();
  EXPECT_TRUE(bar()->isHidden());
  EXPECT_TRUE(button("IncreaseButton")->isHidden());
  EXPECT_EQ(form().FeudPos(), 163);
}

// Nothing changed, nothing is written: not even the file's LF line ends
// become CR LF.
TEST_F(FeudTest, HomeScreenLeavesTheMainDataAloneWhenUnchanged) {
  SaveBuilder save;
  save.feud(1, "Tag Team", {"Ace", "Blaze", "Cole", "Dane"}, "97", "4", "Cold");
  // The file starts with LF endings, and a rewrite would give the CR LF bytes returned here, so
  // any write shows up in the comparison.
  const std::string written = loadWithLfEndings(save, SaveFile::MainData);
  open();
  choose(1);
  // Label11 is the HOME SCREEN button.
  click(form().control<LabelButton>("Label11"));
  EXPECT_TRUE(onHomeScreen());
  EXPECT_FALSE(form().isVisible());
  EXPECT_EQ(fileBytes(SaveFile::MainData), LfOnly(written));
}

TEST_F(FeudTest, ChangesAreWrittenByHomeScreenAndKeptWhenTheWriteFails) {
  SaveBuilder save;
  save.feud(1, "Tag Team", {"Ace", "Blaze", "Cole", "Dane"}, "97", "4", "Cold");
  load(save);
  open();
  choose(1);
  // Make Warm turns the state Hot, and Increase caps 97 + 5 at 100. With the feud no longer cold,
  // longevity 4 warns, so Add Longevity is enabled and makes it 34.
  button("MakeWarmButton")->click();
  button("IncreaseButton")->click();
  button("AddLongevityButton")->click();
  const std::string before = fileBytes(SaveFile::MainData);
  // The clicks changed only the store; the file still holds the bytes the save was built with.
  EXPECT_EQ(before, save.fileBytes(SaveFile::MainData));

  homeScreenFailsThenSucceeds(&form(), form().control<LabelButton>("Label11"), SaveFile::MainData);
  SaveBuilder expected;
  // The same feud rebuilt with heat 100, longevity 34 and state Hot.
  expected.feud(1, "Tag Team", {"Ace", "Blaze", "Cole", "Dane"}, "100", "34", "Hot");
  EXPECT_EQ(fileBytes(SaveFile::MainData), expected.fileBytes(SaveFile::MainData));
}

}  // namespace
}  // namespace vm
