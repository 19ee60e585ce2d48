#include "framework/text/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/color/detail/reason_text.h"
#include "framework/text/detail/font_face.h"

using framework::detail::FontFace;

namespace {

// FreeType sets no face above 65535 pixels per em; SDL_ttf would pass a larger size on
// unchecked, so it is refused here with its own reason.
constexpr int largestPixelSize = 65535;

framework::detail::ReasonText<4096> lastError;

void keep(const std::string& text) { lastError.keep(text); }

std::string shown(const char* fileName) { return framework::detail::shownFileName(fileName); }

// SDL_ttf needs no video: it starts on the first load, and stays until the process ends (a
// font closed after TTF_Quit would reach a released FreeType library).
bool startFonts() {
  if (TTF_WasInit() || TTF_Init() == 0) return true;
  keep(std::string("SDL_ttf cannot start: ") + TTF_GetError());
  return false;
}

}  // namespace

namespace framework::detail {

FontFace* faceOf(const Font& font) { return font.face_.get(); }

}  // namespace framework::detail

Font::Font() = default;
Font::~Font() = default;
Font::Font(Font&& other) noexcept = default;
Font& Font::operator=(Font&& other) noexcept = default;
Font::Font(std::unique_ptr<FontFace> face) : face_(std::move(face)) {}

bool Font::empty() const { return face_ == nullptr; }

Font loadFont(const char* fileName, int pixelSize) {
  if (pixelSize < 1 || pixelSize > largestPixelSize) {
    keep(shown(fileName) + ": font size " + std::to_string(pixelSize) +
         (pixelSize < 1 ? " is below 1" : " is above " + std::to_string(largestPixelSize)));
    return Font();
  }
  if (!startFonts()) return Font();
  std::FILE* opened = fileName != nullptr ? std::fopen(fileName, "rb") : nullptr;
  if (opened == nullptr) {
    keep("cannot open " + shown(fileName) + (fileName != nullptr ? std::string(": ") + std::strerror(errno) : ""));
    return Font();
  }
  SDL_RWops* file = SDL_RWFromFP(opened, 1);
  if (file == nullptr) {
    std::fclose(opened);
    keep("cannot open " + shown(fileName) + ": " + SDL_GetError());
    return Font();
  }
  TTF_Font* face = TTF_OpenFontRW(file, 1, pixelSize);  // Closes the file, also on failure
  if (face == nullptr) {
    keep(shown(fileName) + ": not a font SDL_ttf can read");
    return Font();
  }
  lastError.clear();
  return Font(std::make_unique<FontFace>(face));
}

const char* fontError() { return lastError.text(); }
