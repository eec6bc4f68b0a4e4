#pragma once

#include <cstdint>
#include <string>

#include "app/menu_screen.h"
#include "app/screen_zone.h"

// The main menu's places, in the overlay's pixels.
struct TMainMenuZones {
  static constexpr TRect Overlay{145, 5, 310, 363};  // in the window
  static constexpr TPlace VersionLine{12, 284};
  // The language from the next start, its letters ending here.
  static constexpr TPlace LanguageLineEnd{298, 284};
  static constexpr TRect LanguageLink{140, 276, 170, 17};
  static constexpr TPlace AuthorLine{67, 303};
  static constexpr TPlace WebLine{58, 323};
  // The bands that light a credit line up under the mouse, the overlay's width across.
  static constexpr TRect AuthorLink{0, 294, 310, 19};
  static constexpr TRect WebLink{0, 314, 310, 7};
  // The choices of play: a press moves the computer's pace on, or shows or hides the chances.
  static constexpr TPlace PaceLine{12, 343};
  static constexpr TPlace ChancesLine{196, 343};
  static constexpr TRect PaceLink{0, 335, 184, 17};
  static constexpr TRect ChancesLink{184, 335, 126, 17};
};

// The main menu's buttons, by what they do.
enum class TMainMenuButton { BackToTable, Players, Options, SaveGame, LoadGame, Network, Statistics, Close };

// The main menu: the way to the other screens, saving and loading a game, the version and
// the credit lines.
class TMainMenuScreen final : public IMenuScreen, private TScreenContext {
public:
  static constexpr std::uint8_t HoverNone = 0;
  static constexpr std::uint8_t HoverWeb = 1;
  static constexpr std::uint8_t HoverAuthor = 2;
  static constexpr std::uint8_t HoverPace = 3;
  static constexpr std::uint8_t HoverChances = 4;
  static constexpr std::uint8_t HoverLanguage = 5;

  explicit TMainMenuScreen(const TScreenContext& context);

  TScreenKind Kind() const override { return TScreenKind::skMainMenu; }
  TRect Bounds() const override { return TMainMenuZones::Overlay; }
  void Open() override;
  void Step() override;
  void Paint(TSurface& overlay) override;
  void MouseDown(int x, int y) override;
  void MouseMove(int x, int y) override;
  // The buttons, the credit lines, the close box.
  std::vector<TFocusStop> FocusStops() const override;
  void PressStop(int index, const TFocusStop& stop) override;
  std::vector<std::string> ArtNames() const override;

  // The credit line under the mouse.
  std::uint8_t HoverLink() const { return FHoverLink; }

private:
  void Refresh();
  void Save();
  void Load();
  void ActOnLine(std::uint8_t line);
  // The ring round a line's letters, Windows-1251.
  TFocusStop LineStop(TPlace place, const std::string& text) const;
  std::string PaceText() const;
  std::string ChancesText() const;
  std::string LanguageText() const;

  std::string FVersionText;
  std::uint8_t FHoverLink = HoverNone;
};
