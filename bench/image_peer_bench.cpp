// drawImage, drawImageKeyed, drawImagePart and drawImageBlended of 64x64,
// 256x256 and 1024x1024 images at seeded positions (some across the screen's
// edges), next to pixman and SDL2 drawing the same image at the same places.
#include <pixman.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bench/peer_pairs.h"
#include "bench/sdl2_peer.h"
#include "framework/framework.h"

namespace {

// This is the same colour as key, written as a pixel word: 255 in red and blue, 0 in green.
constexpr Uint32 keyWord = 0xFF00FF;
const RgbColor key(255, 0, 255);

struct Position {
  int x, y;
};

// One image in every layout the libraries take, and where it is drawn.
struct PeerImage {
  // Images are square, so each list below except positions holds size * size entries.
  int size;
  std::vector<std::int32_t> columns;     // Column-major words for the framework
  std::vector<Uint32> opaque;            // Row-major colour words
  std::vector<Uint32> keyAsAlpha;        // Row-major, alpha 0 at the key, 255 elsewhere
  std::vector<Uint32> premultiplied;     // Row-major, colours times alpha
  std::vector<Uint32> straight;          // Row-major, colour and straight alpha
  std::vector<Uint8> alphas;             // Row-major alpha bytes
  std::vector<Position> positions;
};

// A round sprite: the key colour (alpha 0) outside, opaque noise inside and
// alpha falling from 255 to 0 over the outer 40% of its radius.
PeerImage makeImage(int size, int placements) {
  PeerImage image;
  image.size = size;
  const std::size_t count = static_cast<std::size_t>(size) * size;
  // The rows are walked in order, so the row-major lists can simply be appended to. This one is
  // written out of order and needs its full length first.
  image.columns.resize(count);
  std::mt19937 random(static_cast<unsigned>(size));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Coordinates are scaled to lie between -1 and 1 around the centre: for size 64, x = 0 gives
      // -63/64 and x = 32 gives 1/64.
      const double dx = (2 * x - size + 1) / double(size), dy = (2 * y - size + 1) / double(size);
      const double distance = dx * dx + dy * dy;
      // distance is the square of the radius, and 0.36 is 0.6 squared, so the ramp reaches 1 at
      // 60% of the radius. A squared radius of 0.68 gives 0.32 / 0.64 = 0.5, and alpha 127.
      const double ramp = (1.0 - distance) / (1.0 - 0.36);
      const Uint32 alpha = distance >= 1.0 ? 0 : ramp >= 1.0 ? 255 : static_cast<Uint32>(255 * ramp);
      // The test is on alpha and not on distance, so a rim pixel whose alpha is cut down to 0 gets
      // the key colour too.
      const Uint32 colour = alpha == 0 ? keyWord : random() & 0xFFFFFF;
      const Uint32 word = alpha << 24 | colour;
      image.columns[static_cast<std::size_t>(x) * size + y] = static_cast<std::int32_t>(word);
      image.opaque.push_back(colour);
      // With alpha 0 or 255 alone, pixman's OVER either keeps or replaces a pixel, which is what a
      // colour key does. The test is on the colour, so soft rim pixels count as opaque here, as
      // they do when keyed.
      image.keyAsAlpha.push_back(colour == keyWord ? 0 : 0xFF000000 | colour);
      image.straight.push_back(word);
      Uint32 premultiplied = alpha << 24;
      // Blue, green and red are each multiplied by alpha and rounded: 200 at alpha 128 gives
      // (25600 + 127) / 255 = 100. The division is done before the shift puts the channel back in
      // place.
      for (int shift = 0; shift < 24; shift += 8)
        premultiplied |= ((colour >> shift & 0xFF) * alpha + 127) / 255 << shift;
      image.premultiplied.push_back(premultiplied);
      image.alphas.push_back(static_cast<Uint8>(alpha));
    }
  }
  // For size 64, x runs from -32 to 671 and y from -32 to 431, so some images cross an edge and a
  // few miss a 640x400 screen. Both sides of each pair use this one list.
  for (int i = 0; i < placements; ++i)
    image.positions.push_back({static_cast<int>(random() % static_cast<Uint32>(640 + size)) - size / 2,
                               static_cast<int>(random() % static_cast<Uint32>(400 + size)) - size / 2});
  return image;
}

pixman_image_t* screenImage() {
  // The wrapper is made on the first call and keeps that address of the screen's pixels, so the
  // surface must not be replaced afterwards.
  static pixman_image_t* image = pixman_image_create_bits(
      PIXMAN_x8r8g8b8, screenSurface->w, screenSurface->h, static_cast<uint32_t*>(screenSurface->pixels),
      screenSurface->pitch);
  return image;
}

pixman_image_t* wrap(pixman_format_code_t format, int size, void* bits, int rowBytes) {
  // pixman works on the caller's memory without copying it, so the buffer must neither move nor be
  // freed while the image is in use. The row length is in bytes and has to be a multiple of 4.
  return pixman_image_create_bits(format, size, size, static_cast<uint32_t*>(bits), rowBytes);
}

// pixman_image_composite32 of the image's part from (partX, partY), partSize
// square, at every position.
std::function<void()> pixmanDraw(const PeerImage& image, pixman_op_t op, pixman_image_t* source,
                                 pixman_image_t* mask, int partX, int partSize) {
  // The image is held by reference, and source and mask as bare pointers; all of them must outlive
  // the returned function.
  return [&image, op, source, mask, partX, partSize] {
    for (const Position& p : image.positions)
      pixman_image_composite32(op, source, mask, screenImage(), partX, partX, partX, partX, p.x, p.y, partSize,
                               partSize);
  };
}

std::function<void()> sdl2Blit(const PeerImage& image, sdl2::Surface* source) {
  return [&image, source] {
    for (const Position& p : image.positions) {
      // SDL2 writes the clipped rectangle back into where, so it is set afresh for each position.
      // The width and height given here are ignored.
      sdl2::Rect where = {p.x, p.y, 0, 0};
      // The interface isn't tested for null here, because addSdl2Pairs has done so before it calls
      // sdl2Blit.
      sdl2::api()->upperBlit(source, nullptr, sdl2::api()->screen, &where);
    }
  };
}

template <typename Draw>
std::function<void()> ourDraw(const PeerImage& image, Draw draw) {
  // draw is copied into the function, but the image is only referred to, so it has to stay where
  // it is.
  return [&image, draw] {
    for (const Position& p : image.positions) draw(image.columns.data(), image.size, p);
  };
}

const char premultipliedRounding[] =
    "pixman rounds the premultiplied colour and then d x (255 - a) / 255 on its own;"
    " we round s x a + d x (255 - a) once";

void addPairsOfSize(PeerImage& image) {
  const int size = image.size;
  const std::string at = "/" + std::to_string(size);
  const int rowBytes = size * 4;
  pixman_image_t* opaque = wrap(PIXMAN_x8r8g8b8, size, image.opaque.data(), rowBytes);
  pixman_image_t* keyed = wrap(PIXMAN_a8r8g8b8, size, image.keyAsAlpha.data(), rowBytes);
  pixman_image_t* premultiplied = wrap(PIXMAN_a8r8g8b8, size, image.premultiplied.data(), rowBytes);
  // The mask has one byte per pixel, so its rows are size bytes long, not rowBytes.
  pixman_image_t* alphas = wrap(PIXMAN_a8, size, image.alphas.data(), size);
  // The part leaves out an eighth of the image on each side: for size 64 it starts at 8 and is 48
  // wide, ending before 56.
  const int partX = size / 8, partSize = size - size / 4;

  addPeerPair({"drawImage" + at, "pixmanSrc" + at,
               ourDraw(image, [](const std::int32_t* px, int s, Position p) { drawImage(px, s, s, p.x, p.y); }),
               pixmanDraw(image, PIXMAN_OP_SRC, opaque, nullptr, 0, size), ""});
  addPeerPair({"drawImageKeyed" + at, "pixmanKeyAsAlpha" + at,
               ourDraw(image, [](const std::int32_t* px, int s, Position p) {
                 drawImageKeyed(px, s, s, p.x, p.y, key);
               }),
               pixmanDraw(image, PIXMAN_OP_OVER, keyed, nullptr, 0, size), ""});
  addPeerPair({"drawImagePart" + at, "pixmanSrcPart" + at,
               ourDraw(image, [partX, partSize](const std::int32_t* px, int s, Position p) {
                 // The offset is added to the target as well, so the part lands where it would lie
                 // if the whole image were drawn at p.
                 drawImagePart(px, s, s, partX, partX, partSize, partSize, p.x + partX, p.y + partX,
                               ImageBlend::opaque);
               }),
               [&image, opaque, partX, partSize] {
                 // pixmanDraw can't serve here, since it places the part's corner at p itself,
                 // without the offset.
                 for (const Position& p : image.positions)
                   pixman_image_composite32(PIXMAN_OP_SRC, opaque, nullptr, screenImage(), partX, partX, 0, 0,
                                            p.x + partX, p.y + partX, partSize, partSize);
               },
               ""});
  // The 1024x1024 image stops here and takes no part in the blended pairs.
  if (size > 256) return;
  const auto blended = ourDraw(image, [](const std::int32_t* px, int s, Position p) {
    drawImageBlended(px, s, s, p.x, p.y);
  });
  addPeerPair({"drawImageBlended" + at, "pixmanOverPremultiplied" + at, blended,
               pixmanDraw(image, PIXMAN_OP_OVER, premultiplied, nullptr, 0, size), premultipliedRounding});
  // The colours are not premultiplied here; pixman multiplies them by the alpha mask while it
  // draws.
  addPeerPair({"drawImageBlended" + at, "pixmanOverStraight" + at, blended,
               pixmanDraw(image, PIXMAN_OP_OVER, opaque, alphas, 0, size),
               "pixman rounds s x a / 255 and d x (255 - a) / 255 apart; we round their sum once"});
}

void addSdl2Pairs(PeerImage& image) {
  const sdl2::Api* api = sdl2::api();
  if (api == nullptr) return;
  const int size = image.size;
  const std::string at = "/" + std::to_string(size);
  // The surfaces use the image's own words without a copy, so those lists must not be resized
  // later. An alpha mask of 0 makes a surface without alpha.
  auto surface = [&](std::vector<Uint32>& words, Uint32 alphaMask) {
    return api->createRGBSurfaceFrom(words.data(), size, size, 32, size * 4, 0xFF0000, 0xFF00, 0xFF, alphaMask);
  };
  sdl2::Surface* plain = surface(image.opaque, 0);
  sdl2::Surface* keyed = surface(image.opaque, 0);
  sdl2::Surface* blended = surface(image.straight, 0xFF000000);
  // The blend modes are set explicitly so that each surface measures one kind of blit: a plain
  // copy, a copy with a colour key, or a blend.
  api->setSurfaceBlendMode(plain, sdl2::blendModeNone);
  api->setSurfaceBlendMode(keyed, sdl2::blendModeNone);
  // This surface has no alpha and its words hold just the colour, so the key word matches them
  // exactly.
  api->setColorKey(keyed, sdl2::trueFlag, keyWord);
  // This mode multiplies the source by its alpha itself, so it takes the straight words and not
  // the premultiplied ones.
  api->setSurfaceBlendMode(blended, sdl2::blendModeBlend);
  addPeerPair({"drawImage" + at, "sdl2BlitPlain" + at,
               ourDraw(image, [](const std::int32_t* px, int s, Position p) { drawImage(px, s, s, p.x, p.y); }),
               sdl2Blit(image, plain), ""});
  addPeerPair({"drawImageKeyed" + at, "sdl2BlitColorKey" + at,
               ourDraw(image, [](const std::int32_t* px, int s, Position p) {
                 drawImageKeyed(px, s, s, p.x, p.y, key);
               }),
               sdl2Blit(image, keyed), ""});
  addPeerPair({"drawImageBlended" + at, "sdl2BlitBlend" + at,
               ourDraw(image, [](const std::int32_t* px, int s, Position p) { drawImageBlended(px, s, s, p.x, p.y); }),
               sdl2Blit(image, blended), "SDL2 divides by 256 in place of 255"});
}

}  // namespace

void addImagePairs() {
  // The images are static because the registered functions, the pixman images and the SDL2
  // surfaces all point into them after this function returns. The largest has 8 positions in place
  // of 64, as each draw covers 16 times the pixels of a 256x256 one.
  static PeerImage images[] = {makeImage(64, 64), makeImage(256, 64), makeImage(1024, 8)};
  // The loop takes references: a copy would be gone after its turn, with the registered functions
  // still pointing to it.
  for (PeerImage& image : images) {
    addPairsOfSize(image);
    if (image.size <= 256) addSdl2Pairs(image);
  }
}
