/*
 * Typed-character and numeric-entry reading is tested by writing key states straight into SDL's
 * own array, with no events involved. A key yields its value once per press: its latch is spent
 * when a reader sees it down and armed again when a reader sees it up. Latches outlive a single
 * test, so the fixture clears the keys and calls both readers before and after each of its tests.
 * The first test stays outside the fixture because it needs latches that have never been armed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/framework.h"

namespace {

Uint8* keys() { return SDL_GetKeyState(nullptr); }

TEST(TypedKeysAtStart, AKeyAlreadyDownCountsOnlyAfterItsRelease) {
  // Declared first, so it runs before any latch has been armed.
  keys()[SDLK_m] = 1;
  EXPECT_EQ(readTypedChar(), 0);
  keys()[SDLK_m] = 0;
  // This read while the key is up is what arms the latch; without it the next press would still
  // give 0.
  EXPECT_EQ(readTypedChar(), 0);
  keys()[SDLK_m] = 1;
  EXPECT_EQ(readTypedChar(), 'm');
  keys()[SDLK_m] = 0;
}

class TypedKeys : public testing::Test {
 protected:
  // Every key up, and one call of each reader, so that every latch is armed.
  void SetUp() override { releaseAll(); }
  void TearDown() override { releaseAll(); }
  static void releaseAll() {
    // The array has one byte per key. It must be cleared before the two reads below, since a
    // reader arms a latch only when it finds the key up.
    std::memset(keys(), 0, SDLK_LAST);
    readTypedChar();
    readTypedDigit();
  }
  static void press(SDLKey key) { keys()[key] = 1; }
  static void release(SDLKey key) { keys()[key] = 0; }
  // The character of one key pressed alone, then released.
  static char typeAlone(SDLKey key) {
    press(key);
    const char c = readTypedChar();
    release(key);
    // Reading after the release arms the key again; otherwise typing the same key a second time
    // would return 0.
    readTypedChar();
    return c;
  }
};

TEST_F(TypedKeys, MapsEveryKeyOfTheMainBlockWithAndWithoutShift) {
  // SDL key codes, matched by index with both strings below: 97 gives 'a' or 'A', and 48 gives '0'
  // or ')'.
  const std::vector<int> codes = {97,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107, 108,
                                  109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120,
                                  121, 122, 48,  49,  50,  51,  52,  53,  54,  55,  56,  57,
                                  39,  44,  45,  46,  47,  59,  61,  91,  92,  93,  96};
  const std::string unshifted = "abcdefghijklmnopqrstuvwxyz0123456789',-./;=[\\]`";
  const std::string shifted = "ABCDEFGHIJKLMNOPQRSTUVWXYZ)!@#$%^&*(\"<_>?:+{|}~";
  ASSERT_EQ(codes.size(), unshifted.size());
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const auto key = static_cast<SDLKey>(codes[i]);
    EXPECT_EQ(typeAlone(key), unshifted[i]) << codes[i];
    // Caps lock acts as a full shift here, so it also turns '1' into '!'.
    for (SDLKey shift : {SDLK_LSHIFT, SDLK_RSHIFT, SDLK_CAPSLOCK}) {
      press(shift);
      EXPECT_EQ(typeAlone(key), shifted[i]) << codes[i] << " with " << shift;
      release(shift);
    }
  }
}

TEST_F(TypedKeys, MapsTheKeypadAndSpaceWhateverTheShift) {
  // Matched by index with the string below, which is why 270, 269 and 268 run backwards for '+',
  // '-' and '*'.
  const std::vector<int> codes = {256, 257, 258, 259, 260, 261, 262, 263, 264,
                                  265, 266, 267, 270, 269, 268, 272, 32};
  const std::string typed = "0123456789./+-*= ";
  for (bool shift : {false, true}) {
    keys()[SDLK_LSHIFT] = shift;
    for (std::size_t i = 0; i < codes.size(); ++i)
      EXPECT_EQ(typeAlone(static_cast<SDLKey>(codes[i])), typed[i]) << codes[i];
  }
  // Left shift is still down from the last pass, so these keys are checked in the shifted state.
  for (SDLKey unmapped : {SDLK_RETURN, SDLK_KP_ENTER, SDLK_BACKSPACE, SDLK_TAB, SDLK_ESCAPE,
                          SDLK_UP, SDLK_F1, SDLK_LSHIFT})
    EXPECT_EQ(typeAlone(unmapped), 0) << unmapped;
}

TEST_F(TypedKeys, AHeldKeyTypesOncePerPress) {
  press(SDLK_a);
  EXPECT_EQ(readTypedChar(), 'a');
  for (int i = 0; i < 5; ++i) EXPECT_EQ(readTypedChar(), 0);
  press(SDLK_LSHIFT);
  EXPECT_EQ(readTypedChar(), 0);  // The latch belongs to the key, not the character
  release(SDLK_a);
  EXPECT_EQ(readTypedChar(), 0);
  press(SDLK_a);
  EXPECT_EQ(readTypedChar(), 'A');
}

TEST_F(TypedKeys, TheLatestRowWinsAndTheOthersLoseTheirPress) {
  press(SDLK_a);
  press(SDLK_b);
  EXPECT_EQ(readTypedChar(), 'b');
  // The losing 'a' is still held but gives nothing now: the read that returned 'b' spent its latch
  // too.
  EXPECT_EQ(readTypedChar(), 0);
  releaseAll();
  press(SDLK_z);
  press(SDLK_3);
  press(SDLK_KP1);
  EXPECT_EQ(readTypedChar(), '1');
  releaseAll();
  press(SDLK_KP9);
  press(SDLK_SPACE);
  // The array holds no press order, so priority is fixed by key: space wins although 'q' was
  // pressed last.
  press(SDLK_q);
  EXPECT_EQ(readTypedChar(), ' ');
}

TEST_F(TypedKeys, DigitsPointAndMinusForNumericEntry) {
  struct Case {
    std::vector<SDLKey> down;
    int digit;
  };
  // Results 0 to 9 are digits, 10 is the point, 11 the minus, and -1 means no numeric key was
  // newly pressed.
  const std::vector<Case> cases = {
      {{}, -1},
      {{SDLK_0}, 0},
      {{SDLK_KP7}, 7},
      {{SDLK_9}, 9},
      {{SDLK_KP5, SDLK_7}, 7},           // A main-row digit beats a keypad digit
      {{SDLK_3, SDLK_PERIOD}, 10},       // A point beats a digit
      {{SDLK_KP_PERIOD}, 10},
      {{SDLK_PERIOD, SDLK_KP_MINUS}, 11},  // A minus beats a point
      {{SDLK_MINUS}, 11},
      {{SDLK_a, SDLK_SPACE}, -1},
  };
  for (const Case& c : cases) {
    releaseAll();
    for (SDLKey key : c.down) press(key);
    keys()[SDLK_LSHIFT] = 1;  // Ignored
    EXPECT_EQ(readTypedDigit(), c.digit);
    // The second read shows that the keys which lost to a higher priority were spent as well.
    EXPECT_EQ(readTypedDigit(), -1);
  }
}

TEST_F(TypedKeys, EveryNumericKeyAloneGivesItsValue) {
  struct Case {
    SDLKey key;
    int value;
  };
  const Case cases[] = {
      {SDLK_KP0, 0}, {SDLK_KP1, 1}, {SDLK_KP2, 2}, {SDLK_KP3, 3}, {SDLK_KP4, 4},
      {SDLK_KP5, 5}, {SDLK_KP6, 6}, {SDLK_KP7, 7}, {SDLK_KP8, 8}, {SDLK_KP9, 9},
      {SDLK_0, 0},   {SDLK_1, 1},   {SDLK_2, 2},   {SDLK_3, 3},   {SDLK_4, 4},
      {SDLK_5, 5},   {SDLK_6, 6},   {SDLK_7, 7},   {SDLK_8, 8},   {SDLK_9, 9},
      {SDLK_PERIOD, 10}, {SDLK_KP_PERIOD, 10}, {SDLK_MINUS, 11}, {SDLK_KP_MINUS, 11},
  };
  for (const Case& c : cases) {
    releaseAll();
    press(c.key);
    EXPECT_EQ(readTypedDigit(), c.value) << c.key;
  }
}

TEST_F(TypedKeys, BothReadersShareTheLatchOfAKey) {
  press(SDLK_LSHIFT);
  press(SDLK_8);
  EXPECT_EQ(readTypedChar(), '*');
  // The 8 is still down, but reading it as '*' already used its press, so the digit reader finds
  // nothing. The second half checks the opposite order.
  EXPECT_EQ(readTypedDigit(), -1);
  releaseAll();
  press(SDLK_8);
  EXPECT_EQ(readTypedDigit(), 8);
  EXPECT_EQ(readTypedChar(), 0);
}

}  // namespace
