// Images of any common format: their size, loading into caller-owned column-major arrays
// (element (x, y) at x * height + y) over the fallback pattern, why a load failed, and
// drawing them onto the screen opaque, with a colour key or blended by their alpha.
#ifndef FRAMEWORK_IMAGE_IMAGE_H
#define FRAMEWORK_IMAGE_IMAGE_H

#include <cstdint>
#include <vector>

#include "framework/color/color.h"

// Reading images: PNG, JPEG, GIF, TGA, PCX, PNM and BMP, decoded by SDL_image, giflib (GIF),
// libpng (16-bit RGB with a tRNS key) or the loader itself (PCX). Pixels are stored as
// 0xAARRGGBB; images without alpha get 255, transparent palette entries 0. CMYK and YCCK
// JPEGs come out as RGB. A TGA file is recognised by a name ending in ".tga" (any case).
// A GIF gives its first image placed on its logical screen (widened to hold the image if
// need be); the screen outside the image is transparent black (0).
// Limit and cost: at most 16383 pixels each way, else refused; a load holds the whole file
// and a decoded copy of 4 bytes a pixel (about 1 GB at the limit, beside the caller's array).
// A file that ends before its pixels do is refused, never filled in.

// Stores an image file's size from its header and structure, without decoding its pixels
// (a file whose pixel data is damaged can pass); false (outputs untouched) when it cannot be
// read or an output is null.
bool imageSize(const char* fileName, int* width, int* height);
// Loads an image into width x height pixels over the fallback pattern; 1 on success, 0 on failure
// (also for a null destination, which is left alone).
int loadImagePixels(const char* fileName, std::int32_t* destination, int width, int height);
// Loads an image into width x height colours over the fallback pattern; 1 on success, 0 on failure.
int loadImageColors(const char* fileName, RgbColor* destination, int width, int height);
// Why the last load, size query or save failed, naming the file; empty after a success. The text
// lives in one buffer for the whole run: a pointer taken earlier reads the latest reason.
const char* imageError();

// Saves width x height column-major pixels with their alpha: 8-bit RGBA PNG for a name ending in
// .png (any case), else a 32-bit BMP; false (no file left under that name) and a reason in imageError.
bool saveImagePixels(const std::int32_t* pixels, int width, int height, const char* fileName);

// Drawing images: each clips to the draw target and returns false when nothing of the image lies
// on it (or the size is 0 or below). Each colour is written in the screen's pixel format (on the
// usual one the colour bits, top byte 0); on a canvas with alpha 255, blends composite "over".

// Draws the image opaque with its top-left corner at (x, y).
bool drawImage(const std::int32_t* pixels, int width, int height, int x, int y);
// Draws the image, skipping every pixel whose low 24 bits equal the key's colour.
bool drawImageKeyed(const std::int32_t* pixels, int width, int height, int x, int y, RgbColor key);
// Blends the image over the screen by each pixel's alpha (its top byte).
bool drawImageBlended(const std::int32_t* pixels, int width, int height, int x, int y);

// How drawImagePart puts the pixels on the screen: as drawImage, drawImageKeyed or drawImageBlended.
enum class ImageBlend { opaque, keyed, alpha };
// Draws the partWidth x partHeight rectangle at (partX, partY), cut to the image, with the
// rectangle's corner at (x, y); key counts for ImageBlend::keyed only.
bool drawImagePart(const std::int32_t* pixels, int width, int height, int partX, int partY,
                   int partWidth, int partHeight, int x, int y, ImageBlend blend,
                   RgbColor key = RgbColor());

// An image you own: pixels column-major (element (x, y) at x * height + y), 0xAARRGGBB.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::int32_t> pixels;
  bool empty() const;  // True when there is nothing to draw (a size of 0 or below, too few pixels)
};

// Loads any file loadImagePixels reads, at its own size; an empty image on failure (see imageError).
Image loadImage(const char* fileName);
// Saves the image as saveImagePixels does; false and a reason for an empty image.
bool saveImage(const Image& image, const char* fileName);

// Draws the image opaque with its top-left corner at (x, y); false for an empty image.
bool drawImage(const Image& image, int x, int y);
// Draws the image, skipping the key's colour; false for an empty image.
bool drawImageKeyed(const Image& image, int x, int y, RgbColor key);
// Blends the image over the screen by its alpha; false for an empty image.
bool drawImageBlended(const Image& image, int x, int y);
// Draws a rectangle of the image as drawImagePart above; false for an empty image.
bool drawImagePart(const Image& image, int partX, int partY, int partWidth, int partHeight, int x,
                   int y, ImageBlend blend, RgbColor key = RgbColor());

#endif
