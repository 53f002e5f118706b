/*
 * Checks the feud rules on a loaded save: which feud slots count as current, the view a chosen
 * feud gets (its bar, the actions it offers and the longevity warning), and how Increase, Make
 * Warm and Add Longevity rewrite the feud's lines and that view. Each case builds a save with
 * SaveBuilder and loads it through the ShowModelTest fixture. It then calls ViewFeud before any
 * action, since each action takes the view it updates. Stored lines are read back from main data
 * at the slot's start plus a FeudSlot offset.
 */
#include "model/shows/feud_rules.h"

#include <ostream>
#include <string>

#include "model/store/save_layout.h"
#include "model/shows/show_model_fixture.h"

namespace vm {
namespace {

using vmtest::SaveBuilder;

class FeudRulesTest : public vmtest::ShowModelTest {
 protected:
  // One feud in slot 2, whose lines begin at 115.
  SavedGameStore oneFeud(std::string heat, std::string longevity, std::string state) {
    SaveBuilder save;
    save.feud(2, "Singles", {"Ace", "Blaze"}, std::move(heat), std::move(longevity), std::move(state));
    return load(save);
  }
  // Reads one of the feud's lines; offset is a FeudSlot field such as FeudHeat, added to kSlot.
  static std::string Line(const SavedGameStore& store, std::size_t offset) {
    return store[L::MainData].read(kSlot + offset);
  }
  // Slots begin at 91 and lie 12 lines apart, so slot 2 starts at 91 + 2 × 12 = 115.
  static constexpr std::size_t kSlot = 115;
};

TEST_F(FeudRulesTest, CurrentFeudsAreExactlySinglesOrTagTeam) {
  SavedGameStore bare;
  // The bare store holds only these two lines, so slot 9 reads as an empty line past the end and
  // is not current.
  bare[L::MainData].set(FeudSlot::Start(2), "Tag Team");
  // The type must match exactly, so lowercase "singles" does not count.
  bare[L::MainData].set(FeudSlot::Start(3), "singles");
  EXPECT_TRUE(IsCurrentFeud(bare, 2));
  EXPECT_FALSE(IsCurrentFeud(bare, 3));
  EXPECT_FALSE(IsCurrentFeud(bare, 9));

  SaveBuilder save;
  // Slot 0 (lowercase type) and slot 5 (empty type) are dropped, so only slots 1 and 3 remain, in
  // slot order.
  save.feud(0, "singles", {"Low", "Case"})
      .feud(1, "Singles", {"Ace", "Blaze"})
      .feud(3, "Tag Team", {"Ace", "Blaze", "Xeno", "Yuri"})
      .feud(5, "", {"Cole", "Dane"});
  const std::vector<CurrentFeud> feuds = CurrentFeuds(load(save));
  ASSERT_EQ(feuds.size(), 2u);
  // Start(1) = 91 + 12 = 103 and Start(3) = 91 + 36 = 127.
  EXPECT_EQ(feuds[0].slotStart, 103u);
  EXPECT_EQ(feuds[0].title, "Ace vs Blaze");
  EXPECT_EQ(feuds[1].slotStart, 127u);
  // A tag team title joins each side's two names with a slash.
  EXPECT_EQ(feuds[1].title, "Ace/Blaze vs Xeno/Yuri");
}

struct ViewCase {
  const char* name;
  std::string heat, longevity, state;
  FeudBar bar;
  bool canIncrease, canMakeWarm, canAddLongevity, warning;
};

// Lets gtest print a case by its name alone.
void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

class FeudViewTest : public FeudRulesTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(FeudViewTest, ChoosingAFeudShowsItsStateAndOffersTheFittingActions) {
  const ViewCase& c = GetParam();
  const FeudView view = ViewFeud(oneFeud(c.heat, c.longevity, c.state), kSlot);
  EXPECT_EQ(view.bar, c.bar);
  EXPECT_EQ(view.canIncrease, c.canIncrease);
  EXPECT_EQ(view.canMakeWarm, c.canMakeWarm);
  EXPECT_EQ(view.canAddLongevity, c.canAddLongevity);
  EXPECT_EQ(view.warning, c.warning);
}

// The bar is Hot only for the heat text "100" with state Hot; "100.0" is the same number, yet it
// shows Warm and still allows Increase. A warm feud with longevity 7 warns and offers Add
// Longevity, but at 8 it does neither. A Cold feud offers Make Warm and does not warn even at
// longevity 2.
INSTANTIATE_TEST_SUITE_P(
    Feuds, FeudViewTest,
    ::testing::Values(ViewCase{"HotAtExactly100", "100", "20", "Hot", FeudBar::Hot, false, false, false, false},
                      ViewCase{"WarmAt100Point0", "100.0", "20", "Hot", FeudBar::Warm, true, false, false, false},
                      ViewCase{"WarmAndCooling", "40", "7", "Warm", FeudBar::Warm, true, false, true, true},
                      ViewCase{"WarmAtLongevity8", "40", "8", "Hot", FeudBar::Warm, true, false, false, false},
                      ViewCase{"ColdNeverWarns", "100", "2", "Cold", FeudBar::Cold, true, true, false, false}),
    [](const ::testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

// Increase adds 5 and stores anything past 100 as 100: 97.5 + 5 = 102.5 becomes "100" with state
// Hot, and 96 + 5 = 101 makes a Cold feud Hot too. 40 + 5 = 45 keeps whatever state the feud had.
TEST_F(FeudRulesTest, IncreaseAddsFiveAndAtAHundredMakesTheFeudHot) {
  const struct {
    std::string heat, state, storedHeat, storedState;
    FeudBar bar;
  } cases[] = {
      {"97.5", "Hot", "100", "Hot", FeudBar::Hot},
      {"40", "Hot", "45", "Hot", FeudBar::Warm},
      {"40", "Cold", "45", "Cold", FeudBar::Cold},  // a cold feud stays cold
      {"96", "Cold", "100", "Hot", FeudBar::Hot},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heat + " " + c.state);
    SavedGameStore store = oneFeud(c.heat, "5", c.state);
    FeudView view = ViewFeud(store, kSlot);
    // The view is updated in place, so its bar and actions follow the new heat without the feud
    // being chosen again.
    IncreaseFeudHeat(store, kSlot, view);
    EXPECT_EQ(Line(store, FeudSlot::FeudHeat), c.storedHeat);
    EXPECT_EQ(Line(store, FeudSlot::FeudState), c.storedState);
    EXPECT_EQ(view.bar, c.bar);
    const bool hot = c.bar == FeudBar::Hot;
    EXPECT_EQ(view.canIncrease, !hot);
    if (hot) {
      EXPECT_FALSE(view.canMakeWarm);
      EXPECT_TRUE(view.warning);  // longevity 5
    }
  }
}

// A figure of more digits than any number holds is never written as "inf".
const std::string kHuge = "1" + std::string(400, '0');

// kHuge has 401 digits, past the largest double. A heat that large counts as at least 100 and is
// stored as "100" with state Hot. A hugely negative heat plus 5 is still below 100, so its text is
// written back as it was.
TEST_F(FeudRulesTest, IncreaseOnAHeatOfAnySizeMakesItHotOrKeepsIt) {
  const struct {
    std::string heat, state, storedHeat, storedState;
  } cases[] = {
      {kHuge, "Hot", "100", "Hot"},
      {kHuge, "Cold", "100", "Hot"},
      {"1000000000", "Cold", "100", "Hot"},
      {"-" + kHuge, "Hot", "-" + kHuge, "Hot"},    // still far below 100
      {"-" + kHuge, "Cold", "-" + kHuge, "Cold"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heat.substr(0, 12) + " " + c.state);
    SavedGameStore store = oneFeud(c.heat, "5", c.state);
    FeudView view = ViewFeud(store, kSlot);
    IncreaseFeudHeat(store, kSlot, view);
    EXPECT_EQ(Line(store, FeudSlot::FeudHeat), c.storedHeat);
    EXPECT_EQ(Line(store, FeudSlot::FeudState), c.storedState);
    const bool hot = c.storedHeat == "100";
    EXPECT_EQ(view.bar == FeudBar::Hot, hot);
    EXPECT_EQ(view.canIncrease, !hot);
    // Choosing the feud again must agree with the updated view.
    EXPECT_EQ(ViewFeud(store, kSlot).bar == FeudBar::Hot, hot);
  }
}

// Such a longevity is kept as it stands; the warning goes as after any Add Longevity.
TEST_F(FeudRulesTest, AddLongevityKeepsALongevityOfAnySizeAsItStands) {
  for (const std::string& longevity : {kHuge, "-" + kHuge}) {
    SCOPED_TRACE(longevity.substr(0, 12));
    SavedGameStore store = oneFeud("50", longevity, "Hot");
    FeudView view = ViewFeud(store, kSlot);
    // The longevity text is written back unchanged, yet the warning ends and Add Longevity is no
    // longer offered.
    AddFeudLongevity(store, kSlot, view);
    EXPECT_EQ(Line(store, FeudSlot::FeudLongevity), longevity);
    EXPECT_FALSE(view.warning);
    EXPECT_FALSE(view.canAddLongevity);
  }
}

TEST_F(FeudRulesTest, MakeWarmShowsWarmUntilTheFeudIsChosenAgain) {
  SavedGameStore store = oneFeud("100", "2", "Cold");
  FeudView view = ViewFeud(store, kSlot);
  // Make Warm sets the state to Hot and leaves the heat alone. The view shows Warm, while a fresh
  // ViewFeud shows Hot.
  MakeFeudWarm(store, kSlot, view);
  EXPECT_EQ(Line(store, FeudSlot::FeudState), "Hot");
  EXPECT_EQ(Line(store, FeudSlot::FeudHeat), "100");
  EXPECT_EQ(view.bar, FeudBar::Warm);
  EXPECT_FALSE(view.canMakeWarm);
  EXPECT_TRUE(view.canIncrease);
  // No longer cold, its short longevity now warns.
  EXPECT_TRUE(view.warning);
  EXPECT_TRUE(view.canAddLongevity);
  EXPECT_EQ(ViewFeud(store, kSlot).bar, FeudBar::Hot);
}

TEST_F(FeudRulesTest, AddLongevityAddsThirtyAndEndsTheWarning) {
  SavedGameStore store = oneFeud("50", "7", "Hot");
  FeudView view = ViewFeud(store, kSlot);
  ASSERT_TRUE(view.warning);
  // 7 + 30 = 37.
  AddFeudLongevity(store, kSlot, view);
  EXPECT_EQ(Line(store, FeudSlot::FeudLongevity), "37");
  EXPECT_FALSE(view.warning);
  EXPECT_FALSE(view.canAddLongevity);
}

TEST_F(FeudRulesTest, TheHeatShareRunsPastTheFrameAndTextCountsAsNothing) {
  // The share is the heat divided by 100, with no clamping: 150 gives 1.5 and -20 gives -0.2,
  // while text that is not a number gives 0.
  EXPECT_DOUBLE_EQ(FeudHeatShare(oneFeud("150", "20", "Hot"), kSlot), 1.5);
  EXPECT_DOUBLE_EQ(FeudHeatShare(oneFeud("-20", "20", "Hot"), kSlot), -0.2);
  EXPECT_DOUBLE_EQ(FeudHeatShare(oneFeud("hot", "20", "Hot"), kSlot), 0.0);
}

}  // namespace
}  // namespace vm
