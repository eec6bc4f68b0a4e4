/*
 * Sends a window mouse event to the visible overlay first, in its own pixels, then to the dice
 * panel, then to the table.
 */
#include "app/mouse_routing.h"

#include "app/screen_zone.h"

TRoutedMouse RouteMouse(int x, int y, bool menuVisible, const TRect& menuBounds, const TRect& diePanel) {
  if (menuVisible && Contains(menuBounds, x, y)) return {TMouseTarget::mtMenu, x - menuBounds.Left, y - menuBounds.Top};
  if (Contains(diePanel, x, y)) return {TMouseTarget::mtDicePanel, x, y};
  return {TMouseTarget::mtTable, x, y};
}
