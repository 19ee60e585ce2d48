// Plain reference of glyph and text drawing: every glyph pixel plotted one by
// one as setPixel would plot it, the cursor moved cell by cell. Shared by the
// fuzz targets; no test framework here.
#ifndef TESTS_REFERENCE_TEXT_REFERENCE_H
#define TESTS_REFERENCE_TEXT_REFERENCE_H

#include <cstdint>

#include "draw_reference.h"

// The glyph's ink in foreground, and its blank pixels in background when asked.
void referenceGlyph(ReferenceCanvas& canvas, unsigned char code, int x, int y,
                    std::uint32_t foreground, bool withBackground, std::uint32_t background);
// The text's glyphs, then blank cells up to minLength; returns the text cursor code.
int referenceText(ReferenceCanvas& canvas, const char* text, int x, int y,
                  std::uint32_t foreground, bool withBackground, std::uint32_t background,
                  int minLength);

// Scaled text: every ink pixel of every glyph as a scale x scale block, the blocks' pixels
// that lie on the canvas plotted in ink, "\n" back to x a line lower; true when any was.
bool referenceTextScaled(ReferenceCanvas& canvas, const char* text, int x, int y,
                         std::uint32_t ink, int scale);

// The decimal text of value, one cell to the right when signCell holds and
// the value has no minus sign, as referenceText draws it.
int referenceInt(ReferenceCanvas& canvas, std::int32_t value, int x, int y,
                 std::uint32_t foreground, bool withBackground, std::uint32_t background,
                 bool signCell, int minLength);
// The same for an unsigned value, which never has a sign.
int referenceUnsigned(ReferenceCanvas& canvas, std::uint32_t value, int x, int y,
                      std::uint32_t foreground, bool withBackground, std::uint32_t background,
                      bool signCell, int minLength);
// The same for a real with 1 to 15 decimals, or in the "%.16g" form for any
// other count and for a fixed form too long for the printers' 255 characters.
int referenceReal(ReferenceCanvas& canvas, double value, int decimals, int x, int y,
                  std::uint32_t foreground, bool withBackground, std::uint32_t background,
                  bool signCell, int minLength);

#endif
