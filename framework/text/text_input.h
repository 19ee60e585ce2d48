// Blocking entry of a character, a line of text or a number on the graphics screen.
#ifndef FRAMEWORK_TEXT_TEXT_INPUT_H
#define FRAMEWORK_TEXT_TEXT_INPUT_H

#include "framework/color/color.h"

// Shows the prompt and returns the last character typed before Return, or 0.
char inputCharacter(const char* prompt, int x, int y, RgbColor foreground, bool withBackground,
                    RgbColor background);
// Shows the prompt and reads text into buffer (length bytes) until Return.
void inputText(char* buffer, int length, const char* prompt, int x, int y, RgbColor foreground,
               bool withBackground, RgbColor background);
// Shows the prompt and returns the number typed before Return.
double inputNumber(const char* prompt, int x, int y, RgbColor foreground, bool withBackground,
                   RgbColor background);

#endif
