// Arbitrary events pushed onto SDL's queue, a few frames of them, each taken by updateInput:
// the event list, the keys, buttons, wheel, pointer, close flag, typed text and gamepads of
// every frame equal those of a model that reads the same events, and the typed text is
// valid UTF-8 without control characters.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "framework/framework.h"
#include "fuzz_support.h"

namespace {

// The ranges the model tracks. consumeEvent makes pads up to 9 and buttons up to 255, so some
// events fall outside them and must leave neither state nor an entry.
constexpr int padCount = 8, padButtons = 32, padAxes = 8;
// The largest value an SDLKey holds: the enum's range, its keys 0 to SDLK_LAST - 1 being 9 bits.
constexpr int largestKeyValue = 511;
// Below the 127 events SDL 1.2's queue holds.
constexpr int mostEventsPerFrame = 100;

// What the frame loop should know; each input starts from rest (startAtRest).
struct Model {
  bool keysHeld[SDLK_LAST] = {};
  int keyPresses[SDLK_LAST] = {};
  int keyReleases[SDLK_LAST] = {};
  // Indexed by SDL's button number, 1 to 3, so slot 0 stays at rest.
  bool buttonsHeld[4] = {};
  int buttonPresses[4] = {};
  int buttonReleases[4] = {};
  int wheel = 0;
  int x = 0, y = 0;
  bool quit = false;
  std::string typed;
  Uint16 highHalf = 0;  // The first half of a character past U+FFFF, awaiting its second
  // In the order the events were pushed; checkFrame compares the list position by position.
  std::vector<InputEvent> events;
  // The keys and pad buttons of this frame's events, in range or not: with those held, the
  // only ones whose state can differ from rest.
  std::vector<int> keysTouched;
  std::vector<std::pair<int, int>> padButtonsTouched;
  bool padHeld[padCount][padButtons] = {};
  int padPresses[padCount][padButtons] = {};
  int padReleases[padCount][padButtons] = {};
  double axes[padCount][padAxes] = {};
  int hats[padCount] = {};

  // Clears only what counts within one frame. Held keys and buttons, axes, hats, the pointer, the
  // close flag and highHalf carry over, so a surrogate pair may begin in one frame and end in the
  // next.
  void startFrame() {
    std::fill(std::begin(keyPresses), std::end(keyPresses), 0);
    std::fill(std::begin(keyReleases), std::end(keyReleases), 0);
    std::fill(std::begin(buttonPresses), std::end(buttonPresses), 0);
    std::fill(std::begin(buttonReleases), std::end(buttonReleases), 0);
    for (auto& pad : padPresses) std::fill(std::begin(pad), std::end(pad), 0);
    for (auto& pad : padReleases) std::fill(std::begin(pad), std::end(pad), 0);
    wheel = 0;
    typed.clear();
    events.clear();
    keysTouched.clear();
    padButtonsTouched.clear();
  }
};

Model model;

// The entry is value-initialised because sameEntry compares the fields an event does not use as
// well.
InputEvent entry(InputEventType type) {
  InputEvent e{};
  e.type = type;
  return e;
}

// A code point as its UTF-8 bytes.
void modelUtf8(std::uint32_t code) {
  // The low six bits go into the last byte first, and the lead byte takes what is left. For U+20AC
  // the length is 3: 0x20AC leaves 0xAC and then 0x82 in the trailing bytes, the remaining 2 makes
  // the lead 0xE2, and the result is E2 82 AC.
  const int length = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
  static const int leads[] = {0, 0, 0xC0, 0xE0, 0xF0};
  std::string bytes(static_cast<std::size_t>(length), '\0');
  for (int k = length - 1; k > 0; --k, code /= 64) bytes[static_cast<std::size_t>(k)] = static_cast<char>(0x80 + code % 64);
  bytes[0] = static_cast<char>(leads[length] + code);
  model.typed += bytes;
}

// A typed character as UTF-8: none for control characters (C0, DEL, C1); a pair of surrogate
// halves in two presses in a row is one character past U+FFFF, a lone half none.
void modelTyped(Uint16 code) {
  const Uint16 high = model.highHalf;
  // Forgotten before the code is looked at, so any press in between, even one with code 0, breaks
  // a pair, and a second high half replaces the first. For 0xD83D then 0xDE00 the sum is 0x10000 +
  // 0x3D * 1024 + 0x200 = 0x1F600.
  model.highHalf = 0;
  if (code >= 0xD800 && code < 0xDC00) model.highHalf = code;
  else if (code >= 0xDC00 && code < 0xE000 && high != 0) modelUtf8(0x10000 + (high - 0xD800u) * 1024 + (code - 0xDC00u));
  else if (code >= 0x20 && !(code >= 0x7F && code < 0xA0) && !(code >= 0xD800 && code < 0xE000)) modelUtf8(code);
}

// Text is modelled before the range check: a press of a key outside the range still types its
// character, though it gets no entry and no held state. Releases type nothing and leave a waiting
// high half alone.
void modelKey(const SDL_KeyboardEvent& key, bool down) {
  if (down) modelTyped(key.keysym.unicode);
  const int sym = key.keysym.sym;
  model.keysTouched.push_back(sym);
  if (sym < 0 || sym >= SDLK_LAST) return;
  model.keysHeld[sym] = down;
  // Counts events, not changes of state: two presses of a key in one frame count as 2 even without
  // a release between them.
  ++(down ? model.keyPresses : model.keyReleases)[sym];
  InputEvent e = entry(down ? InputEventType::keyDown : InputEventType::keyUp);
  e.key = key.keysym.sym;
  model.events.push_back(e);
}

// Reads the position from the model, so the caller must store the event's position there first.
InputEvent pointerEntry(InputEventType type) {
  InputEvent e = entry(type);
  e.x = model.x;
  e.y = model.y;
  return e;
}

// The pointer moves for any button number, even one that is otherwise ignored.
void modelButton(const SDL_MouseButtonEvent& button, bool down) {
  model.x = button.x;
  model.y = button.y;
  // Buttons 4 and 5 are the wheel, 4 giving +1 and 5 giving -1. Only the press is a step; counting
  // the release too would double each notch.
  if (down && (button.button == 4 || button.button == 5)) {
    InputEvent e = pointerEntry(InputEventType::wheel);
    e.wheel = button.button == 4 ? 1 : -1;
    model.wheel += e.wheel;
    model.events.push_back(e);
  }
  // Wheel buttons leave here as well, so they never appear as held or pressed buttons.
  if (button.button < 1 || button.button > 3) return;
  model.buttonsHeld[button.button] = down;
  ++(down ? model.buttonPresses : model.buttonReleases)[button.button];
  InputEvent e = pointerEntry(down ? InputEventType::buttonDown : InputEventType::buttonUp);
  e.button = button.button;
  model.events.push_back(e);
}

void modelPad(const SDL_Event& event) {
  if (event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP) {
    const SDL_JoyButtonEvent& b = event.jbutton;
    // Noted before the range check so that checkPadButton also asks about buttons outside the
    // range, which must read as up.
    model.padButtonsTouched.emplace_back(b.which, b.button);
    if (b.which >= padCount || b.button >= padButtons) return;
    const bool down = event.type == SDL_JOYBUTTONDOWN;
    model.padHeld[b.which][b.button] = down;
    ++(down ? model.padPresses : model.padReleases)[b.which][b.button];
    InputEvent e = entry(down ? InputEventType::gamepadButtonDown : InputEventType::gamepadButtonUp);
    e.pad = b.which;
    e.button = b.button;
    model.events.push_back(e);
  } else if (event.type == SDL_JOYAXISMOTION) {
    const SDL_JoyAxisEvent& a = event.jaxis;
    if (a.which >= padCount || a.axis >= padAxes) return;
    // The division makes 32767 exactly 1, but -32768 would come out just below -1, hence the lower
    // bound.
    const double reading = std::max(-1.0, a.value / 32767.0);
    // Dead zone around the centre: a raw 4915 is about 0.149998 and becomes 0, while 4916 is about
    // 0.15003 and is kept as it is, without rescaling. A reading inside the zone still adds an
    // entry, with value 0.
    const double value = std::fabs(reading) < 0.15 ? 0.0 : reading;
    model.axes[a.which][a.axis] = value;
    InputEvent e = entry(InputEventType::gamepadAxis);
    e.pad = a.which;
    e.axis = a.axis;
    e.value = value;
    model.events.push_back(e);
  } else if (event.type == SDL_JOYHATMOTION) {
    const SDL_JoyHatEvent& h = event.jhat;
    // Only the first hat of a pad is tracked; its value is kept as the raw byte, whatever bits are
    // set.
    if (h.which >= padCount || h.hat != 0) return;
    model.hats[h.which] = h.value;
    InputEvent e = entry(InputEventType::gamepadHat);
    e.pad = h.which;
    e.value = h.value;
    model.events.push_back(e);
  }
}

void modelEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      modelKey(event.key, event.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      modelButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEMOTION:
      model.x = event.motion.x;
      model.y = event.motion.y;
      model.events.push_back(pointerEntry(InputEventType::motion));
      break;
    case SDL_QUIT:
      model.quit = true;
      model.events.push_back(entry(InputEventType::quit));
      break;
    // The active and user events that consumeEvent also makes end up here; modelPad matches none
    // of its types and the model stays unchanged.
    default:
      modelPad(event);
      break;
  }
}

// Fields are taken one statement at a time, so that the same input bytes always give the same
// event.
SDL_Event consumeEvent(FuzzedDataProvider& input) {
  static const Uint8 types[] = {SDL_KEYDOWN,       SDL_KEYUP,        SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP,
                                SDL_MOUSEMOTION,   SDL_QUIT,         SDL_JOYBUTTONDOWN,   SDL_JOYBUTTONUP,
                                SDL_JOYAXISMOTION, SDL_JOYHATMOTION, SDL_ACTIVEEVENT,     SDL_USEREVENT};
  SDL_Event event{};
  event.type = input.PickValueInArray(types);
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      event.key.keysym.sym = static_cast<SDLKey>(input.ConsumeIntegralInRange(0, largestKeyValue));
      event.key.keysym.unicode = input.ConsumeIntegral<Uint16>();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Half the choices stay within 0 to 6, which covers the three buttons, the two wheel
      // directions and their neighbours; the other half may be any byte.
      event.button.button = input.ConsumeBool() ? input.ConsumeIntegralInRange<Uint8>(0, 6) : input.ConsumeIntegral<Uint8>();
      event.button.x = input.ConsumeIntegral<Uint16>();
      event.button.y = input.ConsumeIntegral<Uint16>();
      break;
    case SDL_MOUSEMOTION:
      event.motion.x = input.ConsumeIntegral<Uint16>();
      event.motion.y = input.ConsumeIntegral<Uint16>();
      break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      event.jbutton.which = input.ConsumeIntegralInRange<Uint8>(0, 9);
      event.jbutton.button = input.ConsumeBool() ? input.ConsumeIntegralInRange<Uint8>(0, 33) : input.ConsumeIntegral<Uint8>();
      break;
    case SDL_JOYAXISMOTION:
      event.jaxis.which = input.ConsumeIntegralInRange<Uint8>(0, 9);
      event.jaxis.axis = input.ConsumeIntegralInRange<Uint8>(0, 9);
      event.jaxis.value = input.ConsumeIntegral<Sint16>();
      break;
    case SDL_JOYHATMOTION:
      event.jhat.which = input.ConsumeIntegralInRange<Uint8>(0, 9);
      event.jhat.hat = input.ConsumeIntegralInRange<Uint8>(0, 2);
      event.jhat.value = input.ConsumeIntegral<Uint8>();
      break;
    default:
      break;
  }
  return event;
}

// The axis value is compared exactly, without tolerance, so the model's arithmetic has to give the
// same double as the framework's.
bool sameEntry(const InputEvent& a, const InputEvent& b) {
  return a.type == b.type && a.key == b.key && a.button == b.button && a.x == b.x && a.y == b.y &&
         a.wheel == b.wheel && a.pad == b.pad && a.axis == b.axis && a.value == b.value;
}

// Well-formed UTF-8, shortest forms, of U+0020-U+007E and U+00A0-U+10FFFF without surrogates.
bool cleanUtf8(const std::string& text) {
  for (std::size_t k = 0; k < text.size();) {
    const auto lead = static_cast<unsigned char>(text[k]);
    // A length of 0 marks a byte that cannot lead: 0x80 to 0xBF are continuation bytes, 0xC0 and
    // 0xC1 could only begin overlong forms, and 0xF5 upwards lies past U+10FFFF.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || k + length > text.size()) return false;
    static const unsigned leadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    unsigned code = lead & leadBits[length];
    for (std::size_t c = 1; c < length; ++c) {
      const auto next = static_cast<unsigned char>(text[k + c]);
      if ((next & 0xC0) != 0x80) return false;
      code = code << 6 | (next & 0x3F);
    }
    if (code < 0x20 || (code >= 0x7F && code < 0xA0) || (code >= 0xD800 && code < 0xE000)) return false;
    // The lead byte alone does not rule out every overlong or oversized form: E0 9F BF decodes to
    // 0x7FF, which fits in two bytes, and F4 90 80 80 to 0x110000.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF))) return false;
    k += length;
  }
  return true;
}

// key must not be negative, since known tests only the upper end before the model's arrays are
// indexed. The callers pass values from 0 to largestKeyValue.
void checkKey(int key) {
  const auto sym = static_cast<SDLKey>(key);
  const bool known = key < SDLK_LAST;
  require(keyDown(sym) == (known && model.keysHeld[key]), "keyDown follows the last key event");
  require(keyPresses(sym) == (known ? model.keyPresses[key] : 0), "keyPresses counts the presses");
  require(keyPressed(sym) == (keyPresses(sym) > 0), "keyPressed is a press this frame");
  require(keyReleased(sym) == (known && model.keyReleases[key] > 0), "keyReleased is a release this frame");
}

// Unlike checkKey this accepts negative numbers; known is tested first, so the arrays are never
// indexed outside their range.
void checkPadButton(int pad, int button) {
  const bool known = pad >= 0 && pad < padCount && button >= 0 && button < padButtons;
  require(gamepadButtonDown(pad, button) == (known && model.padHeld[pad][button]), "gamepadButtonDown");
  require(gamepadButtonPressed(pad, button) == (known && model.padPresses[pad][button] > 0), "gamepadButtonPressed");
  require(gamepadButtonReleased(pad, button) == (known && model.padReleases[pad][button] > 0), "gamepadButtonReleased");
}

// The keys and pad buttons of the frame's events, those held and those at the ends of the ranges.
void checkKeysAndPadButtons() {
  for (const int key : model.keysTouched) checkKey(key);
  for (const int key : {0, SDLK_LAST - 1, static_cast<int>(SDLK_LAST), largestKeyValue}) checkKey(key);
  // A key held since an earlier frame has no event in this one, yet must still read as down with
  // no presses.
  for (int key = 0; key < SDLK_LAST; ++key)
    if (model.keysHeld[key]) checkKey(key);
  for (const auto& [pad, button] : model.padButtonsTouched) checkPadButton(pad, button);
  static const std::pair<int, int> edges[] = {{-1, 0}, {0, -1}, {0, 0}, {padCount - 1, padButtons - 1},
                                              {padCount, 0}, {0, padButtons}};
  for (const auto& [pad, button] : edges) checkPadButton(pad, button);
  for (int pad = 0; pad < padCount; ++pad)
    for (int button = 0; button < padButtons; ++button)
      if (model.padHeld[pad][button]) checkPadButton(pad, button);
}

void checkFrame() {
  const std::vector<InputEvent>& events = inputEvents();
  // Must come before the loop, which indexes the model's list by the framework's size.
  require(events.size() == model.events.size(), "every event in range has its entry");
  for (std::size_t k = 0; k < events.size(); ++k)
    require(sameEntry(events[k], model.events[k]), "each entry reports its event");
  checkKeysAndPadButtons();
  // Runs past both ends of 1 to 3, so the wheel buttons 4 and 5 are also required to read as up
  // and uncounted.
  for (int button = -1; button <= 6; ++button) {
    const bool known = button >= 1 && button <= 3;
    require(mouseButtonDown(button) == (known && model.buttonsHeld[button]), "mouseButtonDown follows the button");
    require(mouseButtonPresses(button) == (known ? model.buttonPresses[button] : 0), "mouseButtonPresses counts");
    require(mouseButtonPressed(button) == (mouseButtonPresses(button) > 0), "mouseButtonPressed is a press");
    require(mouseButtonReleased(button) == (known && model.buttonReleases[button] > 0), "mouseButtonReleased");
  }
  require(mouseWheelSteps() == model.wheel, "mouseWheelSteps sums the steps");
  require(mouseX() == model.x && mouseY() == model.y, "the pointer is where the last event put it");
  require(closeRequested() == model.quit, "closeRequested once a quit was seen");
  require(typedText() == model.typed, "typedText holds the characters typed");
  // Does not rest on the model: a mistake that both encoders share would pass the comparison above
  // but fail here.
  require(cleanUtf8(typedText()), "typedText is UTF-8 without control characters");
  for (int pad = -1; pad <= padCount; ++pad) {
    const bool knownPad = pad >= 0 && pad < padCount;
    require(gamepadHat(pad) == (knownPad ? model.hats[pad] : 0), "gamepadHat holds the last reading");
    for (int axis = -1; axis <= padAxes; ++axis) {
      const bool known = knownPad && axis >= 0 && axis < padAxes;
      require(gamepadAxis(pad, axis) == (known ? model.axes[pad][axis] : 0.0), "gamepadAxis holds the reading");
    }
  }
}

// Takes a copy because SDL_PushEvent wants a pointer to a non-const event. A result other than 0
// ends the run, as a lost event would put the model and the framework out of step.
void push(SDL_Event event) { require(SDL_PushEvent(&event) == 0, "the queue takes the event"); }

// Pushes the events of a return to rest, taking them a queue's worth at a time.
class RestEvents {
 public:
  // The pads alone can need 8 * (1 + 8 + 32) = 328 events, more than the queue holds. The 101st
  // event therefore first has the 100 before it taken, and then counts as the first of the next
  // batch.
  void add(SDL_Event event) {
    if (++pending_ > mostEventsPerFrame) {
      updateInput();
      pending_ = 1;
    }
    push(event);
  }
  // Takes the last, partly filled batch; without it those events would leak into the first frame
  // under test.
  ~RestEvents() { updateInput(); }

 private:
  int pending_ = 0;
};

// Everything held is let go, every axis and hat centred and the pointer sent home, so that
// each input starts alike; only the close flag stays once set.
void startAtRest() {
  {
    // The inner block ends this object's life, and so delivers the last events, before the model
    // is reset. The loops need the old model to know what is still held.
    RestEvents rest;
    // A press that types nothing drops any half character still awaiting its second half.
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    rest.add(press);
    press.type = SDL_KEYUP;
    rest.add(press);
    for (int key = 0; key < SDLK_LAST; ++key) {
      if (!model.keysHeld[key]) continue;
      SDL_Event event{};
      event.type = SDL_KEYUP;
      event.key.keysym.sym = static_cast<SDLKey>(key);
      rest.add(event);
    }
    for (int button = 1; button <= 3; ++button) {
      SDL_Event event{};
      event.type = SDL_MOUSEBUTTONUP;
      event.button.button = static_cast<Uint8>(button);
      rest.add(event);
    }
    // Follows the button releases because they carry a position too, and the last pointer event
    // decides where the pointer rests.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    rest.add(motion);
    for (int pad = 0; pad < padCount; ++pad) {
      if (model.hats[pad] != 0) {
        SDL_Event hat{};
        hat.type = SDL_JOYHATMOTION;
        hat.jhat.which = static_cast<Uint8>(pad);
        rest.add(hat);
      }
      for (int axis = 0; axis < padAxes; ++axis) {
        // An exact comparison is enough, since modelPad stores exactly 0.0 for a reading inside
        // the dead zone.
        if (model.axes[pad][axis] == 0.0) continue;
        SDL_Event event{};
        event.type = SDL_JOYAXISMOTION;
        event.jaxis.which = static_cast<Uint8>(pad);
        event.jaxis.axis = static_cast<Uint8>(axis);
        rest.add(event);
      }
      for (int button = 0; button < padButtons; ++button) {
        if (!model.padHeld[pad][button]) continue;
        SDL_Event event{};
        event.type = SDL_JOYBUTTONUP;
        event.jbutton.which = static_cast<Uint8>(pad);
        event.jbutton.button = static_cast<Uint8>(button);
        rest.add(event);
      }
    }
  }
  // No event takes a close request back, so the flag must survive the reset or the next checkFrame
  // would fail.
  const bool quit = model.quit;
  model = Model{};
  model.quit = quit;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Has to precede SDL_Init, which reads the variable to choose the video driver; the dummy one
  // needs no display.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  require(SDL_Init(SDL_INIT_VIDEO) == 0, "SDL video starts");
  updateInput();  // Starts the frame loop, which may empty the queue once
  return 0;
}

// Each frame clears the model's counts, sends the same events to the queue and the model, and
// compares only after updateInput has taken them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  startAtRest();
  for (int frame = 0; frame < 4 && input.remaining_bytes() > 0; ++frame) {
    model.startFrame();
    // A count of 0 is useful: after a busy frame it shows that presses and text are cleared while
    // held state stays.
    const int count = input.ConsumeIntegralInRange(0, mostEventsPerFrame);
    for (int k = 0; k < count && input.remaining_bytes() > 0; ++k) {
      const SDL_Event event = consumeEvent(input);
      push(event);
      modelEvent(event);
    }
    updateInput();
    checkFrame();
  }
  return 0;
}
