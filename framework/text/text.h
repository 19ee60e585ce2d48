// Text printing with the built-in glyphs: single glyphs, characters and wrapped strings.
#ifndef FRAMEWORK_TEXT_TEXT_H
#define FRAMEWORK_TEXT_TEXT_H

#include "framework/color/color.h"

// Draws glyph code with its top-left pixel at (x, y); the background only when asked.
void drawGlyph(unsigned char code, int x, int y, RgbColor foreground, bool withBackground = false,
               RgbColor background = RgbColor());
// Draws one glyph like drawGlyph and returns 1.
int printChar(unsigned char code, int x, int y, RgbColor foreground, bool withBackground = false,
              RgbColor background = RgbColor());
// Draws text cell by cell with wrapping, padded to minLength cells; returns the text cursor
// code (x * screenHeight + y) of the position after the last cell.
int printText(const char* text, int x, int y, RgbColor foreground, bool withBackground = false,
              RgbColor background = RgbColor(), int minLength = 0);

#endif
