#include "model/store/file_bytes.h"

#include <algorithm>
#include <cstring>

namespace vm {

std::size_t CountLines(std::string_view bytes) {
  if (bytes.empty()) return 0;
  // Every LF ends a line, and so does every CR that no LF follows.
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  std::size_t ends = static_cast<std::size_t>(std::count(begin, end, '\n'));
  for (const char* cr = begin; cr != end; ++cr) {
    cr = static_cast<const char*>(std::memchr(cr, '\r', static_cast<std::size_t>(end - cr)));
    if (cr == nullptr) break;
    if (cr + 1 == end || cr[1] != '\n') ++ends;
  }
  // Text after the last line end is one more line.
  const char last = bytes.back();
  return ends + (last != '\n' && last != '\r' ? 1 : 0);
}

}  // namespace vm
