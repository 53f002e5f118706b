#include "model/store/file_bytes.h"

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define VM_COUNT_WITH_SIMD 1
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

#if VM_COUNT_WITH_SIMD
// The same count, 32 bytes at a time, for processors without AVX-512.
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
  return ends + CountEnds(bytes, i);
}
#endif

}  // namespace

std::vector<LineCountMethod> AvailableLineCountMethods() {
  std::vector<LineCountMethod> methods = {LineCountMethod::Plain};
#if VM_COUNT_WITH_SIMD
  if (__builtin_cpu_supports("avx2")) methods.push_back(LineCountMethod::Avx2);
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
    case LineCountMethod::Avx2: ends = CountEndsAvx2(bytes); break;
#endif
    default: ends = CountEnds(bytes, 0); break;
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
