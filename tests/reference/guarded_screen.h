// A screen inside a buffer with guard words on every side, swapped in for the
// video surface, and a reference canvas of the same size beside it: the tests
// and the fuzz targets draw on the one and plot the reference into the other,
// then compare every pixel and every guard word. No test framework here.
#ifndef TESTS_REFERENCE_GUARDED_SCREEN_H
#define TESTS_REFERENCE_GUARDED_SCREEN_H

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "draw_reference.h"
#include "framework/color/color.h"

class GuardedScreen {
 public:
  GuardedScreen() : canvas_(1, 1) {}
  // Opened at once on width x height pixels of background (see open).
  GuardedScreen(int width, int height, std::uint32_t background);
  ~GuardedScreen();
  GuardedScreen(const GuardedScreen&) = delete;
  GuardedScreen& operator=(const GuardedScreen&) = delete;

  // Becomes the screen, width x height pixels (at least 1 x 1), every pixel
  // holding background, and the canvas the same; aborts when SDL cannot make it.
  void open(int width, int height, std::uint32_t background);
  void close();  // The screen globals go back to what they were before open
  void clear(std::uint32_t word);  // Every pixel of the screen and the canvas holds word

  ReferenceCanvas& canvas() { return canvas_; }
  // The screen's pixel word for a colour, worked out without SDL: the
  // surface is 8-8-8 with red in bits 16-23 and no alpha.
  static std::uint32_t word(RgbColor color);

  bool guardsStand() const;       // Every word outside the screen holds the guard value
  bool matchesCanvas() const;     // Every pixel equals the canvas's word
  // Every pixel equals the canvas's word or ink (for a routine without a
  // reference that may draw some of its pixels).
  bool matchesCanvasOrInk(std::uint32_t ink) const;
  void copyToCanvas();            // The canvas takes the screen's pixels
  void copyFromCanvas();          // The screen takes the canvas's pixels
  std::uint32_t pixel(int x, int y) const { return screenRowWords(y)[x]; }  // (x, y) on the screen

 private:
  const std::uint32_t* screenRowWords(int y) const;
  std::uint32_t* screenRowWords(int y);

  int width_ = 0, height_ = 0, stride_ = 0;
  std::vector<std::uint32_t> words_;
  SDL_Surface* surface_ = nullptr;
  SDL_Surface* previousSurface_ = nullptr;
  int previousWidth_ = 0, previousHeight_ = 0;
  ReferenceCanvas canvas_;
};

#endif
