/*
 * Reads and writes text kept inside save lines: what each kind of name line holds for nobody, the
 * based-in tag inside a Codeline, and the in-game date. Each function works from the constant
 * tables kEmptyPlaces and kBasedInTags or from maindata lines.
 */
#include "model/store/save_layout.h"

#include "model/store/saved_game_store.h"
#include <algorithm>

namespace vm {

std::string_view EmptyPlaceText(NameLine line) {
  for (const EmptyPlace& place : kEmptyPlaces) {
    if (place.line == line) return place.text;
  }
  return {};
}

// A name equal to its kind's empty text is never a reference: a Valet holding "no" gives false
// even for a wrestler called "no".
bool RefersTo(NameLine line, std::string_view text, std::string_view name) {
  return text == name && !name.empty() && name != EmptyPlaceText(line);
}

bool IsEmptyPlaceText(std::string_view text) {
  return std::any_of(kEmptyPlaces.begin(), kEmptyPlaces.end(),
                     [text](const EmptyPlace& place) { return place.text == text; });
}

std::optional<std::size_t> ReadBasedIn(std::string_view codeline) {
  for (std::size_t i = 0; i < kBasedInTags.size(); ++i) {
    if (codeline.find(kBasedInTags[i].tag) != std::string_view::npos) return i;
  }
  return std::nullopt;
}

// at() throws std::out_of_range for a bad index. Example: "x<BASE=UK>" with index 0 loses
// "<BASE=UK>" and becomes "x<BASE=USA>".
std::string WriteBasedIn(std::string_view codeline, std::size_t tagIndex) {
  const std::string_view chosen = kBasedInTags.at(tagIndex).tag;
  if (codeline.find(chosen) != std::string_view::npos) return std::string(codeline);
  std::string out(codeline);
  for (const BasedInTag& t : kBasedInTags) {
    // Searching again from the same position after erasing also removes repeated copies of a tag.
    for (std::size_t at = out.find(t.tag); at != std::string::npos; at = out.find(t.tag, at)) {
      out.erase(at, t.tag.size());
    }
  }
  out.append(chosen);
  return out;
}

// "11", "12" and "13" fall through to "th ".
std::string DaySuffix(std::string_view day) {
  if (day == "1" || day == "21" || day == "31") return "st ";
  if (day == "2" || day == "22") return "nd ";
  if (day == "3" || day == "23") return "rd ";
  return "th ";
}

std::string InGameDateText(const SavedGameStore& store) {
  const StoreList& main = store[L::MainData];
  const std::string& day = main.read(MainDataLine::DayOfMonth);
  return main.read(MainDataLine::DateWord) + " " + day + DaySuffix(day) +
         main.read(MainDataLine::CurrentMonth) + " " + main.read(MainDataLine::CurrentYear);
}

}  // namespace vm
