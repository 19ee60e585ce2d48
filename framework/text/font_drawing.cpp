#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/color/detail/word_blend.h"
#include "framework/display/detail/coordinates.h"
#include "framework/display/detail/pen.h"
#include "framework/display/detail/surface.h"
#include "framework/text/detail/font_face.h"
#include "framework/text/detail/utf8_repair.h"
#include "framework/text/font.h"

using framework::detail::Coverage;
using framework::detail::Wide;
using framework::detail::FontFace;
using framework::detail::faceOf;
using framework::detail::repairedUtf8;
using framework::detail::screenRow;
using framework::detail::surfaceRow;

namespace {

// A text box beyond this many pixels is not rendered: SDL_ttf would allocate 4 bytes for
// each, and no screen shows that much of one line.
constexpr Wide largestBox = Wide(1) << 24;

bool boxReachesScreen(Wide x, Wide y, Wide width, Wide height) {
  return x < screenWidth && y < screenHeight && x + width > 0 && y + height > 0;
}

// The coverage of SDL_ttf's blended rendering: the alpha of each pixel of its surface.
std::shared_ptr<const Coverage> rendered(TTF_Font* face, const std::string& text) {
  SDL_Surface* surface = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 0});
  if (surface == nullptr) return nullptr;
  auto coverage = std::make_shared<Coverage>();
  coverage->width = surface->w;
  coverage->height = surface->h;
  coverage->values.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  const SDL_PixelFormat* format = surface->format;
  for (int j = 0; j < surface->h; ++j) {
    const Uint32* row = surfaceRow(surface, j);
    for (int i = 0; i < surface->w; ++i)
      coverage->values[static_cast<std::size_t>(j) * static_cast<std::size_t>(surface->w) + static_cast<std::size_t>(i)] =
          static_cast<unsigned char>((row[i] & format->Amask) >> format->Ashift);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return coverage;
}

// The text's coverage from the cache or, when its box reaches the screen, from SDL_ttf.
std::shared_ptr<const Coverage> coverageFor(FontFace& face, const std::string& text, int x, int y) {
  if (auto kept = face.cache.find(text)) return kept;
  int width = 0, height = 0;
  if (TTF_SizeUTF8(face.face, text.c_str(), &width, &height) != 0) return nullptr;
  if (Wide(width) * height > largestBox || !boxReachesScreen(x, y, width, height)) return nullptr;
  auto made = rendered(face.face, text);
  if (made != nullptr) face.cache.keep(text, made);
  return made;
}

// Blends ink over the screen by the coverage at (x, y), cut to the screen; true when a
// pixel of nonzero coverage landed.
bool blendCoverage(const Coverage& coverage, int x, int y, Uint32 ink, Uint32 alpha) {
  const Wide left = std::max<Wide>(0, -Wide(x)), right = std::min<Wide>(coverage.width, Wide(screenWidth) - x);
  const Wide top = std::max<Wide>(0, -Wide(y)), bottom = std::min<Wide>(coverage.height, Wide(screenHeight) - y);
  const bool onCanvas = framework::detail::canvasIsTarget();
  const Uint32 fixed = onCanvas ? framework::detail::canvasAlphaBits : 0u;
  bool landed = false;
  for (Wide j = top; j < bottom; ++j) {
    const unsigned char* values = coverage.values.data() + j * coverage.width;
    Uint32* row = screenRow(static_cast<int>(y + j));
    for (Wide i = left; i < right; ++i) {
      const Uint32 c = values[i];
      if (c == 0) continue;
      Uint32& word = row[x + i];
      if (onCanvas && word >> 24 != 255) {
        // A canvas word that is not opaque: the ink composited over it, alpha kept.
        word = framework::detail::overCanvasWord((c * alpha + 127) / 255 << 24 | (ink & 0xFFFFFF), word);
        landed = true;
        continue;
      }
      // Full coverage gives the ink's colour bits, as the blend would; below
      // the draw alpha 255 that word is blended over the old one in turn.
      const Uint32 covered = c == 255 ? ink & 0xFFFFFF : framework::detail::blendWord(ink, word, c);
      word = (alpha == 255 ? covered : framework::detail::blendWord(covered, word, alpha)) | fixed;
      landed = true;
    }
  }
  return landed;
}

}  // namespace

bool drawFontText(const Font& font, const char* utf8, int x, int y, RgbColor color) {
  FontFace* face = faceOf(font);
  if (face == nullptr || utf8 == nullptr || !framework::detail::hasDrawTarget() || *utf8 == 0) return false;
  const auto coverage = coverageFor(*face, repairedUtf8(utf8), x, y);
  return coverage != nullptr && blendCoverage(*coverage, x, y, screenPixelValue(color),
                                                static_cast<Uint32>(framework::detail::drawAlphaValue));
}

bool fontTextSize(const Font& font, const char* utf8, int* width, int* height) {
  FontFace* face = faceOf(font);
  if (face == nullptr || utf8 == nullptr || width == nullptr || height == nullptr) return false;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(face->face, repairedUtf8(utf8).c_str(), &w, &h) != 0) return false;
  *width = w;
  *height = h;
  return true;
}

int fontLineHeight(const Font& font) {
  FontFace* face = faceOf(font);
  return face != nullptr ? TTF_FontHeight(face->face) : 0;
}
