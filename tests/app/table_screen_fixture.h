/*
 * Gives table-screen tests one shown main window and the helpers they act through. SetUp builds
 * and shows the form and stops the test unless its load error is zero. AddPlayer goes through the
 * window's ArrangeGame seam; Click and ClickBanner press the left mouse at a button's visible mask
 * point or the banner strip's middle. Steps advances the local table loop once per count. The
 * sound, link and clock fakes come from TWindowTest.
 */
#pragma once

#include <string>

#include "app/table_zones.h"
#include "game/game.h"
#include "gfx/button_collection.h"
#include "tests/app/table_presses.h"
#include "tests/app/window_fixture.h"

// The real main window on the built containers, with players added through the loop
// and the mouse pressed where a table button's mask is visible.
class TTableScreenTest : public TWindowTest {
protected:
  void SetUp() override {
    Form = MakeForm();
    Form->FormShow();
    ASSERT_EQ(Form->LoadError(), 0);
  }

  void AddPlayer(const std::string& name, std::uint8_t kind) {
    TPlayer player;
    player.FName = name;
    player.FKind = kind;
    Form->ArrangeGame([&](TNetTableLoop& loop) {
      loop.AddPlayer(player);
      // The buttons are recomputed once the player is in, so a following StateOf sees the new
      // roster.
      loop.Game().UpdateButtons();
    });
  }

  void Click(TTableButtons::TIndex button) {
    const std::optional<TPlace> point = PointOnTableButton(*Form, button);
    // An ASSERT in a void helper ends only this helper, so a missing BT_MASK leaves the click
    // undone while the test goes on.
    ASSERT_TRUE(point.has_value());
    Form->DXDrawMouseDown(TMouseButton::mbLeft, point->X, point->Y);
  }
  void ClickBanner() {
    const TPlace middle = MiddleOf(TTableZones::BannerStrip);
    Form->DXDrawMouseDown(TMouseButton::mbLeft, middle.X, middle.Y);
  }
  TWidgetState StateOf(TTableButtons::TIndex button) const { return LookOf(Form->Game().Buttons()[button].State()); }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) Form->LocalTableStep();
  }
  int Played(int effect) const { return static_cast<int>(std::count(Sound.Played.begin(), Sound.Played.end(), effect)); }

  std::unique_ptr<TfmMain> Form;
};
