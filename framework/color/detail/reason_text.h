// Internal to the framework: the text of why the last call of a room failed, as imageError,
// audioError and fontError hand it out. Not part of the public interface.
#ifndef FRAMEWORK_COLOR_DETAIL_REASON_TEXT_H
#define FRAMEWORK_COLOR_DETAIL_REASON_TEXT_H

#include <algorithm>
#include <string>

namespace framework::detail {

// One fixed buffer for the whole run, so a pointer handed out stays readable after the next
// call (as in printf("%d %s", load(...), imageError()), whose arguments may be worked out in
// either order); a longer text is cut short.
template <std::size_t Size>
class ReasonText {
 public:
  void keep(const std::string& text) {
    const std::size_t length = std::min(text.size(), Size - 1);
    text.copy(text_, length);
    text_[length] = '\0';
  }
  void clear() { text_[0] = '\0'; }
  const char* text() const { return text_; }

 private:
  char text_[Size] = {};
};

// A file name as a reason shows it; a null one still gives a readable line.
inline std::string shownFileName(const char* fileName) {
  return fileName != nullptr ? fileName : "(no file name)";
}

}  // namespace framework::detail

#endif
