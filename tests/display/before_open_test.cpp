// Every routine called before openScreen, in a program that never opens it:
// each one does nothing or returns its failure value (false, 0, black), none
// crashes, and the input routines return at once. Fonts, measures and the
// fallback pattern work without a screen; audio fails until openAudio. An alarm ends the test if
// one of them hangs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "../support/fonts.h"
#include "demo/fps_counter.h"
#include "demo/tunnel.h"
#include "framework/framework.h"

namespace {

// Three different non-zero channels, so ink cannot be mistaken for the black that getPixel returns
// without a screen. Packed it is 200 * 65536 + 100 * 256 + 50 = 0xC86432, the number the canvas
// rows look for.
const RgbColor ink(200, 100, 50);

bool black(RgbColor color) { return color.r == 0 && color.g == 0 && color.b == 0; }

// A file counts as existing when it can be opened for reading. fclose must not be given a null
// pointer, hence the test before it.
bool fileExists(const std::string& name) {
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (file != nullptr) std::fclose(file);
  return file != nullptr;
}

double fixedClock() { return 5000.0; }

// One row of the table. The name is only printed on failure; the check is a std::function so that
// lambdas with and without captures fit in the same array.
struct Case {
  const char* routine;
  std::function<bool()> behaves;  // Runs the routine; true when its result is the expected one
};

// Builds a table of lambdas, then runs them in order in one process. Global settings outlive a
// row, so the rows that change the draw alpha or the draw target put it back before they return; a
// new row must do the same, or the rows after it run under other conditions.
TEST(BeforeOpenScreen, EveryRoutineDoesNothingOrFails) {
  // The 20 seconds are for the whole table. When they run out, SIGALRM ends the process by its
  // default action, so a routine that waits for input shows up as a killed test and not as an
  // endless one.
  alarm(20);
  std::int32_t buffer[16] = {};
  std::uint32_t unsignedBuffer[16] = {};
  // saveScreenshot must fail and also leave no file, so a file already lying under this name makes
  // its row fail.
  const std::string screenshot = testing::TempDir() + "before_open.bmp";
  const Case cases[] = {
      // Display
      {"lockScreen", [] { lockScreen(); return true; }},
      {"unlockScreen", [] { unlockScreen(); return true; }},
      {"presentScreen", [] { presentScreen(); return true; }},
      {"clearScreen", [] { clearScreen(ink); return true; }},
      {"screenPixelValue", [] { return screenPixelValue(ink) == 0; }},
      {"setPixel then getPixel", [] { setPixel(3, 4, ink); return black(getPixel(3, 4)); }},
      {"getPixel far off", [] { return black(getPixel(-7, 1 << 30)); }},
      {"blitBuffer", [&] { blitBuffer(buffer); return true; }},
      {"blitBuffer unsigned", [&] { blitBuffer(unsignedBuffer); return true; }},
      {"insideScreen", [] { return !insideScreen(0, 0); }},
      {"saveScreenshot",
       [&] { return !saveScreenshot(screenshot.c_str()) && !fileExists(screenshot); }},
      // Events, keys and time that need no event
      {"quitRequested", [] { return !quitRequested(); }},
      {"waitForKeyPress", [] { waitForKeyPress(); return true; }},
      {"readKeyState", [] { readKeyState(); return true; }},
      {"readMouse", [] { int x = 0, y = 0; readMouse(&x, &y); return true; }},
      {"readMouseButtons",
       [] {
         int x = 0, y = 0;
         // Both start as true, so the row passes only if readMouseButtons writes false to them
         // instead of leaving them alone.
         bool left = true, right = true;
         readMouseButtons(&x, &y, &left, &right);
         return !left && !right;
       }},
      {"ticksNow", [] { return ticksNow() >= 0.0; }},
      // The frame loop and the scaled screen
      {"toggleFullscreen", [] { return !toggleFullscreen(); }},
      {"updateInput", [] { updateInput(); return true; }},
      {"keyDown", [] { return !keyDown(SDLK_a); }},
      {"keyPressed", [] { return !keyPressed(SDLK_a); }},
      {"keyReleased", [] { return !keyReleased(SDLK_a); }},
      {"keyPresses", [] { return keyPresses(SDLK_a) == 0; }},
      {"mouseButtonDown", [] { return !mouseButtonDown(SDL_BUTTON_LEFT); }},
      {"mouseButtonPressed", [] { return !mouseButtonPressed(SDL_BUTTON_LEFT); }},
      {"mouseButtonReleased", [] { return !mouseButtonReleased(SDL_BUTTON_LEFT); }},
      {"mouseButtonPresses", [] { return mouseButtonPresses(SDL_BUTTON_LEFT) == 0; }},
      {"mouseWheelSteps", [] { return mouseWheelSteps() == 0; }},
      {"mouseX and mouseY", [] { return mouseX() == 0 && mouseY() == 0; }},
      {"closeRequested", [] { return !closeRequested(); }},
      {"waitForFrame", [] { waitForFrame(1000); waitForFrame(1000); return true; }},
      {"frameSeconds", [] { return frameSeconds() >= 0.0; }},
      {"secondsNow", [] { return secondsNow() >= 0.0; }},
      {"typedText", [] { return typedText()[0] == '\0'; }},
      {"inputEvents", [] { return inputEvents().empty(); }},
      {"showCursor", [] { showCursor(false); showCursor(true); return true; }},
      {"gamepadCount", [] { return gamepadCount() == 0; }},
      {"gamepadButtonDown", [] { return !gamepadButtonDown(0, 0); }},
      {"gamepadButtonPressed", [] { return !gamepadButtonPressed(0, 0); }},
      {"gamepadButtonReleased", [] { return !gamepadButtonReleased(0, 0); }},
      {"gamepadAxis", [] { return gamepadAxis(0, 0) == 0.0; }},
      {"gamepadHat", [] { return gamepadHat(0) == 0; }},
      // Drawing
      {"drawHorizontalLine", [] { return !drawHorizontalLine(0, 0, 5, ink); }},
      {"drawVerticalLine", [] { return !drawVerticalLine(0, 0, 5, ink); }},
      {"drawLine", [] { return !drawLine(0, 0, 0, 0, ink); }},
      {"fillRect", [] { return !fillRect(0, 0, 0, 0, ink); }},
      {"drawCircle", [] { return !drawCircle(0, 0, 0, ink); }},
      {"drawDisk", [] { return !drawDisk(0, 0, 0, ink); }},
      {"drawDisk huge", [] { return !drawDisk(0, 0, 1 << 30, ink); }},
      {"regionCode", [] { return regionCode(0, 0) != 0; }},
      {"clipLine",
       [] {
         // The outputs start at 7, a value the row rejects: on failure clipLine has to set all
         // four to 0. The line from (-5, -5) to (5, 5) crosses the origin, yet finds no screen
         // there.
         int x1 = 7, y1 = 7, x2 = 7, y2 = 7;
         return !clipLine(-5, -5, 5, 5, &x1, &y1, &x2, &y2) && x1 == 0 && y1 == 0 && x2 == 0 &&
                y2 == 0;
       }},
      // Shapes
      {"fillTriangle", [] { return !fillTriangle(0, 0, 9, 0, 0, 9, ink); }},
      {"drawTriangle", [] { return !drawTriangle(0, 0, 9, 0, 0, 9, ink); }},
      {"fillPolygon",
       [] {
         const int xs[] = {0, 9, 9, 0}, ys[] = {0, 0, 9, 9};
         return !fillPolygon(xs, ys, 4, ink);
       }},
      {"drawPolygon",
       [] {
         const int xs[] = {0, 9, 9, 0}, ys[] = {0, 0, 9, 9};
         return !drawPolygon(xs, ys, 4, ink);
       }},
      {"drawEllipse", [] { return !drawEllipse(5, 5, 4, 3, ink); }},
      {"fillEllipse", [] { return !fillEllipse(5, 5, 4, 3, ink); }},
      {"floodFill", [] { return floodFill(0, 0, ink) == 0; }},
      {"drawLineClipped", [] { return !drawLineClipped(-5, -5, 5, 5, ink); }},
      {"fillRectClipped", [] { return !fillRectClipped(-5, -5, 5, 5, ink); }},
      {"drawCircleClipped", [] { return !drawCircleClipped(0, 0, 5, ink); }},
      {"setPixelBlended", [] { setPixelBlended(0, 0, ink, 128); return black(getPixel(0, 0)); }},
      {"drawRect", [] { return !drawRect(0, 0, 9, 9, ink); }},
      {"drawThickLine", [] { return !drawThickLine(0, 0, 9, 9, 5, ink); }},
      {"fillRoundedRect", [] { return !fillRoundedRect(0, 0, 9, 9, 3, ink); }},
      {"drawRoundedRect", [] { return !drawRoundedRect(0, 0, 9, 9, 3, ink); }},
      {"drawEllipseRing", [] { return !drawEllipseRing(5, 5, 4, 3, 2, ink); }},
      // The draw alpha is a setting: it holds without a screen, and nothing draws under it.
      {"setDrawAlpha and drawAlpha",
       [] {
         setDrawAlpha(100);
         // Worked out before the alpha is reset: 100 must be read back while both drawing calls
         // fail.
         const bool kept = drawAlpha() == 100 && !drawThickLine(0, 0, 9, 9, 5, ink) && !fillRect(0, 0, 1, 1, ink);
         // Reset whatever kept says, because later rows draw under this setting; the canvas row
         // that compares a pixel with ink needs full alpha.
         setDrawAlpha(255);
         return kept && drawAlpha() == 255;
       }},
      // Text
      {"drawGlyph", [] { drawGlyph('A', 0, 0, ink, true, ink); return true; }},
      {"printChar", [] { return printChar('A', 0, 0, ink, true, ink) == 1; }},
      {"printText", [] { return printText("text", 0, 0, ink, true, ink, 0) == 0; }},
      {"printText padded", [] { return printText("", 0, 0, ink, true, ink, 1 << 30) == 0; }},
      {"printInt", [] { return printInt(-42, 0, 0, ink, true, ink, true, 8) == 0; }},
      {"printUnsigned", [] { return printUnsigned(42, 0, 0, ink, false, ink, true, 8) == 0; }},
      {"printReal", [] { return printReal(3.25, 2, 0, 0, ink, true, ink, false, 8) == 0; }},
      {"printTextScaled", [] { return !printTextScaled("text", 0, 0, ink, 3); }},
      // Measuring needs no screen.
      {"textWidth", [] { return textWidth("ab\nc", 2) == 32; }},
      {"textHeight", [] { return textHeight("ab\nc", 2) == 32; }},
      // Fonts load and measure without a screen; nothing draws.
      {"loadFont and fontError",
       [] { return loadFont("no such font.ttf", 12).empty() && fontError()[0] != '\0'; }},
      {"drawFontText", [] { return !drawFontText(loadFont(testFontFile, 12), "text", 0, 0, ink); }},
      {"fontTextSize",
       [] {
         int width = 0, height = 0;
         // The temporary font lives until the end of the whole return expression, so it is still
         // there while its text is measured. The && has the sizes read only after the call has
         // filled them in.
         return fontTextSize(loadFont(testFontFile, 12), "text", &width, &height) && width > 0 && height > 0;
       }},
      {"fontLineHeight", [] { return fontLineHeight(loadFont(testFontFile, 12)) > 0; }},
      {"font.empty", [] { return Font().empty() && !loadFont(testFontFile, 12).empty(); }},
      {"readTypedChar", [] { return readTypedChar() == 0; }},
      {"readTypedDigit", [] { return readTypedDigit() == -1; }},
      {"inputCharacter", [] { return inputCharacter("?", 0, 0, ink, true, ink) == 0; }},
      {"inputText",
       [] {
         // Filled to the last element and without a terminator, so the zeros checked afterwards
         // must have been written by inputText: the first makes the text empty, the last shows
         // that it writes as far as the end of the array.
         char text[4] = {'a', 'b', 'c', 'd'};
         inputText(text, 4, "?", 0, 0, ink, true, ink);
         return text[0] == 0 && text[3] == 0;
       }},
      {"inputNumber", [] { return inputNumber("?", 0, 0, ink, true, ink) == 0.0; }},
      // Image loading needs no screen: the pattern is painted, a missing file fails.
      {"loadBitmapPixels",
       [] {
         // Starts as zeros. A missing file returns 0 and still paints the fallback pattern, whose
         // element 9 is 255 in a 16 by 1 area, so an untouched area would fail the row.
         std::int32_t area[16] = {};
         return loadBitmapPixels("no such file.bmp", area, 16, 1) == 0 && area[9] == 255;
       }},
      {"loadBitmapColors",
       [] {
         // Default colours are black. The pattern for colour records is not that of packed pixels:
         // element 9 is (255, 0, 255) here, while the packed 255 above stands for (0, 0, 255).
         RgbColor area[16];
         return loadBitmapColors("no such file.bmp", area, 16, 1) == 0 &&
                area[9] == RgbColor(255, 0, 255);
       }},
      // Images load without a screen; drawing them draws nothing.
      {"imageSize",
       [] {
         // Unlike clipLine, imageSize leaves the width alone on failure, so it must still be the 7
         // it started with, and imageError must have a message.
         int width = 7, height = 7;
         return !imageSize("no such file.png", &width, &height) && width == 7 &&
                imageError()[0] != '\0';
       }},
      {"loadImagePixels",
       [] {
         std::int32_t area[16] = {};
         return loadImagePixels("no such file.png", area, 16, 1) == 0 && area[9] == 255;
       }},
      {"loadImageColors",
       [] {
         RgbColor area[16];
         return loadImageColors("no such file.png", area, 16, 1) == 0 &&
                area[9] == RgbColor(255, 0, 255);
       }},
      {"drawImage", [&] { return !drawImage(buffer, 4, 4, 0, 0); }},
      {"drawImageKeyed", [&] { return !drawImageKeyed(buffer, 4, 4, 0, 0, ink); }},
      {"drawImageBlended", [&] { return !drawImageBlended(buffer, 4, 4, 0, 0); }},
      {"drawImagePart",
       [&] { return !drawImagePart(buffer, 4, 4, 0, 0, 4, 4, 0, 0, ImageBlend::alpha, ink); }},
      {"paintFallbackPixels",
       [] {
         std::int32_t area[16] = {};
         paintFallbackPixels(area, 16, 1);
         return area[9] == 255;
       }},
      {"paintFallbackColors",
       [] {
         RgbColor area[16];
         paintFallbackColors(area, 16, 1);
         return area[9] == RgbColor(255, 0, 255);
       }},
      // Audio is its own: every routine fails or does nothing before openAudio.
      {"loadSound and audioError", [] { return loadSound("no such sound.wav") == 0 && audioError()[0] != '\0'; }},
      {"makeSound",
       [] {
         const std::int16_t samples[2] = {100, -100};
         return makeSound(samples, 2, 1, 44100) == 0;
       }},
      {"makeTone", [] { return makeTone(Waveform::sine, 440, 440, 0.1, 1) == 0; }},
      {"playSound", [] { return playSound(1) == -1 && !soundPlaying(0); }},
      {"soundPlaying", [] { return !soundPlaying(0); }},
      {"freeSound, stopSound and stopAllSounds", [] { freeSound(1); stopSound(0); stopAllSounds(); return true; }},
      {"playMusic", [] { return !playMusic("no such music.ogg") && !musicPlaying(); }},
      {"musicPlaying", [] { return !musicPlaying(); }},
      {"stopMusic, pauseMusic, resumeMusic and setMusicVolume",
       [] {
         // The row looks at no result of these four calls; it shows that they return and that no
         // music is reported as playing afterwards.
         stopMusic();
         pauseMusic();
         resumeMusic();
         setMusicVolume(0.5);
         return !musicPlaying();
       }},
      {"closeAudio", [] { closeAudio(); closeAudio(); return !musicPlaying(); }},
      {"saveImagePixels",
       [&] {
         const std::string name = testing::TempDir() + "before_open_image.png";
         // Saving needs no screen, so this row expects success. The result is kept before the file
         // is removed, so that the next run cannot pass on an old file.
         const bool saved = saveImagePixels(buffer, 4, 4, name.c_str()) && fileExists(name);
         std::remove(name.c_str());
         return saved;
       }},
      {"saveImage",
       [] {
         const std::string name = testing::TempDir() + "before_open_image.bmp";
         const bool saved = saveImage(Image{1, 2, {-1, 255}}, name.c_str()) && fileExists(name);
         // The removal has to come before the next check: saving an empty image under the same
         // name must fail without creating a file, and the first file would be taken for one.
         std::remove(name.c_str());
         return saved && !saveImage(Image{}, name.c_str()) && !fileExists(name);
       }},
      {"loadImage", [] { return loadImage("no such file.png").empty() && imageError()[0] != '\0'; }},
      {"drawImage of an Image and its kin",
       [] {
         const Image image{2, 2, {-1, -1, -1, -1}};
         // The && chain stops at the first call that reports success, so a failing row names the
         // group and not the overload at fault.
         return !drawImage(image, 0, 0) && !drawImageKeyed(image, 0, 0, ink) && !drawImageBlended(image, 0, 0) &&
                !drawImagePart(image, 0, 0, 2, 2, 0, 0, ImageBlend::alpha);
       }},
      {"drawImageScaled", [&] { return !drawImageScaled(buffer, 4, 4, 0, 0, 8, 8); }},
      {"drawImageScaled of an Image", [] { return !drawImageScaled(Image{1, 1, {-1}}, 0, 0, 8, 8); }},
      {"drawImageRotated", [&] { return !drawImageRotated(buffer, 4, 4, 2, 2, 0.5, 2); }},
      {"drawImageRotated of an Image", [] { return !drawImageRotated(Image{1, 1, {-1}}, 2, 2, 0.5, 2); }},
      // Canvases need no screen: everything draws on them, they draw on each other, not on the screen.
      {"Canvas, setDrawTarget and drawTarget",
       [] {
         Canvas canvas(6, 4);
         setDrawTarget(&canvas);
         const bool drew = drawTarget() == &canvas && fillRect(0, 0, 5, 3, ink) && drawThickLine(0, 0, 5, 3, 3, ink);
         // The target is a pointer to the local canvas, so it must be cleared before the canvas
         // goes out of scope.
         setDrawTarget(nullptr);
         std::int32_t pixels[24] = {};
         // Index 23 is the last of the 6 * 4 pixels, the corner (5, 3) where rectangle and line
         // both end. The mask drops the top byte, which holds the alpha.
         return drew && drawTarget() == nullptr && canvasToImage(canvas, pixels) &&
                (pixels[23] & 0xFFFFFF) == rgbToInt(ink);
       }},
      {"fillCanvas and canvasToImage",
       [] {
         Canvas canvas(2, 3);
         fillCanvas(canvas, ink, 128);
         std::int32_t pixels[6] = {};
         // The alpha 128 sits in the top byte above ink's 0xC86432, together 0x80C86432. The
         // comparison is unsigned because 128 << 24 is beyond the range of a signed 32-bit int.
         return canvasToImage(canvas, pixels) && static_cast<std::uint32_t>(pixels[5]) == (128u << 24 | 0xC86432u);
       }},
      {"canvasFromImage and drawCanvas",
       [&] {
         const Canvas source = canvasFromImage(buffer, 4, 4);
         Canvas target(4, 4);
         setDrawTarget(&target);
         const bool onCanvas = drawCanvas(source, 0, 0) && drawCanvasPart(source, 1, 1, 2, 2, 0, 0);
         // Clearing the target here matters twice: the last two drawing calls must aim at the
         // screen and fail, and the local canvas must not be pointed to after the row ends.
         setDrawTarget(nullptr);
         return !source.empty() && onCanvas && !drawCanvas(source, 0, 0) && !drawCanvasPart(source, 0, 0, 2, 2, 0, 0);
       }},
      {"saveCanvas and loadCanvas",
       [] {
         const std::string name = testing::TempDir() + "before_open_canvas.png";
         Canvas canvas(3, 2);
         fillCanvas(canvas, ink, 255);
         const bool saved = saveCanvas(canvas, name.c_str());
         // Loading has to happen before the file is removed. Only the size, 3 by 2, is compared,
         // not the colours.
         const Canvas loaded = loadCanvas(name.c_str());
         std::remove(name.c_str());
         return saved && loaded.width() == 3 && loaded.height() == 2 && loadCanvas("no such file.png").empty();
       }},
      // Projection: no point is visible on a screen of no pixels.
      {"Camera::project",
       [] {
         const Camera camera;
         int x = 0, y = 0;
         return !camera.project(Vector3D(0, 0, 5), x, y);
       }},
      // The demo's helpers that touch the screen
      {"fpsDrawingStep", [] { fpsDrawingStep(fixedClock); fpsDrawingStep(fixedClock); return true; }},
      {"composeFrame", [] { composeFrame(); return true; }},
  };
  // EXPECT_TRUE does not stop the loop, so one run lists the name of each routine that misbehaves.
  for (const Case& c : cases) EXPECT_TRUE(c.behaves()) << c.routine;
  // No row may have opened the screen on the quiet, since the rows after it would then have tested
  // something else.
  EXPECT_EQ(screenSurface, nullptr);
  // Cancels the pending alarm, so that it cannot go off in whatever runs later in this process.
  alarm(0);
}

// endProgram ends the process, so EXPECT_EXIT runs it in a child process and checks the status
// there, while the test program goes on. GoogleTest runs suites whose names end in DeathTest ahead
// of the others, so by default this comes before the table.
TEST(BeforeOpenScreenDeathTest, EndProgramStillEndsWithStatusOne) {
  EXPECT_EXIT(endProgram(), testing::ExitedWithCode(1), "");
}

}  // namespace
