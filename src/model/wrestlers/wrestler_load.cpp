#include "model/wrestlers/wrestler_load.h"

#include <cfenv>
#include <cmath>

#include "model/common/numbers.h"
#include "model/store/saved_game_store.h"

namespace vm {

int RoundHalfEven(double value) {
  const int previous = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(value);
  std::fesetround(previous);
  return static_cast<int>(rounded);
}

int ClampStoredFigure(StoreList& list, std::size_t index, int low, int high) {
  // Written as "not at least" so that no reading of the text can slip past both bounds.
  if (!(NumericValue(list.read(index)) >= low)) list.set(index, NumberText(low));
  if (NumericValue(list.read(index)) > high) list.set(index, NumberText(high));
  return RoundHalfEven(NumericValue(list.read(index)));
}

}  // namespace vm
