// A file's bytes as read, and the lines in them.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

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

// The number of lines ForEachLine finds, counted without taking them apart,
// by the fastest method this processor has. Every load counts the wrestler
// and win/loss files: with 64 bytes at a time (AVX-512) LOAD THIS SAVE took
// 167 ms at 50,000 wrestlers against 191 ms with std::count and memchr, and
// 51 against 56 ms at 10,000 (fresh processes, medians of 11).
std::size_t CountLines(std::string_view bytes);

// The ways of counting, each giving the same count: the library's own
// searches, and 64 bytes at a time on a processor with AVX-512.
enum class LineCountMethod { Plain, Avx512 };
// Those this processor has, slowest first.
std::vector<LineCountMethod> AvailableLineCountMethods();
std::size_t CountLines(std::string_view bytes, LineCountMethod method);

}  // namespace vm
