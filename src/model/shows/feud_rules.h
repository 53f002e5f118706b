// The feuds of a save: which slots hold a current feud, how the feud editor
// shows a chosen feud, and its three actions, Increase, Make Warm and Add
// Longevity. The actions change the store only; "maindata.bv1" is written when
// the player leaves the editor.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/store/saved_game_store.h"

namespace vm {

// True when slot k (0 to 9) holds a current feud: its type is "Singles" or
// "Tag Team", exactly.
bool IsCurrentFeud(const SavedGameStore& store, std::size_t k);

// A current feud as the editor lists it: the line at which its slot begins
// and its title, "A vs B" for singles, "A/B vs C/D" for a tag team.
struct CurrentFeud {
  std::size_t slotStart;
  std::string title;
};

// The current feuds in slot order.
std::vector<CurrentFeud> CurrentFeuds(const SavedGameStore& store);

// The heat bar's picture: a cold feud, a warm one, or a hot one at a heat of
// exactly "100".
enum class FeudBar { Cold, Warm, Hot };

// What the editor shows for the chosen feud. The actions change it as they
// change the store, so it can differ from what choosing the feud anew shows:
// a feud made warm shows the warm bar until it is chosen again.
struct FeudView {
  FeudBar bar = FeudBar::Cold;
  bool canIncrease = false;
  bool canMakeWarm = false;
  bool canAddLongevity = false;
  // "This feud won't remain warm for much longer"
  bool warning = false;
};

// The view of the feud whose slot begins at line `slotStart`, as choosing it shows it.
FeudView ViewFeud(const SavedGameStore& store, std::size_t slotStart);

// The heat's share of the bar's frame (heat / 100); a heat that is no number counts as 0.
double FeudHeatShare(const SavedGameStore& store, std::size_t slotStart);

// Increase: heat + 5; a heat that reaches 100 is set to "100" and the feud
// becomes hot, whatever the heat's size. No figure is ever written as "inf".
void IncreaseFeudHeat(SavedGameStore& store, std::size_t slotStart, FeudView& view);
// Make Warm: a cold feud's state becomes "Hot" (warm, until its heat reaches 100).
void MakeFeudWarm(SavedGameStore& store, std::size_t slotStart, FeudView& view);
// Add Longevity: longevity + 30, and the warning goes. A longevity of more
// digits than any number holds is kept as it stands.
void AddFeudLongevity(SavedGameStore& store, std::size_t slotStart, FeudView& view);

}  // namespace vm
