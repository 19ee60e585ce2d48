// The pixel-graphics framework: one header for every public name.
//
//   display  video surface, pixels, whole-buffer copies, events, keys, mouse and time;
//            the frame loop (per-frame input, steady frame rate), scaled screens, full screen
//   draw     spans, lines, rectangles, circles, disks, line clipping; triangles, polygons,
//            ellipses, flood fill, clipped lines, rectangles and circles, blended pixels
//   color    colour records and arithmetic, RGB/HSL/HSV conversion, blending
//   image    BMP and image loading (PNG, JPEG, GIF, ...) into pixel or colour arrays,
//            image drawing opaque, keyed or blended; Image, scaled, mirrored and turned images
//   canvas   off-screen pictures every routine draws on, drawn, saved and loaded like images
//   text     8x8 glyph table, text and number printing, scaled and measured text, typed keys,
//            blocking input; TrueType fonts
//   math     three-component vectors, 3x3 matrices, rotation and angle helpers
//   camera   a viewpoint that projects world points onto the screen
//   audio    sounds from files, samples and tones, played on 16 channels; streamed music
//
// Depends on SDL 1.2, SDL_image 1.2, SDL_ttf 2.0, libpng, SDL_mixer 1.2, libFLAC, libvorbisfile
// and libsamplerate.
#ifndef FRAMEWORK_FRAMEWORK_H
#define FRAMEWORK_FRAMEWORK_H

#include "framework/color/color.h"
#include "framework/color/conversion.h"
#include "framework/color/blending.h"
#include "framework/display/display.h"
#include "framework/display/input.h"
#include "framework/display/frame_loop.h"
#include "framework/display/scaled_screen.h"
#include "framework/draw/draw.h"
#include "framework/draw/shapes.h"
#include "framework/image/bitmap.h"
#include "framework/image/image.h"
#include "framework/canvas/canvas.h"
#include "framework/image/image_transform.h"
#include "framework/text/glyph_table.h"
#include "framework/text/text.h"
#include "framework/text/font.h"
#include "framework/text/numbers.h"
#include "framework/text/typed_keys.h"
#include "framework/text/text_input.h"
#include "framework/math/vector3d.h"
#include "framework/math/matrix3x3.h"
#include "framework/math/rotation.h"
#include "framework/camera/camera.h"
#include "framework/audio/audio.h"

#endif
