#pragma once

#include <cstdint>
#include <memory>

#include "app/menu_screen.h"
#include "app/screen_zone.h"
#include "game/options.h"
#include "gfx/control_collection.h"

// The options editor's places, in the overlay's pixels (its controls keep theirs in their table).
struct TOptionsZones {
  static constexpr TRect Overlay{109, 30, 382, 345};  // in the window
  static constexpr TPlace PageIcon{89, 35};
  static constexpr TPlace PageTitle{129, 52};
};

// The options editor's buttons, by what they do.
enum class TOptionsButton {
  ApplyRules,
  Cancel,
  SaveRuleSet,
  LoadRuleSet,
  ResetRules,
  BarrelsPage,
  BoltsPage,
  HolesPage,
  OtherRulesPage,
  Close
};

// The rule options editor: the house rules on four pages of drawn controls, applied to the
// game only on OK; rule-set files are saved from and loaded into the controls alone.
class TOptionsScreen final : public IMenuScreen, private TScreenContext {
public:
  explicit TOptionsScreen(const TScreenContext& context);

  TScreenKind Kind() const override { return TScreenKind::skOptions; }
  TRect Bounds() const override { return TOptionsZones::Overlay; }
  void Open() override;
  void Step() override;
  void Paint(TSurface& overlay) override;
  void MouseDown(int x, int y) override;
  // The shown page's controls from the top (an up-down's two arrows apart), the buttons, the
  // close box.
  std::vector<TFocusStop> FocusStops() const override;
  std::vector<std::string> ArtNames() const override;

  // The rules as the controls show them.
  TGameOptions ReadOptionControls() const;

  // The rules' controls, one for each rule in the rule table's order, while the screen is open.
  const TSefraControlCollection& OptionControls() const { return *FOptionControls; }
  std::uint8_t OptionsPage() const { return FOptionsPage; }

private:
  void BuildOptionControls();
  void WriteOptionControls(const TGameOptions& options);
  void ShowOptionsPage(int page);
  void Refresh();
  void SaveRules();
  void LoadRules();

  std::unique_ptr<TSefraControlCollection> FOptionControls;
  std::uint8_t FOptionsPage = 0;
};
