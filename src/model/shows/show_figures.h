// The show figures of the player's promotion: attendance, the pay-per-view
// buys of a big show, and the viewers or buys of the four weekly shows. A
// figure is read from the last record of the player's promotion and stored
// in every one (see player_records.h); the viewership window alone shows the
// first record's shows.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/common/numbers.h"
#include "model/store/saved_game_store.h"

namespace vm {

enum class Attendance { HouseShow, AShowTv, BShowPercent, BigShow };

// An attendance figure as the player edits it: the stored line, the big
// show's decoded from its stored base; none when no record is the player's.
// An unset B-show percentage ("-") is first set to the game's default of 60 in
// every record of the player's.
std::optional<std::string> ReadAttendance(SavedGameStore& store, Attendance figure);

// The caption of an attendance figure as the player edits it: the figure with
// thousands separators, the B-show percentage as "<n>% of the A-Show Attendance".
std::string AttendanceCaption(Attendance figure, std::string_view edited);

// Stores an accepted figure, as typed (the big show's encoded), in every record
// of the player's; false when none is the player's.
bool StoreAttendance(SavedGameStore& store, Attendance figure, std::string_view typed);

// The average buys of a big show of average prestige; none without a record of the player's.
std::optional<Figure> ReadPpvBuys(const SavedGameStore& store);
// Stores the buys, encoded; false without a record of the player's.
bool StorePpvBuys(SavedGameStore& store, double buys);

// One of the four weekly shows (A Show 1, A Show 2, B Show 1, B Show 2): its
// name, "" where there is none, and its figure, the buys of a weekly
// pay-per-view show or the viewers of a TV show.
struct WeeklyShow {
  std::string name;
  Figure figure;
};

struct Viewership {
  // Only a promotion with national reach has shows to edit.
  bool national = false;
  std::array<WeeklyShow, 4> shows;
};

// The weekly shows of the first record of the player's promotion; none without one.
std::optional<Viewership> ReadViewership(const SavedGameStore& store);

// Show `show`'s figure (0 to 3) in the last record of the player's; none without one.
std::optional<Figure> ReadShowFigure(const SavedGameStore& store, std::size_t show);

// Stores an accepted figure of show `show` in every record of the player's:
// as typed for a weekly pay-per-view show, as encoded viewers otherwise;
// false without a record of the player's.
bool StoreShowFigure(SavedGameStore& store, std::size_t show, std::string_view typed);

}  // namespace vm
