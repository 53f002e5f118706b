#include "store/file_bytes.h"

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define VM_COUNT_WITH_AVX2 1
#endif

namespace vm {

namespace {

// Whether byte i ends a line: a LF, or a CR that no LF follows.
bool EndsLine(std::string_view bytes, std::size_t i) {
  const char c = bytes[i];
  return c == '\n' || (c == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'));
}

// Line ends among bytes [from, size).
std::size_t CountEnds(std::string_view bytes, std::size_t from) {
  std::size_t ends = 0;
  for (std::size_t i = from; i < bytes.size(); ++i) ends += EndsLine(bytes, i);
  return ends;
}

#if VM_COUNT_WITH_AVX2
// The same count, 32 bytes at a time. A large save's wrestler file is counted
// on every load, so this is worth having on the processors that can.
__attribute__((target("avx2"))) std::size_t CountEndsAvx2(std::string_view bytes) {
  const char* b = bytes.data();
  const std::size_t n = bytes.size();
  const __m256i lf = _mm256_set1_epi8('\n');
  const __m256i cr = _mm256_set1_epi8('\r');
  std::size_t ends = 0;
  std::size_t i = 0;
  // Each block also looks at the byte after it, so it must exist.
  while (i + 33 <= n) {
    __m256i counts = _mm256_setzero_si256();  // per byte lane; at most 255 blocks
    for (int k = 0; k < 255 && i + 33 <= n; ++k, i += 32) {
      const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
      const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i + 1));
      const __m256i loneCr =
          _mm256_andnot_si256(_mm256_cmpeq_epi8(next, lf), _mm256_cmpeq_epi8(here, cr));
      counts = _mm256_sub_epi8(counts, _mm256_or_si256(_mm256_cmpeq_epi8(here, lf), loneCr));
    }
    const __m256i sums = _mm256_sad_epu8(counts, _mm256_setzero_si256());
    ends += static_cast<std::size_t>(_mm256_extract_epi64(sums, 0) + _mm256_extract_epi64(sums, 1) +
                                     _mm256_extract_epi64(sums, 2) + _mm256_extract_epi64(sums, 3));
  }
  return ends + CountEnds(bytes, i);
}
#endif

}  // namespace

std::size_t CountLines(std::string_view bytes) {
  if (bytes.empty()) return 0;
#if VM_COUNT_WITH_AVX2
  static const bool avx2 = __builtin_cpu_supports("avx2");
  const std::size_t ends = avx2 ? CountEndsAvx2(bytes) : CountEnds(bytes, 0);
#else
  const std::size_t ends = CountEnds(bytes, 0);
#endif
  // Text after the last line end is one more line.
  const char last = bytes.back();
  return ends + (last != '\n' && last != '\r' ? 1 : 0);
}

}  // namespace vm
