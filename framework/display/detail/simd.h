// Internal to the framework: whether the SSE2 paths are compiled in, decided
// once for every room. They are where the compiler targets SSE2, unless the
// build asks for the plain paths alone (FRAMEWORK_PORTABLE, which defines
// FRAMEWORK_PORTABLE_ONLY); every routine keeps a plain path beside its SSE2 one.
#ifndef FRAMEWORK_DISPLAY_DETAIL_SIMD_H
#define FRAMEWORK_DISPLAY_DETAIL_SIMD_H

#if defined(__SSE2__) && !defined(FRAMEWORK_PORTABLE_ONLY)
#define FRAMEWORK_USE_SSE2 1
#include <emmintrin.h>
#else
#define FRAMEWORK_USE_SSE2 0
#endif

#endif
