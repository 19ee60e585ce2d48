// The TrueType font the tests and benchmarks draw with, from Debian's fonts-dejavu-core.
#ifndef TESTS_SUPPORT_FONTS_H
#define TESTS_SUPPORT_FONTS_H

constexpr const char* testFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

#endif
