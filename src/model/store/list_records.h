// Walking and writing the lists of the store record by record: a save's
// files hold fixed-length records, and a file the game cut short may end
// inside one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/store/saved_game_store.h"

namespace vm {

// Writes an item only where the list has one, so that a file the game cut
// short keeps the length it was loaded with.
inline void SetExistingItem(StoreList& list, std::size_t index, std::string_view value) {
  if (index < list.length()) list.set(index, std::string(value));
}

// Calls fn(start) for every record of the list, that is every multiple of the
// record length at which the list has a line.
template <typename Fn>
void ForEachRecord(const StoreList& list, std::size_t recordLines, Fn fn) {
  for (std::size_t start = 0; start < list.length(); start += recordLines) fn(start);
}

}  // namespace vm
