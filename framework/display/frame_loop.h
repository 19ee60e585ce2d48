// The frame loop: input that loses nothing, one frame at a time, and a steady frame rate.
//
// A program uses either this layer or the waits and the quit check of input.h, not both:
// waitForKeyPress, waitUntilElapsed and quitRequested take events off the queue that
// updateInput reads. Here Escape is an ordinary key; the window's close button is
// closeRequested. Positions are on the screen, also on a scaled one.
//
//   for (;;) {
//     updateInput();
//     if (closeRequested() || keyPressed(SDLK_ESCAPE)) break;
//     ... move, draw, presentScreen() ...
//     waitForFrame(60);
//   }
#ifndef FRAMEWORK_DISPLAY_FRAME_LOOP_H
#define FRAMEWORK_DISPLAY_FRAME_LOOP_H

#include <SDL.h>

#include <vector>

// What one entry of inputEvents reports; fields a type does not use are 0.
enum class InputEventType {
  keyDown, keyUp, buttonDown, buttonUp, wheel, motion, quit,
  gamepadButtonDown, gamepadButtonUp, gamepadAxis, gamepadHat
};
struct InputEvent {
  InputEventType type;
  SDLKey key;    // keyDown, keyUp
  int button;    // buttonDown, buttonUp (1 to 3); gamepadButtonDown, gamepadButtonUp (0 to 31)
  int x;         // Pointer position on the screen: buttons, wheel, motion
  int y;
  int wheel;     // +1 per step away from the user, -1 per step toward
  int pad;       // Gamepad 0 to 7
  int axis;      // gamepadAxis: axis 0 to 7
  double value;  // gamepadAxis: the reading of gamepadAxis; gamepadHat: the hat bits
};

// Takes every pending event off the queue and makes it this frame's input; once per frame.
void updateInput();
bool keyDown(SDLKey key);              // True while the key is held
bool keyPressed(SDLKey key);           // True when it went down since the previous updateInput
bool keyReleased(SDLKey key);          // True when it came up since the previous updateInput
int keyPresses(SDLKey key);            // How often it went down since then (repeats count too)
bool mouseButtonDown(int button);      // The same four for SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE
bool mouseButtonPressed(int button);   // and SDL_BUTTON_RIGHT; any other button, the wheel's
bool mouseButtonReleased(int button);  // 4 and 5 included, is never down, pressed or released
int mouseButtonPresses(int button);
int mouseWheelSteps();   // Wheel steps since the previous updateInput, positive away from the user
int mouseX();            // Pointer column on the screen, from the events seen so far
int mouseY();            // Pointer row on the screen, from the events seen so far
bool closeRequested();   // True once a quit event (the window's close button) has been seen
const char* typedText();  // UTF-8 text typed since the previous updateInput, no control characters
const std::vector<InputEvent>& inputEvents();  // This frame's events in the order they came
void showCursor(bool visible);                 // Shows or hides the pointer over the window

// Gamepads 0 to 7, opened when the frame loop starts; unknown pads, buttons and axes read 0.
int gamepadCount();                                 // Gamepads found
bool gamepadButtonDown(int pad, int button);        // True while button 0-31 is held
bool gamepadButtonPressed(int pad, int button);     // True when it went down this frame
bool gamepadButtonReleased(int pad, int button);    // True when it came up this frame
double gamepadAxis(int pad, int axis);  // Axis 0-7 in -1..1; 0 inside the 0.15 dead zone
int gamepadHat(int pad);                // Hat 0's bits: up 1, right 2, down 4, left 8

// Sleeps until the end of this frame on a steady schedule that starts at the first call (or a
// new rate): frame k ends k / framesPerSecond seconds after it. Events that arrive meanwhile
// stay for updateInput. More than a frame late, the schedule starts again from now instead of
// catching up. A rate of 0 or below does not wait.
void waitForFrame(int framesPerSecond);
double frameSeconds();   // Seconds between the last two returns of waitForFrame; 0 before two
double secondsNow();     // Seconds since the frame loop's clock was first used, to the microsecond

#endif
