// Blocking input driven through the key-state array, one scripted key state
// per presented frame: SDL_UpdateRect (which presentScreen calls once per pass)
// is replaced at link time by a hook that moves the script on, and SDL_Delay
// by one that counts the sleeps instead of sleeping.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "../support/pixels.h"

namespace {

struct Step {
  std::vector<SDLKey> down;
  int passes;
};

std::vector<Step> script;
std::size_t stepIndex = 0;
int passesInStep = 0;
int idlePasses = 0;

void applyStep(const Step& step) {
  Uint8* keys = SDL_GetKeyState(nullptr);
  std::memset(keys, 0, SDLK_LAST);
  for (SDLKey key : step.down) keys[key] = 1;
}

void advanceScript() {
  if (stepIndex >= script.size()) {
    // The script is over and the routine still runs: fail instead of hanging.
    if (++idlePasses > 100000) {
      std::fprintf(stderr, "input routine did not return after its script\n");
      std::abort();
    }
    return;
  }
  if (++passesInStep >= script[stepIndex].passes) {
    passesInStep = 0;
    ++stepIndex;
    applyStep(stepIndex < script.size() ? script[stepIndex] : Step{{}, 1});
  }
}

}  // namespace

int presents = 0;
int sleeps = 0;

extern "C" void __wrap_SDL_UpdateRect(SDL_Surface*, Sint32, Sint32, Uint32, Uint32) {
  ++presents;
  advanceScript();
}

extern "C" void __wrap_SDL_Delay(Uint32) { ++sleeps; }

namespace {

const RgbColor ink(255, 255, 255);
const RgbColor paper(0, 0, 1);

SDLKey keyFor(char c) {
  switch (c) {
    case '\n': return SDLK_RETURN;
    case '\b': return SDLK_BACKSPACE;
    case '-': return SDLK_MINUS;
    case '.': return SDLK_PERIOD;
    default: return static_cast<SDLKey>(c);  // Letters and digits are their own key symbols
  }
}

// Each character is a key pressed for three frames and released for three,
// as a fast typist would; '\n' is Return and '\b' Backspace.
void typeKeys(const std::string& keys) {
  script.clear();
  script.push_back({{}, 3});
  for (char c : keys) {
    script.push_back({{keyFor(c)}, 3});
    script.push_back({{}, 3});
  }
  stepIndex = 0;
  passesInStep = 0;
  idlePasses = 0;
  applyStep(script[0]);
}

class Input : public testing::Test {
 protected:
  void SetUp() override { clearToBlack(); }
};

// Every pixel word of the screen, so that ink and background cells tell apart.
std::vector<std::uint32_t> screenWords() {
  std::vector<std::uint32_t> words;
  for (int y = 0; y < screenHeight; ++y)
    for (int x = 0; x < screenWidth; ++x) words.push_back(rawPixel(x, y));
  return words;
}

// True when the screen shows just the prompt and, after it, the echo padded to minLength.
// The screen is read before the expected picture is drawn over it.
bool showsPromptAndEcho(const char* prompt, const char* echo, int minLength) {
  const std::vector<std::uint32_t> shown = screenWords();
  clearToBlack();
  const int code = printText(prompt, 16, 24, ink, false, paper, 0);
  printText(echo, code / 400, code % 400, ink, true, paper, minLength);
  return shown == screenWords();
}

double enterNumber(const std::string& keys) {
  typeKeys(keys);
  return inputNumber("Number: ", 16, 24, ink, false, paper);
}

TEST_F(Input, NumberEntryBuildsTheValueDigitByDigit) {
  struct Case {
    const char* keys;
    double value;
    const char* shown;
  };
  const Case cases[] = {
      {"123\n", 123.0, "123"},
      {"105\n", 105.0, "105"},
      {"0.09\n", 0.1 / 10.0 * 9, "0.09"},  // Zeros in both parts
      {"-42\n", -42.0, "-42"},
      {"3.14\n", 3.0 + 0.1 * 1 + 0.1 / 10.0 * 4, "3.14"},
      {".5\n", 0.5, ".5"},
      {"-.5\n", -0.5, "-.5"},
      {"1.2.3\n", 1.0 + 0.1 * 2 + 0.1 / 10.0 * 3, "1.23"},  // A second point is ignored
      {"1-2\n", 12.0, "12"},                               // So is a minus after the start
      {"\n", 0.0, ""},
      {"-\n", 0.0, "-"},
  };
  for (const Case& c : cases) {
    clearToBlack();
    EXPECT_EQ(enterNumber(c.keys), c.value) << c.keys;
    EXPECT_TRUE(showsPromptAndEcho("Number: ", c.shown, static_cast<int>(strlen(c.shown))))
        << c.keys;
  }
}

TEST_F(Input, AnEmptyPromptEchoesAtThePositionItself) {
  typeKeys("7\n");
  EXPECT_EQ(inputNumber("", 16, 24, ink, false, paper), 7.0);
  EXPECT_TRUE(showsPromptAndEcho("", "7", 1));
  char text[8] = {};
  typeKeys("ab\n");
  inputText(text, 8, "", 16, 24, ink, false, paper);
  EXPECT_STREQ(text, "ab");
  EXPECT_TRUE(showsPromptAndEcho("", "ab", 2));
}

TEST_F(Input, BackspaceUndoesTheNumberCharacterByCharacter) {
  struct Case {
    const char* keys;
    double value;
    const char* shown;
    int longest;
  };
  const Case cases[] = {
      {"12.5\b\n", 12.0, "12.", 4},
      {"12.5\b\b\n", 12.0, "12", 4},
      {"12.5\b\b\b\n", 1.0, "1", 4},
      {"12.5\b\b7\n", 127.0, "127", 4},  // Back in the integer part
      {"12.5\b3\n", 12.0 + 0.1 * 3, "12.3", 4},
      {"-25\b\n", -2.0, "-2", 3},
      {"-\b\n", 0.0, "", 1},            // The minus cell is repainted in the background
      {"-\b5\n", 5.0, "5", 1},          // And the sign is positive again
      {"\b\b7\n", 7.0, "7", 1},         // Nothing to remove at the start
      {"98765\b\b\b\b\b\b\n", 0.0, "", 5},
  };
  for (const Case& c : cases) {
    clearToBlack();
    EXPECT_EQ(enterNumber(c.keys), c.value) << c.keys;
    EXPECT_TRUE(showsPromptAndEcho("Number: ", c.shown, c.longest)) << c.keys;
  }
}

TEST_F(Input, NumberEntryStopsAtTwoHundredFiftyFiveCharacters) {
  const double full = enterNumber(std::string(255, '7') + "\n");
  EXPECT_EQ(enterNumber(std::string(255, '7') + "7.7\n"), full);
  const double shorter = enterNumber(std::string(254, '7') + "\n");
  EXPECT_EQ(enterNumber("-" + std::string(254, '7') + "77\n"), -shorter);  // The minus counts
}

TEST_F(Input, TextEntryFillsTheBufferAndOverwritesItsLastByte) {
  char buffer[6] = "ZZZZZ";
  typeKeys("abcde\n");
  inputText(buffer, 4, "Name: ", 16, 24, ink, false, paper);
  EXPECT_EQ(std::string(buffer, 5), std::string("abceZ", 5));  // No terminating zero
  EXPECT_TRUE(showsPromptAndEcho("Name: ", "abce", 4));

  typeKeys("abcde\b\n");
  inputText(buffer, 4, "Name: ", 16, 24, ink, false, paper);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_TRUE(showsPromptAndEcho("Name: ", "abc", 4));  // The last cell is blank again
  typeKeys("abcde\b\b\n");
  inputText(buffer, 4, "Name: ", 16, 24, ink, false, paper);
  EXPECT_STREQ(buffer, "ab");
  EXPECT_TRUE(showsPromptAndEcho("Name: ", "ab", 4));
}

TEST_F(Input, TextEntryTakesLettersDigitsAndBackspace) {
  char buffer[32];
  typeKeys("hex\bllo 42\n");
  inputText(buffer, 32, "Name: ", 16, 24, ink, false, paper);
  EXPECT_STREQ(buffer, "hello 42");
}

TEST_F(Input, TextEntryWithoutRoomReturnsAtOnce) {
  char buffer[2] = {'q', 'r'};
  typeKeys("ab\n");
  inputText(buffer, 0, "Name: ", 16, 24, ink, false, paper);
  inputText(buffer, -5, "Name: ", 16, 24, ink, false, paper);
  EXPECT_EQ(buffer[0], 'q');
  EXPECT_EQ(buffer[1], 'r');
  EXPECT_TRUE(litPixels().empty());
}

TEST_F(Input, CharacterEntryReturnsTheLastCharacterTyped) {
  typeKeys("xy\n");
  EXPECT_EQ(inputCharacter("Key: ", 16, 24, ink, false, paper), 'y');
  EXPECT_TRUE(showsPromptAndEcho("Key: ", "y", 1));
  clearToBlack();
  typeKeys("\n");
  EXPECT_EQ(inputCharacter("Key: ", 16, 24, ink, false, paper), 0);
  EXPECT_TRUE(showsPromptAndEcho("Key: ", "", 1));  // A blank echo cell
}

TEST_F(Input, ReturnHeldIntoTheNextInputDoesNotEndIt) {
  script = {{{}, 3}, {{SDLK_1}, 3}, {{}, 3}, {{SDLK_RETURN}, 60}, {{}, 3},
            {{SDLK_2}, 3}, {{}, 3}, {{SDLK_KP_ENTER}, 3}, {{}, 3}};
  stepIndex = 0;
  passesInStep = 0;
  idlePasses = 0;
  applyStep(script[0]);
  EXPECT_EQ(inputNumber("A: ", 0, 0, ink, false, paper), 1.0);
  EXPECT_EQ(inputNumber("B: ", 0, 8, ink, false, paper), 2.0);
}

TEST_F(Input, EveryPassButTheLastSleeps) {
  char buffer[8];
  struct Case {
    const char* name;
    void (*run)(char*);
    int presentsBeforeTheLoop;  // The prompt's own presentScreen
  };
  const Case cases[] = {
      {"inputCharacter", [](char*) { inputCharacter("C: ", 0, 0, ink, false, paper); }, 0},
      {"inputText", [](char* b) { inputText(b, 8, "T: ", 0, 0, ink, false, paper); }, 1},
      {"inputNumber", [](char*) { inputNumber("N: ", 0, 0, ink, false, paper); }, 1},
  };
  for (const Case& c : cases) {
    typeKeys("12\n");
    presents = 0;
    sleeps = 0;
    c.run(buffer);
    const int passes = presents - c.presentsBeforeTheLoop;
    EXPECT_GT(passes, 10) << c.name;
    EXPECT_EQ(sleeps, passes - 1) << c.name;
  }
}

void pushQuit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

void holdEscapeWithAnEvent() {
  SDL_GetKeyState(nullptr)[SDLK_ESCAPE] = 1;
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  SDL_PushEvent(&event);
}

TEST(InputDeathTest, AQuitRequestEndsEveryInputWithStatusOne) {
  char buffer[8];
  for (auto request : {pushQuit, holdEscapeWithAnEvent}) {
    EXPECT_EXIT((typeKeys("12"), request(), inputNumber("N: ", 0, 0, ink, false, paper)),
                testing::ExitedWithCode(1), "");
    EXPECT_EXIT((typeKeys("ab"), request(), inputText(buffer, 8, "T: ", 0, 0, ink, false, paper)),
                testing::ExitedWithCode(1), "");
    EXPECT_EXIT((typeKeys("c"), request(), inputCharacter("C: ", 0, 0, ink, false, paper)),
                testing::ExitedWithCode(1), "");
  }
}

}  // namespace
