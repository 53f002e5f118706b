// Showing a stored figure on a scroll bar: a figure outside the bar's range is
// corrected in the store to the nearer bound as it is shown.
#pragma once

#include <cstddef>

namespace vm {

class StoreList;

// The nearest whole number, a half going to the even neighbour (12.5 gives 12,
// 13.5 gives 14), as scroll bars take their values.
int RoundHalfEven(double value);

// Sets item `index` of the list to the text of `low` when its number lies below
// it, then to the text of `high` when its number lies above it; a text without
// a number counts as 0. An item within the bounds keeps its text ("07" stays
// "07"). Gives the value the scroll bar shows: the item's rounded number.
int ClampStoredFigure(StoreList& list, std::size_t index, int low, int high);

}  // namespace vm
