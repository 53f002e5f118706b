// A file's bytes as read, and the lines in them.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace vm {

// The bytes of a whole file, read in one go and not changed afterwards.
struct FileBytes {
  std::unique_ptr<char[]> data;
  std::size_t size = 0;

  std::string_view view() const { return {data.get(), size}; }
};

// Calls fn(line) for every line of the bytes, in order. Lines end at CR LF,
// LF or a lone CR; a final line terminator ends the last line rather than
// starting an empty one.
template <typename Fn>
void ForEachLine(std::string_view bytes, Fn&& fn) {
  std::size_t start = 0;  // where the line being read begins
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    fn(bytes.substr(start, i - start));
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;  // CR LF ends one line
    start = i + 1;
  }
  if (start < bytes.size()) fn(bytes.substr(start));
}

// The number of lines ForEachLine finds, counted without taking them apart.
std::size_t CountLines(std::string_view bytes);

}  // namespace vm
