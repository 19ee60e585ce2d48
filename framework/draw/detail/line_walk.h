// Internal to the drawing room: the stored part of drawLine's walk, shared by
// drawLine and drawLineClipped. The walk plots a pixel, adds add to num and,
// once num >= den, takes away den and steps the minor coordinate; each step
// then moves one along the major axis. These routines write exactly the words
// of that walk, a row (or column) of it at a time where that pays.
#ifndef FRAMEWORK_DRAW_DETAIL_LINE_WALK_H
#define FRAMEWORK_DRAW_DETAIL_LINE_WALK_H

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "framework/display/detail/pen.h"
#include "framework/display/detail/surface.h"

namespace framework::detail {

// Where a walk starts and how it moves through the surface.
struct LineWalk {
  Uint32* pixel;                // The first word to write
  std::int64_t pixels;          // Words to write, at least 1
  std::int64_t num, den, add;   // The walk's state at pixel: 0 <= num < den, or all 0
  std::ptrdiff_t mainStep;      // One step along the major axis, in words
  std::ptrdiff_t errorStep;     // One step along the minor axis, in words
  bool xMajor;                  // The major axis is x (mainStep is +1 or -1)
};

namespace line_walk {

using Int = std::int64_t;

// Four words stored with one unaligned write.
inline void storeFour(Uint32* at, const Uint32 (&four)[4]) { std::memcpy(at, four, sizeof four); }

// Stores value into the words from `low` to `low + length - 1`, any length >= 0.
inline void storeRow(Uint32* low, Int length, Uint32 value) {
  for (Int i = 0; i < length; ++i) low[i] = value;
}

// A row of the walk, x major and at least four words a row: each row holds
// whole or whole + 1 words, whole = den / add, and the row's length follows
// from the same error arithmetic: after a row num lies in 0 to add - 1, and
// the next row is one word longer exactly when num < den % add.
inline void walkRows(const LineWalk& walk, Uint32 value) {
  const Int whole = walk.den / walk.add;
  const Int rem = walk.den % walk.add;
  const Uint32 four[4] = {value, value, value, value};
  const bool right = walk.mainStep > 0;
  Uint32* pixel = walk.pixel;
  Int left = walk.pixels;
  // The first row: the words before num reaches den.
  Int length = (walk.den - walk.num + walk.add - 1) / walk.add;
  Int num = walk.num + length * walk.add - walk.den;
  if (length >= left) {
    storeRow(right ? pixel : pixel - (left - 1), left, value);
    return;
  }
  storeRow(right ? pixel : pixel - (length - 1), length, value);
  pixel += (right ? length : -length) + walk.errorStep;
  left -= length;
  for (;;) {
    const Int e = num - rem;
    const bool longer = e < 0;
    length = whole + longer;
    num = longer ? e + walk.add : e;
    if (length >= left) break;
    Uint32* low = right ? pixel : pixel - (length - 1);
    // The first word, then the last `whole` words in fixed groups of four
    // (overlapping at the start): the same stores for either length, so no
    // branch depends on it.
    *low = value;
    Uint32* block = low + length - whole;
    for (Int i = 0; i < whole - 4; i += 4) storeFour(block + i, four);
    storeFour(block + whole - 4, four);
    pixel += (right ? length : -length) + walk.errorStep;
    left -= length;
  }
  storeRow(right ? pixel : pixel - (left - 1), left, value);
}

// One pixel's step of the walk, the error kept as num - den in [-den, 0):
// both of its next values are one addition away from it.
inline void stepPixel(Uint32*& pixel, Int& error, Int add, Int back, std::ptrdiff_t mainStep,
                      std::ptrdiff_t diagonalStep) {
  const Int stay = error + add;
  const Int stepped = error + back;
  const bool step = stay >= 0;
  error = step ? stepped : stay;
  pixel += step ? diagonalStep : mainStep;
}

// Pixel by pixel (den > 0), by two walkers side by side: one from the start, one from
// the middle of the walk (its state worked out directly). Each step's error
// waits on the one before it; two independent chains let the steps overlap.
inline void walkPixels(const LineWalk& walk, Uint32 value) {
  const Int add = walk.add;
  const Int back = walk.add - walk.den;
  const std::ptrdiff_t mainStep = walk.mainStep;
  const std::ptrdiff_t diagonalStep = walk.mainStep + walk.errorStep;
  const Int half = walk.pixels / 2;
  if (half == 0) {
    *walk.pixel = value;
    return;
  }
  // Below 2^62: half is below the screen's size and add at most 2^32.
  const Int walked = walk.num + half * add;
  Uint32* first = walk.pixel;
  Uint32* second = walk.pixel + half * mainStep + (walked / walk.den) * walk.errorStep;
  Int firstError = walk.num - walk.den;
  Int secondError = walked % walk.den - walk.den;
  for (Int i = 1; i < half; ++i) {
    *first = value;
    *second = value;
    stepPixel(first, firstError, add, back, mainStep, diagonalStep);
    stepPixel(second, secondError, add, back, mainStep, diagonalStep);
  }
  *first = value;
  *second = value;
  if (walk.pixels % 2 != 0) {
    stepPixel(second, secondError, add, back, mainStep, diagonalStep);
    *second = value;
  }
}

}  // namespace line_walk

// Calls put(word) for each word of the walk in turn, a pixel at a time.
template <typename Put>
void walkEachWord(const LineWalk& walk, Put put) {
  Uint32* pixel = walk.pixel;
  std::int64_t num = walk.num;
  for (std::int64_t i = 0;; ++i) {
    put(pixel);
    if (i + 1 == walk.pixels) return;
    num += walk.add;
    if (walk.den > 0 && num >= walk.den) {
      num -= walk.den;
      pixel += walk.errorStep;
    }
    pixel += walk.mainStep;
  }
}

// Writes the walk's words.
inline void walkLine(const LineWalk& walk, Uint32 value) {
  if (walk.xMajor && walk.add == 0) {
    // One row (or the single pixel of den = 0).
    line_walk::storeRow(walk.mainStep > 0 ? walk.pixel : walk.pixel - (walk.pixels - 1),
                        walk.pixels, value);
  } else if (walk.xMajor && walk.add * 4 <= walk.den) {
    line_walk::walkRows(walk, value);
  } else {
    line_walk::walkPixels(walk, value);
  }
}

// The pen over the walk's words: stored as walkLine stores them, or blended one by one.
inline void walkLine(const LineWalk& walk, const Pen& pen) {
  if (pen.opaque()) return walkLine(walk, pen.value);
  walkEachWord(walk, [&pen](Uint32* word) { blendWords(pen, word, 1); });
}

// drawLine's walk of a line whose ends both lie on the screen, where
// plotting through setPixel wraps nothing: so the walk moves through the
// surface instead, writing exactly the words setPixel would. Inline, so that
// a caller keeps the walk in registers.
inline LineWalk wholeLineWalk(int x1, int y1, int x2, int y2) {
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const std::ptrdiff_t stepX = x2 >= x1 ? 1 : -1;
  const std::ptrdiff_t stepY = screenRowWords() * (y2 >= y1 ? 1 : -1);
  const bool xMajor = dx >= dy;  // Ties go to x
  const int den = xMajor ? dx : dy;
  LineWalk walk;
  walk.pixel = &screenWord(x1, y1);
  walk.pixels = den + 1;
  walk.num = den / 2;
  walk.den = den;
  walk.add = xMajor ? dy : dx;
  walk.mainStep = xMajor ? stepX : stepY;
  walk.errorStep = xMajor ? stepY : stepX;
  walk.xMajor = xMajor;
  return walk;
}

// drawLineClipped's walk, cut to its on-screen steps; false when none is on
// the screen. The screen must be ready.
bool clippedLineWalk(int x1, int y1, int x2, int y2, LineWalk* walk);

}  // namespace framework::detail

#endif
