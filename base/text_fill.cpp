/*
 * Copies the pattern one character at a time, replacing each recognised placeholder with its
 * value.
 */
#include "base/text_fill.h"

namespace {

bool IsType(std::string_view pattern, std::size_t at) {
  return at < pattern.size() && (pattern[at] == 's' || pattern[at] == 'd');
}

}  // namespace

std::string FillText(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  text.reserve(pattern.size() + 16);
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Sequential placeholders advance next; a numbered one chooses its own index and leaves next
    // alone, so "%2$s %s" gives the second value and then the first.
    std::size_t value = next;
    std::size_t last = 0;  // the placeholder's last character, 0 for none
    if (pattern[i] == '%' && IsType(pattern, i + 1)) {
      last = i + 1;
      ++next;
    } else if (pattern[i] == '%' && i + 2 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9' &&
               pattern[i + 2] == '$' && IsType(pattern, i + 3)) {
      value = static_cast<std::size_t>(pattern[i + 1] - '1');
      last = i + 3;
    }
    // An index past the values copies only the '%' here; the rest of the placeholder follows as
    // plain characters.
    if (last != 0 && value < values.size()) {
      text += *(values.begin() + value);
      i = last;
    } else {
      text += pattern[i];
    }
  }
  return text;
}
