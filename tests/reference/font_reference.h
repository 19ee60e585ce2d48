// Plain references of TrueType text: SDL_ttf's own blended surface of a text put on a
// canvas pixel by pixel with the alpha-blend formula, and UTF-8 repaired by re-encoding.
// Shared by the tests and the fuzz targets; no test framework here.
#ifndef TESTS_REFERENCE_FONT_REFERENCE_H
#define TESTS_REFERENCE_FONT_REFERENCE_H

#include <SDL_ttf.h>

#include <cstdint>
#include <string>

#include "draw_reference.h"

// The text as SDL_ttf renders it blended in color's low bytes, each pixel of alpha a put
// over the canvas as (s * a + d * (255 - a) + 127) / 255 per channel where it lies on the
// canvas; true when a pixel of nonzero alpha landed there.
bool referenceFontText(ReferenceCanvas& canvas, TTF_Font* face, const std::string& utf8, int x,
                       int y, std::uint32_t colorWord);

// The text with each maximal subpart of an ill-formed sequence, each character beyond U+FFFF
// and U+FFFE replaced by U+FFFD. Sequences are judged by decoding and re-encoding them.
std::string referenceRepairedUtf8(const std::string& text);

#endif
