// Events, keys and time: waits, quit requests, keyboard and mouse state, ticks.
//
// The waits and quitRequested take events off SDL's queue: a program uses either them or the
// frame loop of frame_loop.h (updateInput, waitForFrame), not both. readMouse and
// readMouseButtons report positions on the screen, also on a scaled one.
#ifndef FRAMEWORK_DISPLAY_INPUT_H
#define FRAMEWORK_DISPLAY_INPUT_H

void waitForKeyPress();  // Returns after a key press; a quit event ends the program
// Returns once duration ms have passed since start; a quit event or Escape ends the program.
void waitUntilElapsed(float start, float duration);
bool quitRequested();          // True when a polled event is a quit event or Escape is held
[[noreturn]] void endProgram();  // Shuts SDL down and exits with status 1
void readKeyState();           // Refreshes keyState
void readMouse(int* x, int* y);  // Stores the pointer position
// Stores the pointer position and whether the left and right buttons are held.
void readMouseButtons(int* x, int* y, bool* left, bool* right);
double ticksNow();             // Milliseconds since SDL started

#endif
