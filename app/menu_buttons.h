#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "gfx/button_collection.h"
#include "gfx/widget.h"
#include "platform/desktop/focus_ring.h"

class TSurfaceSortCollection;

// The mask of a menu push button's three looks; the close box has one of its own.
inline constexpr const char* MenuButtonMasks = "BT_MASK|BT_MASK|BT_MASK";

// One push button of a menu screen: the screen's enumerator for what it does, its name as the
// art and the stored files know it, its three looks "normal|pressed|disabled" and their masks,
// its place in the overlay and the state it is created in.
template <class TButton>
struct TMenuButtonPlace {
  TButton Button;
  const char* Name;
  const char* Images;
  int Left;
  int Top;
  TWidgetState State = TWidgetState::wsNormal;
  const char* Masks = MenuButtonMasks;
};

// A screen's buttons, one row for each enumerator in the enumerators' order: the row of
// enumerator i becomes the overlay's button i, so that a screen reaches its buttons by what
// they do and never looks one up by name.
template <class TButton, std::size_t N>
using TMenuButtonTable = std::array<TMenuButtonPlace<TButton>, N>;

template <class TButton, std::size_t N>
constexpr bool InEnumeratorOrder(const TMenuButtonTable<TButton, N>& table) {
  for (std::size_t i = 0; i < N; ++i)
    if (static_cast<std::size_t>(table[i].Button) != i) return false;
  return true;
}

// The close box in a screen's top right corner, alike on every screen.
template <class TButton>
constexpr TMenuButtonPlace<TButton> CloseBoxPlace(TButton button, int left, int top) {
  return {button,
          "BT_CLOSE",
          "BT_CLOSE1|BT_CLOSE2|BT_CLOSE3",
          left,
          top,
          TWidgetState::wsNormal,
          "BT_CLOSEM|BT_CLOSEM|BT_CLOSEM"};
}

std::unique_ptr<TSefraDXButton> MakeMenuButton(const char* images, const char* masks, int left, int top,
                                               TWidgetState state, const TSurfaceSortCollection* sprites);
// The focus ring's stop of a button: its picture, passed over while disabled.
TFocusStop ButtonStop(const TSefraDXButton& button);
// Adds the sprite names of "A|B|C" not yet in `names`.
void AddSpriteNames(std::vector<std::string>& names, const char* looks);

// Empties `buttons` and fills them from `table`.
template <class TButton, std::size_t N>
void BuildMenuButtons(TSefraButtonCollection& buttons, const TMenuButtonTable<TButton, N>& table,
                      const TSurfaceSortCollection* sprites) {
  buttons.Clear();
  for (const TMenuButtonPlace<TButton>& place : table)
    buttons.AddButton(place.Name,
                      MakeMenuButton(place.Images, place.Masks, place.Left, place.Top, place.State, sprites));
}

// The overlay's button of an enumerator of the open screen, which built them from its table.
template <class TButton>
TSefraDXButton& MenuButton(const TSefraButtonCollection& buttons, TButton button) {
  return *buttons.GetButton(static_cast<int>(button));
}

// Hands `action` the enumerator of each button whose pressed look has ended, in the table's order.
template <class TButton, class TAction>
void ForEachClicked(const TSefraButtonCollection& buttons, TAction action) {
  for (int i = 0; i < buttons.Count(); ++i)
    if (buttons.GetButton(i)->Clicked()) action(static_cast<TButton>(i));
}

// A press on the overlay's button under (x, y), when a normal one is there: its pressed look
// starts and its action follows when the look ends. True when a button took the press.
bool PressButtonAt(TSefraButtonCollection& buttons, int x, int y);

// The focus ring's stops of the buttons of rows [first, first + count) of a table, in that order.
template <class TButton, std::size_t N>
void AddButtonStops(std::vector<TFocusStop>& stops, const TSefraButtonCollection& buttons,
                    const TMenuButtonTable<TButton, N>& table, std::size_t first = 0, std::size_t count = N) {
  for (std::size_t i = first; i < first + count && i < N; ++i)
    stops.push_back(ButtonStop(MenuButton(buttons, table[i].Button)));
}

// The sprites the buttons of a table are drawn and hit from.
template <class TButton, std::size_t N>
void AddArtNames(std::vector<std::string>& names, const TMenuButtonTable<TButton, N>& table) {
  for (const TMenuButtonPlace<TButton>& place : table) {
    AddSpriteNames(names, place.Images);
    AddSpriteNames(names, place.Masks);
  }
}
