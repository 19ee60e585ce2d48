// Runs a check once on every SIMD path this build and processor can take (the path named
// in any failure), then puts the path that was in use back.
#ifndef TESTS_SUPPORT_EVERY_SIMD_PATH_H
#define TESTS_SUPPORT_EVERY_SIMD_PATH_H

#include <gtest/gtest.h>

#include <string>

#include "framework/display/detail/simd_paths.h"

template <typename Check>
void onEverySimdPath(Check check) {
  using framework::detail::SimdPath;
  const SimdPath before = framework::detail::simdPath();
  for (SimdPath path : framework::detail::allSimdPaths) {
    if (!framework::detail::setSimdPath(path)) continue;
    SCOPED_TRACE("SIMD path " + std::to_string(static_cast<int>(path)));
    check();
  }
  ASSERT_TRUE(framework::detail::setSimdPath(before));
}

#endif
