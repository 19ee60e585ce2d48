// TrueType fonts through SDL_ttf 2.0: loading a face at a pixel size, drawing UTF-8 text
// anti-aliased onto the screen, measuring it, and why a load failed.
//
//   Font title = loadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 24);
//   if (title.empty()) printf("%s\n", fontError());
//   drawFontText(title, "Größe", 10, 10, RgbColor(255, 255, 255));
//
// Loading works before openScreen (SDL_ttf starts on the first load); drawing needs a screen.
// Each pixel of a text is blended by its coverage c as drawImageBlended blends alpha c, and
// clipped at every edge. Invalid UTF-8 (and characters beyond U+FFFF, which SDL_ttf 2.0
// cannot address) draws the replacement glyph U+FFFD. A font keeps the coverage of the texts
// it drew last (up to 64 texts and 4 MiB), so a text drawn again is not rendered again.
#ifndef FRAMEWORK_TEXT_FONT_H
#define FRAMEWORK_TEXT_FONT_H

#include <memory>

#include "framework/color/color.h"

class Font;
namespace framework::detail {
struct FontFace;
FontFace* faceOf(const Font& font);
}  // namespace framework::detail

// An opened face at one size; move-only, released with the last owner. Empty when none.
class Font {
 public:
  Font();                                   // An empty font
  ~Font();                                  // Closes the face
  Font(Font&& other) noexcept;              // Takes the other's face, leaving it empty
  Font& operator=(Font&& other) noexcept;   // Closes its own face, then takes the other's
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  bool empty() const;                       // True when no face is open

 private:
  explicit Font(std::unique_ptr<framework::detail::FontFace> face);
  std::unique_ptr<framework::detail::FontFace> face_;
  friend Font loadFont(const char* fileName, int pixelSize);
  friend framework::detail::FontFace* framework::detail::faceOf(const Font& font);
};

// Opens a TrueType or OpenType file at pixelSize (as SDL_ttf takes it); empty on failure.
Font loadFont(const char* fileName, int pixelSize);
// Why the last loadFont failed, naming the file; empty after a success. One buffer for the run.
const char* fontError();
// Draws UTF-8 text with the line's top-left corner at (x, y); false when nothing landed.
bool drawFontText(const Font& font, const char* utf8, int x, int y, RgbColor color);
// Stores the size drawFontText covers; false (outputs untouched) for an empty font or null.
bool fontTextSize(const Font& font, const char* utf8, int* width, int* height);
int fontLineHeight(const Font& font);  // The height of one line of text in pixels; 0 when empty

#endif
