// Bounce: a game-style frame loop on a small screen with chunky pixels.
//
// The screen is 320x200, shown at scale 2 in a 640x400 window: every drawing routine works on
// the 320x200 screen, and presentScreen shows each of its pixels as a 2x2 block. Each frame
// the program takes that frame's input with updateInput, moves everything by the time the
// last frame took (frameSeconds), draws, presents, and waits with waitForFrame, which keeps a
// steady 60 frames per second and sleeps in between.
//
// First a title screen takes the player's name (typedText, Backspace, Return to play).
//
//   Left, Right (held)  move the paddle; so do the mouse and a gamepad's first axis or hat
//   left click          adds a ball where you click
//   right click         removes the newest ball
//   middle click        starts again with one ball
//   mouse wheel         faster or slower
//   Space               pauses and resumes
//   F                   full screen and back
//   Escape or closing the window ends the program.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/framework.h"

namespace {

const RgbColor background(14, 18, 36);
const RgbColor wallColor(60, 70, 110);
const RgbColor paddleColor(240, 240, 250);
const RgbColor textColor(200, 205, 225);

constexpr int framesPerSecond = 60;
constexpr int ballRadius = 4;
constexpr int paddleHalfWidth = 22;
constexpr int paddleTop = 186;
constexpr int paddleBottom = 189;
constexpr double paddleSpeed = 200.0;  // Pixels per second
constexpr std::size_t mostBalls = 40;
constexpr std::size_t longestName = 12;

struct Ball {
  double x, y;    // Centre, in screen pixels
  double vx, vy;  // Pixels per second
  RgbColor color;
};

struct Game {
  std::vector<Ball> balls;
  double paddleX = 160.0;
  double speed = 1.0;  // The wheel's factor on every ball's velocity
  bool paused = false;
  int hits = 0;
  int misses = 0;
  int lastMouseX = 0;
  std::string name;
  int hitSound = 0;  // A short rising tone; 0 without a sound device, and then playSound does nothing
};

// Each new ball gets the next hue round the colour circle and a direction of its own.
Ball newBall(double x, double y, int number) {
  const RgbColor color = hslToRgb(HslColor(static_cast<std::uint8_t>(number * 47), 220, 150));
  const double vx = (number % 2 == 0 ? 1.0 : -1.0) * (60.0 + (number * 37) % 80);
  const double vy = -(90.0 + (number * 53) % 60);
  return Ball{x, y, vx, vy, color};
}

// Reads this frame's input: keyPressed is true in the one frame in which a key went down,
// keyDown in every frame while it is held. The same holds for the mouse buttons.
void handleInput(Game& game, double seconds) {
  if (keyPressed(SDLK_SPACE)) game.paused = !game.paused;
  if (keyPressed(SDLK_f)) toggleFullscreen();  // Where SDL cannot, nothing changes
  if (keyDown(SDLK_LEFT)) game.paddleX -= paddleSpeed * seconds;
  if (keyDown(SDLK_RIGHT)) game.paddleX += paddleSpeed * seconds;
  // A gamepad, when there is one: its first axis (0 inside its dead zone) or its hat.
  if (gamepadCount() > 0) {
    double push = gamepadAxis(0, 0);
    if ((gamepadHat(0) & SDL_HAT_LEFT) != 0) push = -1.0;
    if ((gamepadHat(0) & SDL_HAT_RIGHT) != 0) push = 1.0;
    game.paddleX += push * paddleSpeed * seconds;
  }
  // The pointer moves the paddle only when it moves, so the keys keep working too.
  if (mouseX() != game.lastMouseX) {
    game.lastMouseX = mouseX();
    game.paddleX = mouseX();
  }
  game.paddleX = std::clamp(game.paddleX, 1.0 + paddleHalfWidth, 318.0 - paddleHalfWidth);

  // Every click counts, even two within one frame: mouseButtonPresses says how many.
  for (int k = mouseButtonPresses(SDL_BUTTON_LEFT); k > 0; --k)
    if (game.balls.size() < mostBalls)
      game.balls.push_back(newBall(mouseX(), mouseY(), static_cast<int>(game.balls.size())));
  for (int k = mouseButtonPresses(SDL_BUTTON_RIGHT); k > 0 && !game.balls.empty(); --k)
    game.balls.pop_back();
  if (mouseButtonPressed(SDL_BUTTON_MIDDLE)) {
    game.balls.assign(1, newBall(160, 60, 0));
    game.hits = game.misses = 0;
  }
  // Wheel steps are positive away from you: faster.
  for (int k = mouseWheelSteps(); k > 0; --k) game.speed *= 1.25;
  for (int k = mouseWheelSteps(); k < 0; ++k) game.speed /= 1.25;
  game.speed = std::clamp(game.speed, 0.25, 4.0);
}

// Moves a ball by its velocity over the frame and bounces it off the walls and the paddle.
void moveBall(Ball& ball, Game& game, double seconds) {
  ball.x += ball.vx * game.speed * seconds;
  ball.y += ball.vy * game.speed * seconds;
  const double left = 2 + ballRadius, right = 317 - ballRadius, top = 12 + ballRadius;
  if (ball.x < left || ball.x > right) {
    ball.vx = -ball.vx;
    ball.x = std::clamp(ball.x, left, right);
  }
  if (ball.y < top) {
    ball.vy = -ball.vy;
    ball.y = top;
  }
  const bool overPaddle = ball.x >= game.paddleX - paddleHalfWidth - ballRadius &&
                          ball.x <= game.paddleX + paddleHalfWidth + ballRadius;
  if (ball.vy > 0 && overPaddle && ball.y + ballRadius >= paddleTop &&
      ball.y + ballRadius <= paddleBottom + 4) {
    // Off the paddle's ends the ball leaves at a steeper side angle.
    ball.vy = -ball.vy;
    ball.vx += (ball.x - game.paddleX) * 3.0;
    ball.y = paddleTop - ballRadius;
    ++game.hits;
    playSound(game.hitSound, 1.0, (ball.x - 160.0) / 160.0);  // Panned towards the ball's side
  } else if (ball.y > 197 - ballRadius) {
    ball.vy = -std::abs(ball.vy);
    ball.y = 197 - ballRadius;
    ++game.misses;
  }
}

void draw(const Game& game) {
  clearScreen(background);
  // The walls: fillRect draws only rectangles that lie wholly on the screen.
  fillRect(0, 10, 319, 11, wallColor);
  fillRect(0, 10, 1, 199, wallColor);
  fillRect(318, 10, 319, 199, wallColor);
  const int paddleX = static_cast<int>(game.paddleX);
  fillRect(paddleX - paddleHalfWidth, paddleTop, paddleX + paddleHalfWidth, paddleBottom,
           paddleColor);
  for (const Ball& ball : game.balls)
    drawDisk(static_cast<int>(ball.x), static_cast<int>(ball.y), ballRadius, ball.color);

  // printText wraps at the screen's edge, so the line stays within 40 characters of 8 pixels
  // (up to four-digit counts) and would not run into the wall below it.
  char status[64];
  std::snprintf(status, sizeof status, "balls %zu  speed %.2f  hit %d  miss %d", game.balls.size(),
                game.speed, game.hits, game.misses);
  printText(status, 2, 1, textColor, false, background, 0);
  if (game.paused) printText("paused", 160 - 3 * 8, 96, textColor, true, background, 0);
  printText(game.name.c_str(), 4, 14, textColor, false, background, 0);
}

// The title screen: what is typed becomes the name (the font has the 7-bit characters only),
// Backspace takes the last character back. True on Return, false when the program should end.
bool askForName(std::string& name) {
  for (;;) {
    updateInput();
    if (closeRequested() || keyPressed(SDLK_ESCAPE)) return false;
    for (const char* c = typedText(); *c != 0; ++c)
      if (static_cast<unsigned char>(*c) < 128 && name.size() < longestName) name += *c;
    for (int k = keyPresses(SDLK_BACKSPACE); k > 0 && !name.empty(); --k) name.pop_back();
    if (keyPressed(SDLK_RETURN) || keyPressed(SDLK_KP_ENTER)) return true;
    clearScreen(background);
    printText("BOUNCE", 160 - 3 * 8, 60, paddleColor, false, background, 0);
    printText("Your name:", 160 - 5 * 8, 96, textColor, false, background, 0);
    const std::string shown = name + "_";
    printText(shown.c_str(), 160 - 6 * 8, 110, paddleColor, false, background, 0);
    printText("Return to play", 160 - 7 * 8, 150, textColor, false, background, 0);
    presentScreen();
    waitForFrame(framesPerSecond);
  }
}

}  // namespace

int main(int, char**) {
  openScaledScreen(320, 200, 2, false, "Bounce");
  std::string name;
  if (!askForName(name)) return 0;
  if (name.empty()) name = "player";
  std::printf("player: %s\n", name.c_str());
  std::fflush(stdout);
  Game game;
  game.name = name;
  if (openAudio()) game.hitSound = makeTone(Waveform::square, 660, 990, 0.06, 0.3);
  for (int k = 0; k < 5; ++k) game.balls.push_back(newBall(40 + 60 * k, 50 + 15 * k, k));
  game.lastMouseX = mouseX();  // Until the pointer moves, the paddle stays in the middle

  for (;;) {
    updateInput();
    if (closeRequested() || keyPressed(SDLK_ESCAPE)) break;
    // frameSeconds is 0 until two frames have passed, and long after a stall: both are
    // replaced by one frame's time, so nothing jumps.
    double seconds = frameSeconds();
    if (seconds <= 0.0 || seconds > 0.1) seconds = 1.0 / framesPerSecond;
    handleInput(game, seconds);
    if (!game.paused)
      for (Ball& ball : game.balls) moveBall(ball, game, seconds);
    draw(game);
    presentScreen();
    waitForFrame(framesPerSecond);
  }
  closeAudio();
  return 0;
}
