#include "framework/text/text_input.h"

#include <cmath>
#include <cstring>

#include "framework/display/display.h"
#include "framework/display/input.h"
#include "framework/text/text.h"
#include "framework/text/detail/text_prefix.h"
#include "framework/text/typed_keys.h"

using namespace framework::detail;

namespace {

// Shared by all inputs: the press that ends one input must be released
// before Return can end the next one.
bool returnLatch = false;
bool backspaceLatch = false;

constexpr int numberCapacity = 255;  // Characters of a number, before its terminating zero
constexpr Uint32 passDelayMs = 5;    // Sleep between passes, as waitForKeyPress sleeps

struct Cell {
  int x, y;
};

// The position after the prompt, decoded from printText's cursor code.
Cell drawPrompt(const char* prompt, int x, int y, RgbColor foreground, bool withBackground,
                RgbColor background) {
  const int code = printText(prompt, x, y, foreground, withBackground, background, 0);
  if (screenHeight <= 0) return {code, 0};
  return {code / screenHeight, code % screenHeight};
}

void quitCheck() {
  if (quitRequested()) endProgram();
}

// True once Return or keypad Enter goes down while armed; arms while both are up.
bool returnPressed() {
  const bool down = keyState[SDLK_RETURN] != 0 || keyState[SDLK_KP_ENTER] != 0;
  if (down && returnLatch) {
    returnLatch = false;
    return true;
  }
  if (!down) returnLatch = true;
  return false;
}

// The Return test, last in every pass; a pass that does not end the input sleeps
// before the next one. SDL_Delay leaves the key state and the event queue as they are.
bool passEnds() {
  if (returnPressed()) return true;
  SDL_Delay(passDelayMs);
  return false;
}

// True when an armed Backspace press may remove a character; arms while it is up.
bool backspacePressed(int position) {
  if (keyState[SDLK_BACKSPACE] == 0) {
    backspaceLatch = true;
    return false;
  }
  if (!backspaceLatch || position <= 0) return false;
  backspaceLatch = false;
  return true;
}

}  // namespace

// Before openScreen there is no window to type into: each input returns at once, empty.
char inputCharacter(const char* prompt, int x, int y, RgbColor foreground, bool withBackground,
                    RgbColor background) {
  if (screenSurface == nullptr) return 0;
  const Cell echo = drawPrompt(prompt, x, y, foreground, withBackground, background);
  char result = 0;
  bool done = false;
  while (!done) {
    quitCheck();
    const char typed = readTypedChar();
    if (typed != 0) result = typed;
    printChar(static_cast<unsigned char>(result), echo.x, echo.y, foreground, true, background);
    presentScreen();
    done = passEnds();
  }
  return result;
}

// A length below 1 leaves the buffer untouched and returns at once.
void inputText(char* buffer, int length, const char* prompt, int x, int y, RgbColor foreground,
               bool withBackground, RgbColor background) {
  if (length < 1) return;
  if (screenSurface == nullptr) {
    std::memset(buffer, 0, static_cast<std::size_t>(length));
    return;
  }
  const Cell echo = drawPrompt(prompt, x, y, foreground, withBackground, background);
  presentScreen();
  int position = 0;
  int longest = 0;
  std::memset(buffer, 0, static_cast<std::size_t>(length));
  bool done = false;
  while (!done) {
    quitCheck();
    const char typed = readTypedChar();
    if (typed != 0) {
      // A full buffer keeps overwriting its last byte.
      buffer[position] = typed;
      if (position < length - 1) {
        ++position;
      } else {
        longest = length;
      }
      if (position > longest) longest = position;
    }
    if (backspacePressed(position)) {
      // With a full buffer the first Backspace clears the last byte in place.
      if (position < length - 1 || buffer[position] == 0) --position;
      buffer[position] = 0;
    }
    printTextPrefix(buffer, length, echo.x, echo.y, foreground, true, background, longest);
    presentScreen();
    done = passEnds();
  }
}

double inputNumber(const char* prompt, int x, int y, RgbColor foreground, bool withBackground,
                   RgbColor background) {
  if (screenSurface == nullptr) return 0.0;
  const Cell echo = drawPrompt(prompt, x, y, foreground, withBackground, background);
  presentScreen();
  char number[numberCapacity + 1] = {};
  int position = 0;
  int longest = 0;
  double value = 0.0;
  double place = 1.0;  // 1.0 in the integer part, else the next fractional digit's place value
  int sign = 1;
  bool done = false;
  while (!done) {
    quitCheck();
    // Past 255 characters further digits and points are ignored, so the text
    // stays terminated and the value keeps agreeing with it.
    const int digit = readTypedDigit();
    bool stored = false;
    if (digit >= 0 && digit <= 9 && position < numberCapacity) {
      number[position++] = static_cast<char>('0' + digit);
      if (place == 1.0) {
        value = value * 10.0 + sign * digit;
      } else if (place > 0.0 && place < 1.0) {
        value = value + sign * place * digit;
        place = place / 10.0;
      }
      stored = true;
    } else if (digit == 10 && place == 1.0 && position < numberCapacity) {
      number[position++] = '.';
      place = 0.1;
      stored = true;
    } else if (digit == 11 && position == 0) {
      number[0] = '-';
      position = 1;
      sign = -1;
      stored = true;
    }
    if (stored && position > longest) longest = position;

    if (backspacePressed(position)) {
      const char removed = number[--position];
      if (removed == '.') {
        place = 1.0;
      } else if (removed == '-') {
        sign = 1;
      } else {
        const int k = removed - '0';
        if (place == 1.0) {
          value = (value - sign * k) / 10.0;
          if (value < 2.0) value = std::trunc(value);
        } else if (place > 0.0 && place < 1.0) {
          place = place * 10.0;
          value = value - sign * place * k;
        }
      }
      number[position] = 0;
    }
    printText(number, echo.x, echo.y, foreground, true, background, longest);
    presentScreen();
    done = passEnds();
  }
  return value;
}
