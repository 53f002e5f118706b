// A file's bytes as read, and the lines in them.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vm {

// The bytes of a whole file, read in one go and not changed afterwards.
struct FileBytes {
  std::unique_ptr<char[]> data;
  std::size_t size = 0;

  std::string_view view() const { return {data.get(), size}; }
};

// Calls fn(line) for every line of the bytes, in order. Lines end at CR LF,
// LF or a lone CR; a final line terminator ends the last line rather than
// starting an empty one. Where the processor allows, line ends are looked for
// sixteen bytes at a time: a large save has a third of a million lines.
template <typename Fn>
void ForEachLine(std::string_view bytes, Fn&& fn) {
  const char* b = bytes.data();
  const std::size_t n = bytes.size();
  std::size_t start = 0;  // where the next line begins
  // The byte at `at` is a CR or LF at or after `start`: a line ends there.
  auto lineEnd = [&](std::size_t at) {
    fn(bytes.substr(start, at - start));
    start = at + 1;
    if (b[at] == '\r' && start < n && b[start] == '\n') ++start;  // CR LF ends one line
  };
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (; i + 16 <= n; i += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    auto ends = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf))));
    for (; ends != 0; ends &= ends - 1) {
      const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(ends));
      if (at >= start) lineEnd(at);  // else the LF of a CR LF already taken
    }
  }
#endif
  for (; i < n; ++i) {
    if ((b[i] == '\r' || b[i] == '\n') && i >= start) lineEnd(i);
  }
  if (start < n) fn(bytes.substr(start));
}

// The number of lines ForEachLine finds, counted without taking them apart,
// by the fastest method this processor has.
std::size_t CountLines(std::string_view bytes);

// The ways of counting, each giving the same count; the wider ones only on a
// processor that has their instructions.
enum class LineCountMethod { Plain, Avx2, Avx512 };
// Those this processor has, slowest first.
std::vector<LineCountMethod> AvailableLineCountMethods();
std::size_t CountLines(std::string_view bytes, LineCountMethod method);

}  // namespace vm
