// Internal to the text room: what a Font owns, an SDL_ttf face and the coverage of the texts
// it drew last.
#ifndef FRAMEWORK_TEXT_DETAIL_FONT_FACE_H
#define FRAMEWORK_TEXT_DETAIL_FONT_FACE_H

#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace framework::detail {

// A text's coverage as SDL_ttf's blended rendering gives it: width x height values 0-255,
// row by row.
struct Coverage {
  int width = 0, height = 0;
  std::vector<unsigned char> values;
};

// The coverage of the texts drawn last, by text: a repeated text is not rendered again.
// At most maxTexts texts and maxBytes bytes of coverage; the least recently drawn go first.
class CoverageCache {
 public:
  static constexpr std::size_t maxTexts = 64;
  static constexpr std::size_t maxBytes = std::size_t(4) << 20;

  std::shared_ptr<const Coverage> find(const std::string& text);  // Null when not kept
  void keep(const std::string& text, std::shared_ptr<const Coverage> coverage);

 private:
  struct Entry {
    std::shared_ptr<const Coverage> coverage;
    std::uint64_t lastUse;
  };
  void dropLeastRecent();
  std::unordered_map<std::string, Entry> entries_;
  std::size_t bytes_ = 0;
  std::uint64_t uses_ = 0;
};

struct FontFace {
  explicit FontFace(TTF_Font* opened) : face(opened) {}
  ~FontFace() { TTF_CloseFont(face); }
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  TTF_Font* face;
  CoverageCache cache;
};

}  // namespace framework::detail

#endif
