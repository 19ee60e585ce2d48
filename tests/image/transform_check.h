// Shared by the scaled and turned drawing tests: one call drawn over the background and
// held against what the reference model (or a plain drawImage of a prepared copy) makes.
#ifndef TESTS_IMAGE_TRANSFORM_CHECK_H
#define TESTS_IMAGE_TRANSFORM_CHECK_H

#include <gtest/gtest.h>

#include <string>

#include "image_screen.h"

// Paints the background, runs model on a copy of it and draw on the screen, then expects
// the same result and every word the same; what names the case in a failure.
template <typename Model, typename Draw>
void expectSameDrawing(Model model, Draw draw, const std::string& what) {
  static ReferenceScreen expected, actual;
  expected = background();
  const bool expectedResult = model(expected);
  paintBackground();
  const bool result = draw();
  readScreen(actual);
  const PixelSet wrong = wrongWords(expected, actual);
  EXPECT_EQ(result, expectedResult) << what;
  EXPECT_TRUE(wrong.empty()) << what << ": " << wrong.size() << " wrong words, the first at ("
                             << (wrong.empty() ? 0 : wrong.begin()->first) << ", "
                             << (wrong.empty() ? 0 : wrong.begin()->second) << ")";
}

const char* blendName(ImageBlend blend);

#endif
