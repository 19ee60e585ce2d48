#include "font_reference.h"

#include <algorithm>

namespace {

std::uint32_t channel(std::uint32_t word, int shift) { return (word >> shift) & 0xFF; }

std::uint32_t blended(std::uint32_t source, std::uint32_t destination, std::uint32_t alpha) {
  std::uint32_t word = 0;
  for (int shift : {16, 8, 0}) {
    const std::uint32_t value = (channel(source, shift) * alpha + channel(destination, shift) * (255 - alpha) + 127) / 255;
    word |= value << shift;
  }
  return word;
}

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The number of bytes a lead byte announces by its leading ones: 1 for ASCII, 0 for none.
int announced(unsigned char byte) {
  if (byte < 0x80) return 1;
  if ((byte & 0xE0) == 0xC0) return 2;
  if ((byte & 0xF0) == 0xE0) return 3;
  if ((byte & 0xF8) == 0xF0) return 4;
  return 0;
}

std::string encoded(std::uint32_t cp) {
  std::string bytes;
  if (cp < 0x80) {
    bytes += static_cast<char>(cp);
  } else if (cp < 0x800) {
    bytes += static_cast<char>(0xC0 | cp >> 6);
    bytes += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    bytes += static_cast<char>(0xE0 | cp >> 12);
    bytes += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    bytes += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    bytes += static_cast<char>(0xF0 | cp >> 18);
    bytes += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
    bytes += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    bytes += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return bytes;
}

// Well-formed: its code point is a scalar value whose own encoding is these very bytes.
bool wellFormed(const std::string& bytes, std::uint32_t* cp) {
  const int length = announced(static_cast<unsigned char>(bytes[0]));
  if (length == 0 || length != static_cast<int>(bytes.size())) return false;
  static const unsigned char leadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  std::uint32_t value = static_cast<unsigned char>(bytes[0]) & leadBits[length];
  for (int k = 1; k < length; ++k) {
    if (!continuation(static_cast<unsigned char>(bytes[k]))) return false;
    value = value << 6 | (static_cast<unsigned char>(bytes[k]) & 0x3F);
  }
  if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF) || encoded(value) != bytes) return false;
  *cp = value;
  return true;
}

// A prefix of some well-formed sequence: the code points it can start form one run, whose
// ends are the prefix completed with the lowest and the highest continuation bytes.
bool wellFormedPrefix(const std::string& prefix, int length) {
  std::uint32_t cp = 0;
  const auto size = static_cast<std::size_t>(length);
  std::string low = prefix, high = prefix;
  low.resize(size, static_cast<char>(0x80));
  high.resize(size, static_cast<char>(0xBF));
  return wellFormed(low, &cp) || wellFormed(high, &cp);
}

// SDL_ttf 2.0 moves a text right only for its first glyph's negative left bearing, so a
// later glyph whose left edge lies before the start is written before its surface; with an
// eighth of the line height allowed for each pair's kerning, such text is refused.
bool drawnBeforeItsSurface(TTF_Font* face, const std::string& utf8) {
  const long allowancePerPair = std::max(1, TTF_FontHeight(face) / 8);
  long pen = 0, allowance = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(utf8[i]);
    if ((byte & 0xC0) == 0x80) continue;  // A continuation byte of the character before
    std::uint32_t cp = byte;
    if (byte >= 0xE0) cp = byte & 0x0F;
    else if (byte >= 0xC0) cp = byte & 0x1F;
    for (std::size_t k = i + 1; k < utf8.size() && (static_cast<unsigned char>(utf8[k]) & 0xC0) == 0x80; ++k)
      cp = cp << 6 | (static_cast<unsigned char>(utf8[k]) & 0x3F);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics(face, static_cast<Uint16>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
    if (i == 0) {
      pen = minx < 0 ? -minx : 0;
    } else {
      allowance += allowancePerPair;
      if (minx < 0 && pen + minx < allowance) return true;
    }
    pen += advance;
  }
  return false;
}

}  // namespace

bool referenceFontText(ReferenceCanvas& canvas, TTF_Font* face, const std::string& utf8, int x,
                       int y, std::uint32_t colorWord) {
  if (drawnBeforeItsSurface(face, utf8)) return false;
  const SDL_Color color{static_cast<Uint8>(channel(colorWord, 16)), static_cast<Uint8>(channel(colorWord, 8)),
                        static_cast<Uint8>(channel(colorWord, 0)), 0};
  SDL_Surface* surface = TTF_RenderUTF8_Blended(face, utf8.c_str(), color);
  if (surface == nullptr) return false;
  SDL_LockSurface(surface);
  bool landed = false;
  for (int j = 0; j < surface->h; ++j) {
    for (int i = 0; i < surface->w; ++i) {
      const std::int64_t px = std::int64_t(x) + i, py = std::int64_t(y) + j;
      if (px < 0 || py < 0 || px >= canvas.width() || py >= canvas.height()) continue;
      Uint8 r, g, b, a;
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + j * surface->pitch);
      SDL_GetRGBA(row[i], surface->format, &r, &g, &b, &a);
      if (a == 0) continue;
      const std::uint32_t source = std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b;
      std::uint32_t& word = canvas.row(static_cast<int>(py))[px];
      word = blended(source, word, a);
      landed = true;
    }
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return landed;
}

std::string referenceRepairedUtf8(const std::string& text) {
  std::string repaired;
  std::size_t i = 0;
  while (i < text.size()) {
    const int length = announced(static_cast<unsigned char>(text[i]));
    std::size_t taken = 1;
    if (length > 1 && wellFormedPrefix(text.substr(i, 1), length)) {
      while (taken < static_cast<std::size_t>(length) && i + taken < text.size() &&
             wellFormedPrefix(text.substr(i, taken + 1), length))
        ++taken;
    }
    std::uint32_t cp = 0;
    const std::string sequence = text.substr(i, taken);
    if (wellFormed(sequence, &cp) && cp <= 0xFFFF && cp != 0xFFFE) {
      repaired += sequence;
    } else {
      repaired += "\xEF\xBF\xBD";
    }
    i += taken;
  }
  return repaired;
}
