// Input: asking the user for a line of text and for a number on the graphics screen.
//
// inputText and inputNumber show a prompt, echo what is typed right after it and return when
// Return (or keypad Enter) is pressed; Backspace removes the last character. Escape or closing
// the window while they wait ends the program.
//
// The answers are shown on the screen and printed on standard output as two lines,
// "name=<text>" and "number=<value>", the number in the "%.15g" format: fifteen significant
// digits, which prints what was typed (42, -3.5, 0.25) without the last-digit rounding noise
// of a value built digit by digit.
#include <cstdio>

#include "framework/framework.h"

namespace {

const RgbColor background(16, 24, 40);
const RgbColor promptColor(255, 210, 90);
const RgbColor white(255, 255, 255);
const RgbColor dim(150, 160, 190);

}  // namespace

int main(int, char**) {
  openScreen(640, 400, false, "Input");
  clearScreen(background);
  printText("Input: type an answer and press Return", 40, 30, white, false, background, 0);
  printText("Backspace corrects, Escape ends the program", 40, 46, dim, false, background, 0);

  // inputText fills the buffer and adds a terminating zero only while there is room for one:
  // when all `length` bytes are typed there is none. Passing one byte less than the array
  // holds keeps a zero at the end whatever is typed.
  char name[33] = {};
  inputText(name, sizeof name - 1, "Your name: ", 40, 90, promptColor, false, background);

  // inputNumber accepts digits, one decimal point and a leading minus sign.
  const double number = inputNumber("A number: ", 40, 110, promptColor, false, background);

  // Show what was typed. printText returns a text cursor code, x * screenHeight + y of the cell
  // after the text, which tells where to carry on along the same row.
  const int afterHello = printText("Hello, ", 40, 160, white, false, background, 0);
  const int afterName = printText(name, afterHello / screenHeight, 160, promptColor, false,
                                  background, 0);
  printText("!", afterName / screenHeight, 160, white, false, background, 0);

  // printReal with 0 decimals prints every significant digit ("%.16g").
  printText("Your number:", 40, 180, white, false, background, 0);
  printReal(number, 0, 152, 180, promptColor, false, background, false, 0);
  printText("Twice that: ", 40, 196, white, false, background, 0);
  printReal(2.0 * number, 0, 152, 196, promptColor, false, background, false, 0);

  printText("Press Escape or close the window to end.", 40, 240, dim, false, background, 0);
  presentScreen();

  std::printf("name=%s\n", name);
  std::printf("number=%.15g\n", number);
  std::fflush(stdout);

  // Wait for Escape or a closed window; endProgram then ends the program (status 1).
  while (!quitRequested()) SDL_Delay(5);
  endProgram();
}
