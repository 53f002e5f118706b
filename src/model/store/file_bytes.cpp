#include "model/store/file_bytes.h"

#include <algorithm>
#include <cstring>

namespace vm {

std::size_t CountLines(std::string_view bytes) {
  if (bytes.empty()) return 0;
  // Every LF ends a line, and so does a CR that no LF follows.
  auto ends = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  const char* const end = bytes.data() + bytes.size();
  for (auto* cr = static_cast<const char*>(std::memchr(bytes.data(), '\r', bytes.size())); cr;
       cr = static_cast<const char*>(std::memchr(cr + 1, '\r', static_cast<std::size_t>(end - cr - 1)))) {
    if (cr + 1 == end || cr[1] != '\n') ++ends;
  }
  // Text after the last line end is one more line.
  const char last = bytes.back();
  return ends + (last != '\n' && last != '\r' ? 1 : 0);
}

}  // namespace vm
