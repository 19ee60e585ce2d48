// Text printing with the built-in glyphs: single glyphs, characters, wrapped strings, and
// scaled, clipped and measured text.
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

// Scaled text: each byte's glyph as scale x scale blocks of the colour (blank pixels left
// alone), cells 8 * scale apart; "\n" starts a new line at x, 8 * scale lower. Clipped to the
// screen at every edge, never wrapped; a scale below 1 draws nothing.

// Draws the text scaled at (x, y); false when no pixel of it landed on the screen.
bool printTextScaled(const char* text, int x, int y, RgbColor color, int scale = 1);
int textWidth(const char* text, int scale = 1);   // 8 * scale * the longest line's bytes
int textHeight(const char* text, int scale = 1);  // 8 * scale * the lines (0 for an empty text)

#endif
