// Hand-written: the replacement that SDL_ttf needs (16-bit characters, U+FFFE) is no
// library's rule, and the check is one pass over Unicode's table of well-formed sequences.
#include "framework/text/detail/utf8_repair.h"

namespace framework::detail {

namespace {

const char replacement[] = "\xEF\xBF\xBD";  // U+FFFD

// A lead byte's sequence length and the range its second byte must lie in (Unicode's table
// of well-formed byte sequences); length 0 for a byte that cannot start one.
struct Lead {
  int length;
  unsigned char low, high;
};

Lead leadOf(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x80, 0x9F};  // No surrogates
  if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};  // Nothing beyond U+10FFFF
  return {0, 0, 0};
}

bool inRange(unsigned char byte, unsigned char low, unsigned char high) {
  return byte >= low && byte <= high;
}

}  // namespace

std::string repairedUtf8(const char* text) {
  std::string repaired;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  std::size_t i = 0;
  while (bytes[i] != 0) {
    if (bytes[i] < 0x80) {
      repaired += static_cast<char>(bytes[i++]);
      continue;
    }
    const Lead lead = leadOf(bytes[i]);
    // The longest well-formed start is taken, and never a byte past the terminating zero:
    // zero lies in no range, so the scan stops on it.
    std::size_t end = i + 1;
    if (lead.length > 0 && inRange(bytes[end], lead.low, lead.high)) {
      ++end;
      while (end < i + static_cast<std::size_t>(lead.length) && inRange(bytes[end], 0x80, 0xBF)) ++end;
    }
    const bool complete = lead.length > 0 && end == i + static_cast<std::size_t>(lead.length);
    // U+FFFE is EF BF BE; every four-byte sequence lies beyond U+FFFF.
    const bool swappedMark = complete && bytes[i] == 0xEF && bytes[i + 1] == 0xBF && bytes[i + 2] == 0xBE;
    if (complete && lead.length < 4 && !swappedMark) {
      repaired.append(text + i, text + end);
    } else {
      repaired += replacement;
    }
    i = end;
  }
  return repaired;
}

}  // namespace framework::detail
