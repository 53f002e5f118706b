#include "model/store/file_bytes.h"

#include <algorithm>
#include <cstring>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define VM_COUNT_WITH_SIMD 1
#endif

namespace vm {

namespace {

// Line ends, counted with the library's own searches: every LF, and every CR
// that no LF follows.
std::size_t CountEndsPlain(std::string_view bytes) {
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  std::size_t ends = static_cast<std::size_t>(std::count(begin, end, '\n'));
  for (const char* cr = begin; cr != end; ++cr) {
    cr = static_cast<const char*>(std::memchr(cr, '\r', static_cast<std::size_t>(end - cr)));
    if (cr == nullptr) break;
    if (cr + 1 == end || cr[1] != '\n') ++ends;
  }
  return ends;
}

#if VM_COUNT_WITH_SIMD
// The same count, 64 bytes at a time into bit masks, where the processor has
// them: the count then keeps up with the memory it reads.
__attribute__((target("avx512f,avx512bw,popcnt"))) std::size_t CountEndsAvx512(
    std::string_view bytes) {
  const char* b = bytes.data();
  const std::size_t n = bytes.size();
  const __m512i lf = _mm512_set1_epi8('\n');
  const __m512i cr = _mm512_set1_epi8('\r');
  std::size_t ends = 0;
  std::size_t i = 0;
  // Each block also looks at the byte after it, so it must exist.
  for (; i + 65 <= n; i += 64) {
    const __m512i here = _mm512_loadu_si512(b + i);
    const __m512i next = _mm512_loadu_si512(b + i + 1);
    const __mmask64 lineFeeds = _mm512_cmpeq_epi8_mask(here, lf);
    const __mmask64 loneCrs =
        _mm512_cmpeq_epi8_mask(here, cr) & ~_mm512_cmpeq_epi8_mask(next, lf);
    ends += static_cast<std::size_t>(__builtin_popcountll(lineFeeds | loneCrs));
  }
  return ends + CountEndsPlain(bytes.substr(i));
}
#endif

}  // namespace

std::vector<LineCountMethod> AvailableLineCountMethods() {
  std::vector<LineCountMethod> methods = {LineCountMethod::Plain};
#if VM_COUNT_WITH_SIMD
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")) {
    methods.push_back(LineCountMethod::Avx512);
  }
#endif
  return methods;
}

std::size_t CountLines(std::string_view bytes, LineCountMethod method) {
  if (bytes.empty()) return 0;
  std::size_t ends = 0;
  switch (method) {
#if VM_COUNT_WITH_SIMD
    case LineCountMethod::Avx512: ends = CountEndsAvx512(bytes); break;
#endif
    default: ends = CountEndsPlain(bytes); break;
  }
  // Text after the last line end is one more line.
  const char last = bytes.back();
  return ends + (last != '\n' && last != '\r' ? 1 : 0);
}

std::size_t CountLines(std::string_view bytes) {
  // The fastest this processor has: the last of those available.
  static const LineCountMethod best = AvailableLineCountMethods().back();
  return CountLines(bytes, best);
}

}  // namespace vm
