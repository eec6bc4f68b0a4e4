/*
 * Draws the table screen from the game and, if given, the advice, reading both afresh on each
 * call. Draw paints the background, column heads, both dice trays and then the score rows, panel
 * and buttons, so each later layer covers the earlier ones. AddToKey feeds a frame key with the
 * values these drawing steps read, so a window can tell whether a redraw would change anything.
 * Every sprite is looked up by name, and a missing one is skipped.
 */
#include "game/table_view.h"

#include <cstdio>
#include <string>

#include "dice/die_sprites.h"
#include "game/game.h"
#include "gfx/button_collection.h"
#include "gfx/letters.h"
#include "gfx/panels.h"
#include "gfx/surface_collection.h"

namespace {

// The tray is filled with this colour before its dice are drawn, so dice from the last frame are
// wiped.
constexpr std::uint32_t kTrayColor = 0x000000;
// A tray is 330 wide, so five dice of 66 fill it exactly.
constexpr int kDieStep = 66;  // the width of a die sprite

struct THead {
  const char* Sprite;
  int X;
};
// Column head sprites and their x offsets from the table's left edge, all drawn at HeadsTop with
// the colour key.
constexpr THead kHeads[] = {{"STAT", 342}, {"SCORE", 492}, {"BOLT", 524}, {"BARREL", 560}};

// Places of a score row, from the table's left edge.
constexpr int kCursorX = 340;
constexpr int kIconX = 342;
constexpr int kNameX = 380;
// The score is right-aligned to end here; the bolts and barrel counters are centred on their
// places.
constexpr int kScoreX = 520;
constexpr int kBoltsX = 540;
constexpr int kBarrelX = 576;
constexpr int kMessageLineSpacing = 3;
// Track and bar colours of a player's chance bar, two pixels high.
constexpr std::uint32_t kChanceTrack = 0x0d2a1b;
constexpr std::uint32_t kChanceBar = 0xd4a84e;
constexpr int kChanceBarHeight = 2;

}  // namespace

// The background goes first because it covers the whole client area; everything after it is drawn
// over it.
void TTableView::Draw(TSurface& target, const TRect& client) const {
  DrawSprite(target, "BACK", client.Left, client.Top, false);
  for (const THead& head : kHeads) DrawSprite(target, head.Sprite, client.Left + head.X, client.Top + HeadsTop, true);
  DrawLooseDice(target, client);
  DrawKeptDice(target, client);
  DrawPlayers(target, client);
}

// Any value Draw reads from the game, advice or buttons needs to be added here too, or a changed
// screen may be taken for the last one.
void TTableView::AddToKey(TFrameKey& key) const {
  for (const TZarnik& die : FGame.RowDice()) {
    key.Add(die.Shown);
    key.Add(die.Kept);
    key.Add(die.Face);
    key.Add(DieSpriteFrame(die));
  }
  key.Add(FGame.Players().Count());
  key.Add(FGame.CurrentPlayerIndex());
  for (int i = 0; i < FGame.Players().Count(); ++i) {
    const TPlayer& player = FGame.Players().Player(i);
    key.Add(player.FName);
    for (const int value :
         {static_cast<int>(player.FScore), static_cast<int>(player.FBolts), static_cast<int>(player.FBarrelTries),
          static_cast<int>(player.FBarrelFalls), player.Total()})
      key.Add(value);
    key.Add(player.FEntered);
    key.Add(player.FStandIn);
  }
  const TGameOptions& rules = FGame.Options();
  // Only the rules the status icons and barrel counters read.
  for (const int rule :
       {static_cast<int>(rules.NEEDENTERGAME), static_cast<int>(rules.HOLE1SCORE1), static_cast<int>(rules.HOLE1SCORE2),
        static_cast<int>(rules.HOLE2SCORE1), static_cast<int>(rules.HOLE2SCORE2), static_cast<int>(rules.BARRELSTYPE),
        static_cast<int>(rules.BARRELSSCORE)})
    key.Add(rule);
  key.Add(FGame.MessagePhase());
  key.Add(PanelText());
  if (FAdvice != nullptr)
    for (const double chance : FAdvice->Chances) key.Add(static_cast<int>(chance * ChanceBarWidth));
  key.Add(FAdvice != nullptr && FAdvice->Offered);
  for (int i = 0; i < FArt.Buttons.Count(); ++i) {
    const TSefraDXButton& button = *FArt.Buttons.GetButton(i);
    key.Add(static_cast<int>(button.State()));
    key.Add(button.Visible());
  }
}

void TTableView::DrawLooseDice(TSurface& target, const TRect& client) const {
  DrawTray(target, client.Left + LooseTray.Left, client.Top + LooseTray.Top, false);
}

void TTableView::DrawKeptDice(TSurface& target, const TRect& client) const {
  DrawTray(target, client.Left + KeptTray.Left, client.Top + KeptTray.Top, true);
}

// Both trays use LooseTray's size, which equals KeptTray's. Dice are laid left to right in row
// order, taking only the shown dice whose kept flag matches this tray.
void TTableView::DrawTray(TSurface& target, int left, int top, bool kept) const {
  target.FillRect({left, top, LooseTray.Width, LooseTray.Height}, kTrayColor);
  int x = left;
  for (const TZarnik& die : FGame.RowDice()) {
    if (!die.Shown || die.Kept != kept) continue;
    if (const TSurface* sprite = FArt.DieSprites.FindSurface(DieSpriteName(die.Face, DieSpriteFrame(die))))
      target.Draw(x, top, *sprite, false);
    // The place is taken whether or not the sprite exists.
    x += kDieStep;
  }
}

void TTableView::DrawPlayers(TSurface& target, const TRect& client) const {
  for (int i = 0; i < FGame.Players().Count(); ++i) DrawPlayerRow(target, client, i);
  // The panel is drawn at its open or closing phase; its text and the advice control appear only
  // at phase 0.
  DrawPanels(target, FArt.Sprites, PanelX, PanelY, FGame.MessagePhase(), PanelSteps, "PAN_L", "PAN_R");
  // The text shows only on a panel that stands open.
  if (FGame.MessagePhase() == 0)
    FArt.Letters.DrawText(target, PanelX, PanelY, PanelText(), TLetterAlign::laCenter, TLetterAlign::laCenter,
                          kMessageLineSpacing);
  if (FGame.MessagePhase() == 0 && FAdvice != nullptr && FAdvice->Offered)
    DrawSprite(target, "HINT", AdviceControl.Left, AdviceControl.Top, true);
  FArt.Buttons.Draw(target, 0, 0);
}

void TTableView::DrawPlayerRow(TSurface& target, const TRect& client, int index) const {
  const TPlayer& player = FGame.Players().Player(index);
  // Rows are RowPitch apart: seat 2's middle lies at client.Top + 67 + 58 = 125.
  const int middle = client.Top + FirstRowMiddle + RowPitch * index;
  const bool current = index == FGame.CurrentPlayerIndex();
  // The current player's texts carry a different colour prefix from the others'.
  const std::string colour = current ? "&2" : "&0";
  const TLettersCollection& letters = FArt.Letters;
  constexpr TLetterAlign kCenter = TLetterAlign::laCenter;

  if (current) DrawCentred(target, "PN_UP", client.Left + kCursorX, middle);
  letters.DrawLine(target, client.Left + kNameX, middle, colour + player.FName, TLetterAlign::laLeft, kCenter);
  DrawChance(target, client, index, middle);
  // A player its machine left behind shows who plays it now instead of its standing.
  if (player.FStandIn)
    DrawCentred(target, "COMP", client.Left + kIconX, middle);
  else
    DrawStatusIcons(target, client.Left + kIconX, middle, player.Total(), player.FEntered);
  letters.DrawLine(target, client.Left + kScoreX, middle, colour + std::to_string(player.FScore),
                   TLetterAlign::laRight, kCenter);
  letters.DrawLine(target, client.Left + kBoltsX, middle, colour + std::to_string(player.FBolts), kCenter, kCenter);

  // On the score barrel the first try is the seat itself, not a miss.
  const int tries = player.FBarrelTries;
  // Worked numbers: three tries show as 2 misses when BARRELSTYPE is not 2, and as 3 on the open
  // barrel.
  const int misses = tries > 0 && FGame.Options().BARRELSTYPE != 2 ? tries - 1 : tries;
  // Two ints, a slash and the terminator need at most 24 bytes.
  char counters[32];
  std::snprintf(counters, sizeof counters, "%d/%d", static_cast<int>(player.FBarrelFalls), misses);
  letters.DrawLine(target, client.Left + kBarrelX, middle, colour + counters, kCenter, kCenter);
}

// The advice's text wins only when it is not empty; a reference is returned, so the text must
// outlive its use.
const std::string& TTableView::PanelText() const {
  return FAdvice != nullptr && !FAdvice->PanelText.empty() ? FAdvice->PanelText : FGame.Message();
}

void TTableView::DrawChance(TSurface& target, const TRect& client, int index, int middle) const {
  // Without advice, or for a seat past the chances given, no bar is drawn.
  if (FAdvice == nullptr || index >= static_cast<int>(FAdvice->Chances.size())) return;
  const int top = middle + ChanceBarBelowMiddle;
  // Rounded to the nearest pixel: a chance of 0.25 gives 23.0 + 0.5, so 23 pixels; a chance of 1
  // gives the full 92.
  const int length = static_cast<int>(FAdvice->Chances[index] * ChanceBarWidth + 0.5);
  // The full-width track goes first so the shorter bar lies over it.
  target.FillRect({client.Left + ChanceBarX, top, ChanceBarWidth, kChanceBarHeight}, kChanceTrack);
  target.FillRect({client.Left + ChanceBarX, top, length, kChanceBarHeight}, kChanceBar);
}

void TTableView::DrawStatusIcons(TSurface& target, int x, int middle, int total, bool entered) const {
  const TGameOptions& rules = FGame.Options();
  // The entry icon shows only while entering is required and not yet done.
  if (!entered && rules.NEEDENTERGAME) DrawCentred(target, "SCORE", x, middle);
  // The hole icon reads the bounds only, whether or not the holes are in play.
  const bool inHole1 = rules.HOLE1SCORE1 <= total && total < rules.HOLE1SCORE2;
  const bool inHole2 = rules.HOLE2SCORE1 <= total && total < rules.HOLE2SCORE2;
  if (inHole1 || inHole2) DrawCentred(target, "SPADE", x, middle);
  // A total of exactly 1000 takes STAT; otherwise, on the score barrel, any total at or above its
  // score takes BARREL.
  if (total == 1000)
    DrawCentred(target, "STAT", x, middle);
  else if (rules.BARRELSTYPE == 1 && total >= rules.BARRELSSCORE)
    DrawCentred(target, "BARREL", x, middle);
}

void TTableView::DrawSprite(TSurface& target, const char* name, int x, int y, bool transparent) const {
  if (const TSurface* sprite = FArt.Sprites.FindSurface(name)) target.Draw(x, y, *sprite, transparent);
}

void TTableView::DrawCentred(TSurface& target, const char* name, int x, int middle) const {
  // Top edge = middle minus half the height: a sprite 21 high centred on 67 starts at 57.
  if (const TSurface* sprite = FArt.Sprites.FindSurface(name)) target.Draw(x, middle - sprite->Height() / 2, *sprite, true);
}
