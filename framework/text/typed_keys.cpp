#include "framework/text/typed_keys.h"

#include "framework/display/display.h"
#include "framework/display/input.h"

namespace {

// One latch per key symbol, shared by both readers: true once the key has
// been seen up since it last produced something.
bool keyLatch[SDLK_LAST];

struct ShiftedKey {
  SDLKey key;
  char unshifted, shifted;
};

// The main block, in the order examined: a later row overwrites an earlier one.
const ShiftedKey mainBlock[] = {
    {SDLK_a, 'a', 'A'}, {SDLK_b, 'b', 'B'}, {SDLK_c, 'c', 'C'}, {SDLK_d, 'd', 'D'},
    {SDLK_e, 'e', 'E'}, {SDLK_f, 'f', 'F'}, {SDLK_g, 'g', 'G'}, {SDLK_h, 'h', 'H'},
    {SDLK_i, 'i', 'I'}, {SDLK_j, 'j', 'J'}, {SDLK_k, 'k', 'K'}, {SDLK_l, 'l', 'L'},
    {SDLK_m, 'm', 'M'}, {SDLK_n, 'n', 'N'}, {SDLK_o, 'o', 'O'}, {SDLK_p, 'p', 'P'},
    {SDLK_q, 'q', 'Q'}, {SDLK_r, 'r', 'R'}, {SDLK_s, 's', 'S'}, {SDLK_t, 't', 'T'},
    {SDLK_u, 'u', 'U'}, {SDLK_v, 'v', 'V'}, {SDLK_w, 'w', 'W'}, {SDLK_x, 'x', 'X'},
    {SDLK_y, 'y', 'Y'}, {SDLK_z, 'z', 'Z'},
    {SDLK_0, '0', ')'}, {SDLK_1, '1', '!'}, {SDLK_2, '2', '@'}, {SDLK_3, '3', '#'},
    {SDLK_4, '4', '$'}, {SDLK_5, '5', '%'}, {SDLK_6, '6', '^'}, {SDLK_7, '7', '&'},
    {SDLK_8, '8', '*'}, {SDLK_9, '9', '('},
    {SDLK_QUOTE, '\'', '"'}, {SDLK_COMMA, ',', '<'}, {SDLK_MINUS, '-', '_'},
    {SDLK_PERIOD, '.', '>'}, {SDLK_SLASH, '/', '?'}, {SDLK_SEMICOLON, ';', ':'},
    {SDLK_EQUALS, '=', '+'}, {SDLK_LEFTBRACKET, '[', '{'}, {SDLK_BACKSLASH, '\\', '|'},
    {SDLK_RIGHTBRACKET, ']', '}'}, {SDLK_BACKQUOTE, '`', '~'},
};

struct PlainKey {
  SDLKey key;
  int value;
};

// Keys that mean the same with or without shift, examined after the main block.
const PlainKey keypadAndSpace[] = {
    {SDLK_KP0, '0'},         {SDLK_KP1, '1'},         {SDLK_KP2, '2'},       {SDLK_KP3, '3'},
    {SDLK_KP4, '4'},         {SDLK_KP5, '5'},         {SDLK_KP6, '6'},       {SDLK_KP7, '7'},
    {SDLK_KP8, '8'},         {SDLK_KP9, '9'},         {SDLK_KP_PERIOD, '.'}, {SDLK_KP_DIVIDE, '/'},
    {SDLK_KP_PLUS, '+'},     {SDLK_KP_MINUS, '-'},    {SDLK_KP_MULTIPLY, '*'},
    {SDLK_KP_EQUALS, '='},   {SDLK_SPACE, ' '},
};

// Numeric entry: a minus beats a point, which beats a digit.
const PlainKey numericKeys[] = {
    {SDLK_KP0, 0},      {SDLK_KP1, 1},    {SDLK_KP2, 2}, {SDLK_KP3, 3},           {SDLK_KP4, 4},
    {SDLK_KP5, 5},      {SDLK_KP6, 6},    {SDLK_KP7, 7}, {SDLK_KP8, 8},           {SDLK_KP9, 9},
    {SDLK_0, 0},        {SDLK_1, 1},      {SDLK_2, 2},   {SDLK_3, 3},             {SDLK_4, 4},
    {SDLK_5, 5},        {SDLK_6, 6},      {SDLK_7, 7},   {SDLK_8, 8},             {SDLK_9, 9},
    {SDLK_PERIOD, 10},  {SDLK_KP_PERIOD, 10},            {SDLK_MINUS, 11},        {SDLK_KP_MINUS, 11},
};

// A key that is down and armed yields its value once; a key that is up re-arms.
template <typename Value>
void examine(SDLKey key, Value value, Value& result) {
  if (keyState[key] != 0) {
    if (keyLatch[key]) {
      keyLatch[key] = false;
      result = value;
    }
  } else {
    keyLatch[key] = true;
  }
}

bool shiftDown() {
  return keyState[SDLK_CAPSLOCK] != 0 || keyState[SDLK_RSHIFT] != 0 || keyState[SDLK_LSHIFT] != 0;
}

}  // namespace

char readTypedChar() {
  readKeyState();
  char result = 0;
  const bool shifted = shiftDown();
  for (const ShiftedKey& row : mainBlock) examine(row.key, shifted ? row.shifted : row.unshifted, result);
  for (const PlainKey& row : keypadAndSpace) examine(row.key, static_cast<char>(row.value), result);
  return result;
}

int readTypedDigit() {
  readKeyState();
  int result = -1;
  for (const PlainKey& row : numericKeys) examine(row.key, row.value, result);
  return result;
}
