/*
 * Builds one drawn button per table button and keeps their looks in step with the game's buttons.
 * Show copies each game button's state into its widget before the table is painted; ButtonAt does
 * the same before asking the widgets which one a press hits, so the hit test uses the current
 * states.
 */
#include "app/table_button_views.h"

#include <memory>
#include <string>

#include "app/table_zones.h"

namespace {

struct TTableButtonPlace {
  TPlace Corner;
  const char* Images;
};

// In the order of TTableButtons::TIndex.
constexpr TTableButtonPlace kPlaces[TTableButtons::Count] = {
    {TTableZones::ThrowButton, "BT_DO|BT1_DO|BT2_DO"},
    {TTableZones::RecordButton, "BT_CAN|BT1_CAN|BT2_CAN"},
    {TTableZones::StartButton, "BT_START|BT1_START|BT2_START"},
    {TTableZones::MenuButton, "BT_MENU|BT1_MENU|BT2_MENU"},
};

}  // namespace

// Widget i is added i-th, so index i in the collection matches TTableButtons index i, which Show
// and ButtonAt rely on.
TTableButtonViews::TTableButtonViews(const TSurfaceSortCollection* sprites) {
  for (int i = 0; i < TTableButtons::Count; ++i) {
    auto widget = std::make_unique<TSefraDXButton>();
    widget->SetImages(sprites);
    widget->SetLeft(kPlaces[i].Corner.X);
    widget->SetTop(kPlaces[i].Corner.Y);
    widget->SetImageNames(kPlaces[i].Images);
    widget->SetMaskNames("BT_MASK|BT_MASK|BT_MASK");
    FWidgets.AddButton(std::string(TTableButtons::Names[i]), std::move(widget));
  }
}

const TSefraButtonCollection& TTableButtonViews::Show(const TTableButtons& buttons) {
  for (int i = 0; i < TTableButtons::Count; ++i)
    FWidgets.GetButton(i)->SetState(LookOf(buttons[static_cast<TTableButtons::TIndex>(i)].State()));
  return FWidgets;
}

std::optional<TTableButtons::TIndex> TTableButtonViews::ButtonAt(const TTableButtons& buttons, int x, int y) {
  Show(buttons);
  const int hit = FWidgets.MouseDown(x, y, 0, 0);
  // A negative result means no widget took the press.
  if (hit < 0) return std::nullopt;
  return static_cast<TTableButtons::TIndex>(hit);
}

const TSefraDXButton* TTableButtonViews::FindButton(std::string_view name) const {
  return FWidgets.FindButton(std::string(name));
}
