/*
 * The players screen edits the game's player list and builds a new player from a typed name, a
 * kind and a computer's level. Each step first refreshes which buttons may be pressed, from the
 * live player list and the typed name. It then acts on the clicked buttons by handing adds and
 * deletes to the host's table loop. Mouse presses and focus moves decide whether the name field
 * holds the caret, and key presses edit the name only while it does. Paint draws the list with the
 * selected row barred, then the new player's lines.
 */
#include "app/players_screen.h"

#include <algorithm>
#include <array>

#include "app/level_names.h"
#include "app/menu_buttons.h"
#include "base/catalogue.h"
#include "base/cp1251.h"
#include "game/computer_player.h"
#include "game/game.h"
#include "gfx/letters.h"
#include "gfx/surface_collection.h"
#include "net/net_table_loop.h"

namespace {

using enum TPlayersButton;

// Each button's name, the art names it is drawn from, and its top left corner in the overlay; the
// close box sits at the top right.
constexpr TMenuButtonTable<TPlayersButton, 4> kPlayersButtons{{
    {Done, "BT_OK", "BT_OK|BT1_OK|BT2_OK", 274, 36},
    {DeletePlayer, "BT_DELETE", "BT_DEL|BT1_DEL|BT2_DEL", 274, 68},
    {AddPlayer, "BT_ADD", "BT_ADD|BT1_ADD|BT2_ADD", 274, 280},
    CloseBoxPlace(Close, 358, 6),
}};
// The table must list the buttons in the enum's order, or the build fails.
static_assert(InEnumeratorOrder(kPlayersButtons));
constexpr const char* kBackground = "PLAYERS";
constexpr const char* kSelectionBar = "PN_UP";

// The focus order has a row for each place of the list, then the name field.
constexpr int kNameStop = TPlayers::MaxPlayers;

// The caret blinks over 35 steps: shown on phases 0 to 20, hidden on 21 to 34, then round again.
constexpr int kCaretCycle = 35;
constexpr int kCaretShownUpTo = 20;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kEnter = 13;
// The levels the level line offers: normal, risky, strong.
constexpr int kChoosableLevels = ComputerLevelStrong + 1;

// A name holds at most nine bytes; each accepted key adds one Windows-1251 byte.
constexpr std::size_t kNameLength = 9;

// An exact, case-sensitive match against every listed player; a taken name keeps Add disabled.
bool NameTaken(const TPlayers& players, const std::string& name) {
  for (int i = 0; i < players.Count(); ++i)
    if (players.Player(i).FName == name) return true;
  return false;
}

// What a player's name may hold: Cyrillic and Latin letters, digits and a fixed set of signs
// (no space).
bool IsNameCharacter(std::uint8_t code) {
  // The signs are converted once to Windows-1251, so that a sign written with a multi-byte
  // character in the source becomes a single byte that can be compared with a key code.
  static const std::string kSigns = Cp1251("!@#№$;%^:&?*()-_+=\\}{[]<>.,/~'\"");
  if ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return true;
  // Windows-1251: А..я are 0xC0..0xFF, Ё 0xA8, ё 0xB8.
  if (code >= 0xC0 || code == 0xA8 || code == 0xB8) return true;
  // Any other byte is refused, space and control codes such as Backspace and Enter among them.
  return kSigns.find(static_cast<char>(code)) != std::string::npos;
}

}  // namespace

// The field starts with a default name, so Add can be pressed without typing while no listed
// player has that name.
TPlayersScreen::TPlayersScreen(const TScreenContext& context)
    : TScreenContext(context), FNewPlayerName(Tr("Игрок 1")) {}

// The caret is dropped and the buttons are built before the first refresh sets which of them are
// enabled.
void TPlayersScreen::Open() {
  FCaretPhase = -1;
  BuildMenuButtons(Buttons, kPlayersButtons, &Sprites);
  Refresh();
}

void TPlayersScreen::Refresh() {
  const TPlayers& players = Game.Players();
  TSefraDXButton& deleteButton = MenuButton(Buttons, DeletePlayer);
  // Delete needs at least one player.
  SetButtonEnabled(deleteButton, players.Count() > 0);
  // A client may not delete a player that another machine added.
  const bool foreignSelected =
      FSelectedPlayer >= 0 && FSelectedPlayer < players.Count() && !players.Player(FSelectedPlayer).FLocal;
  // This comes after SetButtonEnabled, so it overrides an enabled state on a client.
  if (Game.NetGame() && !Game.NetHost() && foreignSelected) deleteButton.SetState(TWidgetState::wsDisabled);
  // Add needs a non-empty name that no player has, and room in the list.
  const bool nameAcceptable = !FNewPlayerName.empty() && !NameTaken(players, FNewPlayerName);
  SetButtonEnabled(MenuButton(Buttons, AddPlayer), !players.Full() && nameAcceptable);
}

void TPlayersScreen::Step() {
  // The refresh runs every step, because the list can change without this screen, for example
  // through the network.
  Refresh();
  const TPlayers& players = Game.Players();
  // A change of count, from this screen or another machine, puts the selection on the top row.
  // This step then takes no clicks and the caret does not advance.
  if (players.Count() != FKnownPlayerCount) {
    FSelectedPlayer = 0;
    FKnownPlayerCount = static_cast<std::uint8_t>(players.Count());
    return;
  }
  Buttons.Tick();
  bool leave = false;
  ForEachClicked<TPlayersButton>(Buttons, [&](TPlayersButton button) {
    switch (button) {
      case Done:
      case Close: leave = true; break;
      case DeletePlayer:
        // The game hands the turn on when the deleted player had it; in a network game every
        // machine deletes it (a client's deletion comes back from the host).
        Host.TableLoop().DeletePlayer(FSelectedPlayer);
        // `players` refers to the live list, so once the deletion has taken effect the count is
        // already lower. With three players and the last one selected, the selection moves to row
        // 1; when the list becomes empty it becomes -1.
        if (FSelectedPlayer >= players.Count()) FSelectedPlayer = players.Count() - 1;
        break;
      case AddPlayer: {
        TPlayer player;
        player.FName = FNewPlayerName;
        player.FKind = FNewPlayerKind;
        player.FLevel = FNewPlayerLevel;
        // Local and with a fresh score; in a network game every machine gets it too.
        Host.TableLoop().AddPlayer(std::move(player));
        if (FSelectedPlayer < 0) FSelectedPlayer = 0;
        // An empty name keeps Add disabled until a new name is typed.
        FNewPlayerName.clear();
        break;
      }
    }
  });
  // The blink only advances while the name field has the caret, wrapping at 35.
  if (FCaretPhase >= 0) FCaretPhase = (FCaretPhase + 1) % kCaretCycle;
  if (leave) {
    Host.SetScreen(TScreenKind::skMainMenu);
    Game.UpdateButtons();
  }
}

void TPlayersScreen::MouseDown(int x, int y) {
  using Z = TPlayersZones;
  // A press on a button takes the click whole and drops the caret.
  if (PressButtonAt(Buttons, x, y)) {
    FCaretPhase = -1;
    return;
  }
  if (Contains(Z::PlayerList, x, y)) {
    // With rows 29 pixels high from y 67, a press at y 130 gives (130 - 67) / 29 = 2, the third
    // row. A press on a row below the last player leaves the selection as it was.
    const int row = (y - Z::PlayerList.Top) / Z::RowHeight;
    if (row < Game.Players().Count()) FSelectedPlayer = row;
    FCaretPhase = -1;
    return;
  }
  if (Contains(Z::KindLine, x, y)) {
    // Toggles between 0 and 1; any other value becomes 1.
    FNewPlayerKind = FNewPlayerKind == 1 ? 0 : 1;
    FCaretPhase = -1;
  }
  // The level line answers only while the kind is computer, and it moves the level through 0, 1
  // and 2, then back to 0.
  if (FNewPlayerKind == PlayerKindComputer && Contains(Z::LevelLine, x, y)) {
    FNewPlayerLevel = static_cast<std::uint8_t>((FNewPlayerLevel + 1) % kChoosableLevels);
    FCaretPhase = -1;
  }
  // A press on the name field restarts the blink at its shown phase.
  if (Contains(NameFieldZone(), x, y)) FCaretPhase = 0;
}

TRect TPlayersScreen::NameFieldZone() const {
  using Z = TPlayersZones;
  TRect field = Z::NameField;
  // With no name typed the field spans max(135 + 0, 264 - 10) = 254 pixels, reaching the box's
  // right edge; it grows only once the name is wider than 119 pixels.
  field.Width = std::max(field.Width + Letters.TextWidth(FNewPlayerName), Z::NameBoxRight - field.Left);
  return field;
}

void TPlayersScreen::KeyPress(std::uint8_t key) {
  // Keys are ignored unless the name field has the caret.
  if (FCaretPhase < 0) return;
  if (key == kEnter) {
    // Pressed whatever its state: the next step's refresh takes a press it may not have back.
    MenuButton(Buttons, AddPlayer).Press();
    return;
  }
  if (key == kBackspace && !FNewPlayerName.empty()) FNewPlayerName.pop_back();
  // Backspace is no name character, so it only removes a byte; a name already nine bytes long
  // takes no more.
  if (IsNameCharacter(key) && FNewPlayerName.size() < kNameLength) FNewPlayerName.push_back(static_cast<char>(key));
}

std::vector<TFocusStop> TPlayersScreen::FocusStops() const {
  using Z = TPlayersZones;
  std::vector<TFocusStop> stops;
  // Every place of the list gets a stop, an unlisted one empty and off, so the name field's index
  // is always kNameStop.
  for (int row = 0; row < TPlayers::MaxPlayers; ++row) {
    const bool listed = row < Game.Players().Count();
    stops.push_back({listed ? Z::Row(row) : TRect{}, listed});
  }
  stops.push_back({NameFieldZone(), true, true});
  // The ring of the kind and level lines keeps their left, top and height but ends at
  // LineRingRight: 262 - 12 = 250 pixels instead of 275.
  const auto line = [](const TRect& zone) {
    return TRect{zone.Left, zone.Top, Z::LineRingRight - zone.Left, zone.Height};
  };
  stops.push_back({line(Z::KindLine)});
  const bool computer = FNewPlayerKind == PlayerKindComputer;
  // The level stop stays in the list, empty and off for a human, so the buttons' stop indices do
  // not move.
  stops.push_back({computer ? line(Z::LevelLine) : TRect{}, computer});
  AddButtonStops(stops, Buttons, kPlayersButtons);
  return stops;
}

// Focus on the name field gives it the caret from a shown phase; focus anywhere else removes it.
void TPlayersScreen::FocusMoved(int index) { FCaretPhase = index == kNameStop ? 0 : -1; }

std::vector<std::string> TPlayersScreen::ArtNames() const {
  std::vector<std::string> names{kBackground, kSelectionBar};
  AddArtNames(names, kPlayersButtons);
  return names;
}

void TPlayersScreen::Paint(TSurface& overlay) {
  using Z = TPlayersZones;
  // The background is drawn only when its sprite is loaded.
  if (const TSurface* back = Sprites.FindSurface(kBackground)) overlay.Draw(0, 0, *back, false);
  // Texts are centred vertically on the given y.
  const auto text = [this, &overlay](int x, int y, const std::string& line, TLetterAlign align = TLetterAlign::laLeft) {
    Letters.DrawLine(overlay, x, y, line, align, TLetterAlign::laCenter);
  };
  const TPlayers& players = Game.Players();
  for (int i = 0; i < players.Count(); ++i) {
    // Row i's text line is 82 + 29 * i, so row 2's is 140.
    const int y = Z::FirstRowMiddle + Z::RowHeight * i;
    const bool selected = i == FSelectedPlayer;
    const std::string prefix = selected ? "&2" : "&0";
    // The bar is drawn only behind the selected row and only when its sprite is loaded, centred on
    // the row's text line.
    if (const TSurface* bar = selected ? Sprites.FindSurface(kSelectionBar) : nullptr)
      overlay.Draw(Z::SelectionBarLeft, y - bar->Height() / 2, *bar, true);
    const TPlayer& player = players.Player(i);
    text(Z::NameColumn, y, prefix + player.FName);
    text(Z::KindColumn, y, prefix + (player.FKind == 0 ? Tr("человек") : Tr("компьютер")), TLetterAlign::laCenter);
    // A kind 0 player shows dashes for the level and a computer player shows its level's name; any
    // other kind shows no level.
    if (player.FKind == 0) text(Z::LevelColumn, y, prefix + "---");
    if (player.FKind == PlayerKindComputer) text(Z::LevelColumn, y, prefix + ComputerLevelName(player.FLevel, false));
  }
  const bool caretShown = FCaretPhase >= 0 && FCaretPhase <= kCaretShownUpTo;
  text(Z::NameText.X, Z::NameText.Y, FNewPlayerName + (caretShown ? "_" : ""));
  // Only kinds 0 and 1 draw the kind and level lines.
  if (FNewPlayerKind == 0) {
    text(Z::KindText.X, Z::KindText.Y, Tr("ЧЕЛОВЕК"));
    text(Z::LevelText.X, Z::LevelText.Y, "---");
  } else if (FNewPlayerKind == 1) {
    text(Z::KindText.X, Z::KindText.Y, Tr("КОМПЬЮТЕР"));
    text(Z::LevelText.X, Z::LevelText.Y, ComputerLevelName(FNewPlayerLevel, true));
  }
  Buttons.Draw(overlay, 0, 0);
}
