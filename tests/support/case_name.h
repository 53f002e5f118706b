// Parametrised cases are named after their `what` field, so that the test list
// and the test output read as behaviours. Each case struct also has a
// PrintTo beside it that prints `what`, which GoogleTest uses for the
// parameter's value (without it, the value prints as a dump of its bytes).
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace vmtest {

// The name generator for INSTANTIATE_TEST_SUITE_P: the case's `what`.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.what);
  }
};

}  // namespace vmtest
