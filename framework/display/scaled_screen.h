// Scaled pixels and full screen: a small screen shown in a window scale times its size.
//
// On a scaled screen the screen globals hold the small size, every drawing, text, image and
// screenshot routine works on the small screen as on an unscaled one, presentScreen shows each
// pixel as a scale x scale block, and mouse positions are reported on the small screen.
#ifndef FRAMEWORK_DISPLAY_SCALED_SCREEN_H
#define FRAMEWORK_DISPLAY_SCALED_SCREEN_H

// Opens a width x height screen in a window of width x scale by height x scale pixels; scale 1
// is openScreen. Ends the process on failure, as openScreen does, on a scale below 1 and, at
// larger scales, on a window row wider than SDL 1.2 holds (16383 pixels).
void openScaledScreen(int width, int height, int scale, bool fullscreen, const char* caption);
// Switches between window and full screen, keeping the screen's contents and globals; false
// where SDL cannot (and then nothing changes).
bool toggleFullscreen();

#endif
