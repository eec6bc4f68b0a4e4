/*
 * Builds the four table buttons with the first two disabled and the last two normal, and finds a
 * button by name, letters compared one by one with case ignored; the first name in Names that
 * matches wins.
 */
#include "game/table_buttons.h"

#include <cctype>

TTableButtons::TTableButtons()
    : FButtons{TPushButton(TButtonState::Disabled), TPushButton(TButtonState::Disabled),
               TPushButton(TButtonState::Normal), TPushButton(TButtonState::Normal)} {}

const TPushButton* TTableButtons::Find(std::string_view name) const {
  auto sameLetters = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      // Each byte goes through unsigned char before toupper, so bytes above 127 never reach it as
      // negative values.
      if (std::toupper(static_cast<unsigned char>(a[i])) !=
          std::toupper(static_cast<unsigned char>(b[i])))
        return false;
    }
    return true;
  };
  for (int i = 0; i < Count; ++i) {
    if (sameLetters(Names[i], name)) return &FButtons[i];
  }
  return nullptr;
}
