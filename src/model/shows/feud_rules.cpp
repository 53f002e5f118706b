#include "model/shows/feud_rules.h"

#include <cmath>
#include <string_view>

#include "model/common/numbers.h"
#include "model/store/save_layout.h"

namespace vm {

namespace {

// A heat of exactly "100" is a hot feud; a warm feud below 8 longevity is cooling.
constexpr std::string_view kFullHeat = "100";
constexpr double kMinimumLongevity = 8;
constexpr double kHeatStep = 5;
constexpr double kLongevityStep = 30;

const std::string& Line(const SavedGameStore& store, std::size_t slotStart, std::size_t offset) {
  return store[L::MainData].read(slotStart + offset);
}

void SetLine(SavedGameStore& store, std::size_t slotStart, std::size_t offset, std::string value) {
  store[L::MainData].set(slotStart + offset, std::move(value));
}

// A warm or hot feud warns, and offers more longevity, while it is cooling.
void ApplyLongevityRule(const SavedGameStore& store, std::size_t slotStart, FeudView& view) {
  const bool cooling = NumericValue(Line(store, slotStart, FeudSlot::FeudLongevity)) < kMinimumLongevity;
  view.warning = cooling;
  view.canAddLongevity = cooling;
}

}  // namespace

bool IsCurrentFeud(const SavedGameStore& store, std::size_t k) {
  const std::string& type = Line(store, FeudSlot::Start(k), FeudSlot::FeudType);
  return type == FeudSlot::Singles || type == FeudSlot::TagTeam;
}

std::vector<CurrentFeud> CurrentFeuds(const SavedGameStore& store) {
  std::vector<CurrentFeud> feuds;
  for (std::size_t k = 0; k < FeudSlot::Count; ++k) {
    if (!IsCurrentFeud(store, k)) continue;
    const std::size_t s = FeudSlot::Start(k);
    const auto name = [&](std::size_t n) { return Line(store, s, FeudSlot::FeudParticipant1 + n); };
    std::string title = Line(store, s, FeudSlot::FeudType) == FeudSlot::Singles
                            ? name(0) + " vs " + name(1)
                            : name(0) + "/" + name(1) + " vs " + name(2) + "/" + name(3);
    feuds.push_back({s, std::move(title)});
  }
  return feuds;
}

FeudView ViewFeud(const SavedGameStore& store, std::size_t slotStart) {
  FeudView view;
  if (Line(store, slotStart, FeudSlot::FeudState) == FeudSlot::Cold) {
    // A cold feud has no warmth left to lose.
    view.bar = FeudBar::Cold;
    view.canMakeWarm = true;
    view.canIncrease = true;
    return view;
  }
  const bool hot = Line(store, slotStart, FeudSlot::FeudHeat) == kFullHeat;
  view.bar = hot ? FeudBar::Hot : FeudBar::Warm;
  view.canIncrease = !hot;
  ApplyLongevityRule(store, slotStart, view);
  return view;
}

double FeudHeatShare(const SavedGameStore& store, std::size_t slotStart) {
  return NumericValue(Line(store, slotStart, FeudSlot::FeudHeat)) / 100.0;
}

void IncreaseFeudHeat(SavedGameStore& store, std::size_t slotStart, FeudView& view) {
  const double heat = NumericValue(Line(store, slotStart, FeudSlot::FeudHeat)) + kHeatStep;
  if (std::isfinite(heat)) {
    SetLine(store, slotStart, FeudSlot::FeudHeat, NumberText(heat));
    if (NumericValue(Line(store, slotStart, FeudSlot::FeudHeat)) < 100) return;
  } else if (heat < 0) {
    // Too far below 0 for any number: still far below 100, so it stays as stored.
    return;
  }
  // At or past 100, however many digits the heat had: full heat.
  SetLine(store, slotStart, FeudSlot::FeudHeat, std::string(kFullHeat));
  SetLine(store, slotStart, FeudSlot::FeudState, std::string(FeudSlot::Hot));
  view.bar = FeudBar::Hot;
  view.canIncrease = false;
  view.canMakeWarm = false;
  ApplyLongevityRule(store, slotStart, view);
}

void MakeFeudWarm(SavedGameStore& store, std::size_t slotStart, FeudView& view) {
  SetLine(store, slotStart, FeudSlot::FeudState, std::string(FeudSlot::Hot));
  view.bar = FeudBar::Warm;
  view.canMakeWarm = false;
  ApplyLongevityRule(store, slotStart, view);
}

void AddFeudLongevity(SavedGameStore& store, std::size_t slotStart, FeudView& view) {
  const double longevity = NumericValue(Line(store, slotStart, FeudSlot::FeudLongevity)) + kLongevityStep;
  // A longevity of more digits than any number holds is kept as stored: 30
  // more is beyond the figures' 15 significant digits.
  if (std::isfinite(longevity)) SetLine(store, slotStart, FeudSlot::FeudLongevity, NumberText(longevity));
  view.canAddLongevity = false;
  view.warning = false;
}

}  // namespace vm
