/*
 * Builds the overlay's push buttons from their look and mask names, passes a mouse press to the
 * button under it, gives the focus ring a button's stop, and splits "A|B|C" look lists into
 * distinct sprite names for the art check.
 */
#include "app/menu_buttons.h"

#include <algorithm>
#include <string_view>

std::unique_ptr<TSefraDXButton> MakeMenuButton(const char* images, const char* masks, int left, int top,
                                               TWidgetState state, const TSurfaceSortCollection* sprites) {
  auto button = std::make_unique<TSefraDXButton>();
  button->SetImages(sprites);
  button->SetImageNames(images);
  button->SetMaskNames(masks);
  button->SetLeft(left);
  button->SetTop(top);
  button->SetState(state);
  return button;
}

bool PressButtonAt(TSefraButtonCollection& buttons, int x, int y) {
  // A null button means no normal button took the press, so the caller goes on to its own zones.
  TSefraDXButton* button = buttons.GetButton(buttons.MouseDown(x, y, 0, 0));
  if (button == nullptr) return false;
  button->Press();
  return true;
}

// A pressed button keeps the focus: only a disabled one is passed over.
TFocusStop ButtonStop(const TSefraDXButton& button) {
  return {ButtonBox(button), button.State() != TWidgetState::wsDisabled};
}

void AddSpriteNames(std::vector<std::string>& names, const char* looks) {
  std::string_view rest(looks);
  while (!rest.empty()) {
    const std::size_t bar = rest.find('|');
    const std::string name(rest.substr(0, bar));
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    // With no bar left, the last name has been taken and the loop ends. Empty pieces, as in
    // "A||B", are skipped, and "X|Y|X" adds X and Y once each.
    rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
  }
}
