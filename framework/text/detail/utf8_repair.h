// Internal to the text room: UTF-8 made safe for SDL_ttf 2.0, which reads past the end of
// a text on bytes such as 0xFF and addresses characters in 16 bits only.
#ifndef FRAMEWORK_TEXT_DETAIL_UTF8_REPAIR_H
#define FRAMEWORK_TEXT_DETAIL_UTF8_REPAIR_H

#include <string>

namespace framework::detail {

// The text with every maximal ill-formed subsequence (Unicode's rule for U+FFFD), every
// character beyond U+FFFF and the noncharacter U+FFFE (which SDL_ttf takes for a swapped
// byte-order mark) replaced by U+FFFD; well-formed text comes back unchanged.
std::string repairedUtf8(const char* text);

}  // namespace framework::detail

#endif
