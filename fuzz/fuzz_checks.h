// What the fuzz entry functions share: a check that stops the run with a
// message, so that libFuzzer and the corpus replay both report it.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace vmfuzz {

inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

}  // namespace vmfuzz
