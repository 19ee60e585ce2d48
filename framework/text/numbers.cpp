#include "framework/text/numbers.h"

#include <cstdio>

#include "framework/text/text.h"

namespace {

constexpr int bufferSize = 255;
constexpr int signCellWidth = 8;

// Fixed-point formats for 1 to 15 decimals; any other count uses "%.16g".
const char* realFormat(int decimals) {
  static const char* const fixed[] = {"%.1f",  "%.2f",  "%.3f",  "%.4f",  "%.5f",
                                      "%.6f",  "%.7f",  "%.8f",  "%.9f",  "%.10f",
                                      "%.11f", "%.12f", "%.13f", "%.14f", "%.15f"};
  if (decimals >= 1 && decimals <= 15) return fixed[decimals - 1];
  return "%.16g";
}

int printFormatted(const char* text, bool shifted, int x, int y, RgbColor foreground,
                   bool withBackground, RgbColor background, int minLength) {
  // The skipped sign cell is neither drawn nor counted towards the minimum length.
  const int start = shifted ? static_cast<int>(static_cast<unsigned>(x) + signCellWidth) : x;
  return printText(text, start, y, foreground, withBackground, background, minLength);
}

}  // namespace

int printInt(std::int32_t value, int x, int y, RgbColor foreground, bool withBackground,
             RgbColor background, bool signCell, int minLength) {
  char text[bufferSize];
  std::snprintf(text, sizeof text, "%i", value);
  return printFormatted(text, signCell && value >= 0, x, y, foreground, withBackground,
                        background, minLength);
}

int printUnsigned(std::uint32_t value, int x, int y, RgbColor foreground, bool withBackground,
                  RgbColor background, bool signCell, int minLength) {
  char text[bufferSize];
  std::snprintf(text, sizeof text, "%u", value);
  return printFormatted(text, signCell, x, y, foreground, withBackground, background, minLength);
}

int printReal(double value, int decimals, int x, int y, RgbColor foreground, bool withBackground,
              RgbColor background, bool signCell, int minLength) {
  char text[bufferSize];
  // A fixed-point rendering too long for the buffer (magnitudes of about
  // 1e237 and up) is shown in the "%.16g" form instead of being cut short.
  const int length = std::snprintf(text, sizeof text, realFormat(decimals), value);
  if (length < 0 || length >= bufferSize) std::snprintf(text, sizeof text, "%.16g", value);
  return printFormatted(text, signCell && value >= 0.0, x, y, foreground, withBackground,
                        background, minLength);
}
