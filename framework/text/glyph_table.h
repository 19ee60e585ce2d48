// The built-in 8x8 font: 256 glyphs in code page 437 order, one byte (0 or 1) per pixel.
#ifndef FRAMEWORK_TEXT_GLYPH_TABLE_H
#define FRAMEWORK_TEXT_GLYPH_TABLE_H

// glyphTable[code][row][column]; row 0 is the top, column 0 the left.
extern const unsigned char glyphTable[256][8][8];

#endif
