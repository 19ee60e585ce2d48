// Internal to the display room: the gamepads' side of updateInput.
#ifndef FRAMEWORK_DISPLAY_DETAIL_GAMEPADS_H
#define FRAMEWORK_DISPLAY_DETAIL_GAMEPADS_H

#include <SDL.h>

#include <vector>

#include "framework/display/frame_loop.h"

namespace framework::detail {

void openGamepads();       // Starts SDL's joystick layer and opens every joystick, once
void startGamepadFrame();  // Forgets the previous frame's presses and releases
// Takes a joystick event into the pads' state and appends its entry to events; false (and
// nothing changed) for any other event and for pads, buttons, axes and hats out of range.
bool takeGamepadEvent(const SDL_Event& event, std::vector<InputEvent>& events);

}  // namespace framework::detail

#endif
