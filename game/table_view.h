#pragma once

#include <string>
#include <vector>

#include "platform/api/present_gate.h"
#include "platform/sdl/surface.h"

class TGame;
class TLettersCollection;
class TSefraButtonCollection;
class TSurfaceSortCollection;

// What the table screen is drawn from besides the game: the window's sprite lists, its font
// and the drawn table buttons.
struct TTableArt {
  const TSurfaceSortCollection& Sprites;     // "graph.col"
  const TSurfaceSortCollection& DieSprites;  // "face_frame" of the row dice
  const TLettersCollection& Letters;
  const TSefraButtonCollection& Buttons;
};

// What the window lays over the game's own state: level 2's advice in the message panel
// instead of the game's message, and every player's chance to win under their name.
struct TTableAdvice {
  std::string PanelText;        // Windows-1251; empty: the game's message
  std::vector<double> Chances;  // by seat, adding up to 1; empty: none shown
  bool Offered = false;         // the advice control stands in the panel's corner
};

// Draws the table screen of a game: background, column heads, the two dice trays, the score
// table, the message panel and the table buttons. Reads the game afresh on every call and
// changes nothing. A sprite that is missing draws nothing.
class TTableView {
public:
  // Places on the 600 x 420 table surface.
  static constexpr TRect KeptTray{4, 4, 330, 88};
  static constexpr TRect LooseTray{4, 264, 330, 88};
  static constexpr int HeadsTop = 22;
  static constexpr int FirstRowMiddle = 67;
  static constexpr int RowPitch = 29;
  static constexpr int PanelX = 468;
  static constexpr int PanelY = 278;
  static constexpr int PanelSteps = 10;

  // A chance's bar under a player's name: its track, and its length at a chance of 1.
  static constexpr int ChanceBarX = 380;
  static constexpr int ChanceBarWidth = 92;
  static constexpr int ChanceBarBelowMiddle = 10;
  // The advice control, where a press asks for the advice as H does.
  static constexpr TRect AdviceControl{572, 251, 18, 18};

  TTableView(const TGame& game, const TTableArt& art, const TTableAdvice* advice = nullptr)
      : FGame(game), FArt(art), FAdvice(advice) {}

  // The whole screen; `client` is the table surface's client rectangle (its corner is 0, 0 in
  // practice; the message panel and the buttons keep their absolute places).
  void Draw(TSurface& target, const TRect& client) const;
  // What Draw reads of the game and the buttons, so that a window can tell from a few hundred
  // words whether the screen would come out as last time. The sprites and fonts are taken as
  // fixed once loaded.
  void AddToKey(TFrameKey& key) const;
  // The row dice still to throw (shown, not kept), side by side in the lower tray.
  void DrawLooseDice(TSurface& target, const TRect& client) const;
  // The row dice set aside in this turn, side by side in the upper tray.
  void DrawKeptDice(TSurface& target, const TRect& client) const;
  // The score table, the message panel and the buttons.
  void DrawPlayers(TSurface& target, const TRect& client) const;

private:
  void DrawTray(TSurface& target, int left, int top, bool kept) const;
  void DrawPlayerRow(TSurface& target, const TRect& client, int index) const;
  // The status icons of a player, later ones covering earlier ones.
  void DrawStatusIcons(TSurface& target, int x, int middle, int total, bool entered) const;
  // The sprite with its top left corner at (x, y), if the list has it.
  void DrawSprite(TSurface& target, const char* name, int x, int y, bool transparent) const;
  // The sprite with its colour key, vertically centred on `middle`.
  void DrawCentred(TSurface& target, const char* name, int x, int middle) const;

  // The panel's text: the advice, or else the game's message.
  const std::string& PanelText() const;
  void DrawChance(TSurface& target, const TRect& client, int index, int middle) const;

  const TGame& FGame;
  TTableArt FArt;
  const TTableAdvice* FAdvice;
};
