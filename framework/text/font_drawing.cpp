#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "framework/color/detail/word_blend.h"
#include "framework/display/detail/coordinates.h"
#include "framework/display/detail/pen.h"
#include "framework/display/detail/simd.h"
#include "framework/display/detail/simd_paths.h"
#include "framework/display/detail/surface.h"
#include "framework/image/detail/image_pixels.h"
#include "framework/text/detail/font_face.h"
#include "framework/text/detail/utf8_repair.h"
#include "framework/text/font.h"

using framework::detail::Coverage;
using framework::detail::Wide;
using framework::detail::FontFace;
using framework::detail::SimdPath;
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

// The characters of well-formed UTF-8 of at most three bytes a character (repaired text).
std::vector<Uint16> charactersOf(const std::string& text) {
  std::vector<Uint16> characters;
  for (std::size_t k = 0; k < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[k]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
    unsigned value = length == 1 ? lead : length == 2 ? lead & 0x1Fu : lead & 0x0Fu;
    for (std::size_t m = 1; m < length && k + m < text.size(); ++m)
      value = value << 6 | (static_cast<unsigned char>(text[k + m]) & 0x3Fu);
    characters.push_back(static_cast<Uint16>(value));
    k += length;
  }
  return characters;
}

// True when SDL_ttf 2.0's blended rendering would put a glyph's left edge before its
// surface's row: it moves the text right for the first glyph's negative left bearing only,
// so a later glyph reaching left past the start (a combining mark over a narrow first
// character) is written before the row, on the first row before the whole surface. Kerning,
// which SDL_ttf adds and does not expose, is allowed an eighth of the line height a pair.
bool reachesBeforeItsSurface(TTF_Font* face, const std::string& text) {
  const int kerningAllowance = std::max(1, TTF_FontHeight(face) / 8);
  Wide pen = 0, allowance = 0;
  bool first = true;
  for (Uint16 character : charactersOf(text)) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics(face, character, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
    if (first) {
      if (minx < 0) pen -= minx;
      first = false;
    } else {
      allowance += kerningAllowance;
      if (minx < 0 && pen + minx < allowance) return true;
    }
    pen += advance;
  }
  return false;
}

// The coverage of SDL_ttf's blended rendering: the alpha of each pixel of its surface; null
// for a text SDL_ttf would draw outside its surface.
std::shared_ptr<const Coverage> rendered(TTF_Font* face, const std::string& text) {
  if (reachesBeforeItsSurface(face, text)) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 0});
  if (surface == nullptr) return nullptr;
  auto coverage = std::make_shared<Coverage>();
  coverage->width = surface->w;
  coverage->height = surface->h;
  coverage->values.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  // Held in locals: a byte store may alias the surface's fields, which would be read again
  // for every pixel.
  const Uint32 alphaMask = surface->format->Amask;
  const unsigned alphaShift = surface->format->Ashift;
  const std::size_t width = static_cast<std::size_t>(surface->w);
  unsigned char* values = coverage->values.data();
  for (int j = 0; j < surface->h; ++j, values += width) {
    const Uint32* row = surfaceRow(surface, j);
    for (std::size_t i = 0; i < width; ++i) values[i] = static_cast<unsigned char>((row[i] & alphaMask) >> alphaShift);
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

// True when the eight coverage values from first on are all 0.
bool noInk(const unsigned char* first) {
  std::uint64_t eight = 0;
  std::memcpy(&eight, first, sizeof eight);
  return eight == 0;
}

#if FRAMEWORK_USE_SSE2
// On the screen at the draw alpha 255 a coverage value blends as an image word's alpha
// does: count values put on the words from target on, four at a time as drawImageBlended
// puts them; returns how many it put (what is left is under four).
Wide blendFours(const unsigned char* values, Wide count, Uint32* target, Uint32 ink, bool* landed) {
  const framework::detail::BlendedWrite write{0};
  const __m128i zero = _mm_setzero_si128();
  const __m128i inkBits = _mm_set1_epi32(static_cast<int>(ink & 0xFFFFFFu));
  Wide i = 0;
  while (i + 4 <= count) {
    if (i + 8 <= count && noInk(values + i)) {
      i += 8;
      continue;
    }
    int four = 0;
    std::memcpy(&four, values + i, sizeof four);
    if (four != 0) {
      const __m128i coverage = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero), zero);
      write.put4(target + i, _mm_or_si128(_mm_slli_epi32(coverage, 24), inkBits));
      *landed = true;
    }
    i += 4;
  }
  return i;
}
#endif

// Blends ink over the screen by the coverage at (x, y), cut to the screen; true when a
// pixel of nonzero coverage landed.
bool blendCoverage(const Coverage& coverage, int x, int y, Uint32 ink, Uint32 alpha) {
  const Wide left = std::max<Wide>(0, -Wide(x)), right = std::min<Wide>(coverage.width, Wide(screenWidth) - x);
  const Wide top = std::max<Wide>(0, -Wide(y)), bottom = std::min<Wide>(coverage.height, Wide(screenHeight) - y);
  const bool onCanvas = framework::detail::canvasIsTarget();
  const Uint32 fixed = onCanvas ? framework::detail::canvasAlphaBits : 0u;
#if FRAMEWORK_USE_SSE2
  const bool byFours = !onCanvas && alpha == 255 && framework::detail::simdPath() != SimdPath::plain;
#endif
  bool landed = false;
  for (Wide j = top; j < bottom; ++j) {
    const unsigned char* values = coverage.values.data() + j * coverage.width;
    Uint32* row = screenRow(static_cast<int>(y + j));
    Wide i = left;
#if FRAMEWORK_USE_SSE2
    if (byFours) i += blendFours(values + left, right - left, row + (x + left), ink, &landed);
#endif
    for (; i < right; ++i) {
      // Most of a text's box lies between the strokes: eight values of 0 are passed at once.
      while (i + 8 <= right && noInk(values + i)) i += 8;
      if (i == right) break;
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
