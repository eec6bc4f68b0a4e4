/*
 * Runs the main menu screen on the overlay. Open builds the button collection from the table
 * below, and Refresh sets each button's state from the game. Step reads the clicks and either
 * switches screens through the host or runs the save and load dialogs. Paint draws the background,
 * the version and five text lines that light up under the mouse. MouseMove records which line is
 * hovered, and MouseDown acts on that line when no button is hit. Keyboard focus passes through
 * the column buttons, then the five lines, then the close box, and PressStop sends the line stops
 * to the same ActOnLine.
 */
#include "app/main_menu_screen.h"

#include <array>
#include <optional>

#include "app/menu_buttons.h"
#include "app/settings.h"
#include "base/catalogue.h"
#include "base/cp1251.h"
#include "base/file_version.h"
#include "game/game.h"
#include "gfx/letters.h"
#include "gfx/surface_collection.h"
#include "platform/api/message_box.h"
#include "platform/desktop/link_opener.h"
#include "platform/dialogs/file_dialog.h"

namespace {

using enum TMainMenuButton;

// Each row gives the button, its art name, its frames and its place, with the column spaced 34
// pixels apart. The disabled states here do not last: Open runs Refresh, which enables every
// button except Save and Load, whose states depend on the game.
constexpr TMenuButtonTable<TMainMenuButton, 8> kMainMenuButtons{{
    {BackToTable, "BT_OK", "BT_OK|BT1_OK|BT2_OK", 202, 38},
    {Players, "BT_PLAYERS", "BT_PLAYERS1|BT_PLAYERS2|BT_PLAYERS3", 202, 72, TWidgetState::wsDisabled},
    {Options, "BT_OPTIONS", "BT_OPTIONS1|BT_OPTIONS2|BT_OPTIONS3", 202, 106, TWidgetState::wsDisabled},
    {SaveGame, "BT_SAVE", "BT_SAVE1|BT_SAVE2|BT_SAVE3", 202, 140, TWidgetState::wsDisabled},
    {LoadGame, "BT_LOAD", "BT_LOAD1|BT_LOAD2|BT_LOAD3", 202, 174, TWidgetState::wsDisabled},
    {Network, "BT_NET", "BT_NET1|BT_NET2|BT_NET3", 202, 208},
    {Statistics, "BT_STATS", "BT_STATS1|BT_STATS2|BT_STATS3", 202, 242},
    CloseBoxPlace(Close, 286, 6),
}};
// The focus-stop indices below count on Close being the table's last entry.
static_assert(InEnumeratorOrder(kMainMenuButtons));
constexpr const char* kBackground = "MENU2";

// The credit lines: the project, the rules page beside the executable, the project's address.
constexpr const char* kAuthorLine = N_("Проект \"Тысяча\"");
constexpr const char* kWebLine = N_("Правила игры: rules.html");
constexpr const char* kMailLink = "mailto:team@thousand-dice.example";

// The close box is kept for the end of the focus order, after the credit and play lines.
constexpr std::size_t kColumnButtons = kMainMenuButtons.size() - 1;
// With 8 buttons, kColumnButtons is 7. The column buttons take stops 0 to 6, then come author 7,
// web 8, pace 9, chances 10, language 11 and the close box 12. FocusStops must push the stops in
// this same order.
constexpr int kAuthorStop = static_cast<int>(kColumnButtons);
constexpr int kWebStop = kAuthorStop + 1;
constexpr int kPaceStop = kWebStop + 1;
constexpr int kChancesStop = kPaceStop + 1;
constexpr int kLanguageStop = kChancesStop + 1;

// This is indexed by TComputerPace's integer value. Being sized by ComputerPaceCount, it holds one
// name for each pace.
constexpr std::array<const char*, ComputerPaceCount> kPaceNames{N_("обычный"), N_("быстрый"), N_("мгновенный")};

// The save flag chooses between a save and an open dialog and picks its title. The filter is on
// "sav" files, starting in the given folder.
TFileDialogRequest SavedGameRequest(bool save, const std::string& folder) {
  return {save, save ? TrUtf8("Запись игры") : TrUtf8("Чтение игры"), TrUtf8("Файлы записи"), "sav", folder};
}

}  // namespace

// The version text is read once, here, and reused on every paint.
TMainMenuScreen::TMainMenuScreen(const TScreenContext& context) : TScreenContext(context), FVersionText(FileVersionText()) {}

void TMainMenuScreen::Open() {
  BuildMenuButtons(Buttons, kMainMenuButtons, &Sprites);
  Refresh();
}

// Save is allowed only in a local game that is not over, and Load only in a local game. Every
// other button is enabled.
void TMainMenuScreen::Refresh() {
  const bool netGame = Game.NetGame();
  for (const auto& place : kMainMenuButtons) {
    bool enabled = true;
    if (place.Button == SaveGame) enabled = !Game.GameOver() && !netGame;
    if (place.Button == LoadGame) enabled = !netGame;
    SetButtonEnabled(MenuButton(Buttons, place.Button), enabled);
  }
}

void TMainMenuScreen::Step() {
  // The chosen screen is kept and only opened after ForEachClicked has walked this screen's
  // buttons, because opening another screen builds its own buttons. If several buttons are
  // clicked, the last one wins.
  if (!Buttons.Tick()) return;
  std::optional<TScreenKind> target;
  ForEachClicked<TMainMenuButton>(Buttons, [&](TMainMenuButton button) {
    switch (button) {
      case BackToTable:
      case Close: target = TScreenKind::skTable; break;
      case SaveGame: Save(); break;
      case LoadGame: Load(); break;
      case Players: target = TScreenKind::skPlayers; break;
      case Options: target = TScreenKind::skOptions; break;
      case Network: target = TScreenKind::skNetwork; break;
      case Statistics: target = TScreenKind::skStatistics; break;
    }
  });
  if (target) Host.SetScreen(*target);
}

void TMainMenuScreen::Save() {
  // An empty name means the dialog was dismissed, so no message is shown.
  const std::string file = Host.RunFileDialog(SavedGameRequest(true, DialogFolder));
  if (file.empty()) return;
  Messages.Show(Game.SaveGame(file) ? Tr("Игра успешно сохранена!") : Tr("Ошибка сохранения игры!"));
}

void TMainMenuScreen::Load() {
  const std::string file = Host.RunFileDialog(SavedGameRequest(false, DialogFolder));
  if (file.empty()) return;
  Messages.Show(Game.LoadGame(file) ? Tr("Игра успешно загружена!") : Tr("Ошибка чтения игры!"));
}

void TMainMenuScreen::Paint(TSurface& overlay) {
  // A missing background is skipped and the lines are still drawn. A line starts with "&2" rather
  // than "&1" while it is hovered.
  if (const TSurface* back = Sprites.FindSurface(kBackground)) overlay.Draw(0, 0, *back, false);
  const auto line = [this, &overlay](TPlace place, const std::string& text) {
    Letters.DrawLine(overlay, place.X, place.Y, text, TLetterAlign::laLeft, TLetterAlign::laCenter);
  };
  using Z = TMainMenuZones;
  line(Z::VersionLine, "&1" + FVersionText);
  // The language line is right-aligned at its end point, so its left edge moves with the length of
  // its text.
  Letters.DrawLine(overlay, Z::LanguageLineEnd.X, Z::LanguageLineEnd.Y,
                   (FHoverLink == HoverLanguage ? "&2" : "&1") + LanguageText(), TLetterAlign::laRight,
                   TLetterAlign::laCenter);
  line(Z::AuthorLine, (FHoverLink == HoverAuthor ? "&2" : "&1") + Tr(kAuthorLine));
  line(Z::WebLine, (FHoverLink == HoverWeb ? "&2" : "&1") + Tr(kWebLine));
  line(Z::PaceLine, (FHoverLink == HoverPace ? "&2" : "&1") + PaceText());
  line(Z::ChancesLine, (FHoverLink == HoverChances ? "&2" : "&1") + ChancesText());
  Buttons.Draw(overlay, 0, 0);
}

void TMainMenuScreen::MouseDown(int x, int y) {
  // A press that misses every button acts on the line last set by MouseMove. HoverNone changes
  // nothing.
  if (!PressButtonAt(Buttons, x, y)) ActOnLine(FHoverLink);
}

void TMainMenuScreen::ActOnLine(std::uint8_t line) {
  if (line == HoverWeb) Links.Open(RulesPageFile);
  if (line == HoverAuthor) Links.Open(kMailLink);
  TPlaySettings play = Host.PlaySettings();
  // The pace cycles through the three paces, for example 2 goes to (2 + 1) % 3 = 0.
  if (line == HoverPace) play.Pace = static_cast<TComputerPace>((static_cast<int>(play.Pace) + 1) % ComputerPaceCount);
  if (line == HoverChances) play.ShowChances = !play.ShowChances;
  if (line == HoverLanguage) {
    // When no language is set, the one in use counts as chosen. The choice toggles between the two
    // languages.
    const TLanguage next = play.Language.value_or(LanguageInUse()) == TLanguage::Russian ? TLanguage::English
                                                                                           : TLanguage::Russian;
    play.Language = next;
    // The art of each language is loaded at start; a change mid-run would mix the two.
    if (next != LanguageInUse()) Messages.Show(Tr("Язык сменится\r\nпри следующем запуске"));
  }
  // The host is told only when something changed, so the author and web lines leave the settings
  // alone.
  if (!(play == Host.PlaySettings())) Host.ChangePlaySettings(play);
}

std::string TMainMenuScreen::PaceText() const {
  return Tr("Темп: ") + Tr(kPaceNames[static_cast<int>(Host.PlaySettings().Pace)]);
}

std::string TMainMenuScreen::ChancesText() const {
  return Host.PlaySettings().ShowChances ? Tr("Шансы: да") : Tr("Шансы: нет");
}

// Each language by its own name, so that a player finds theirs whatever the screen speaks.
std::string TMainMenuScreen::LanguageText() const {
  const TLanguage chosen = Host.PlaySettings().Language.value_or(LanguageInUse());
  return Tr("Язык: ") + Cp1251(chosen == TLanguage::Russian ? "Русский" : "English");
}

TFocusStop TMainMenuScreen::LineStop(TPlace place, const std::string& line) const {
  // Lines are drawn vertically centred on place.Y, so the box starts half a line higher. For
  // example, a height of 14 at Y 300 gives a top of 293.
  const int height = Letters.LineHeight(line);
  return {{place.X, place.Y - height / 2, Letters.TextWidth(line), height}};
}

std::vector<TFocusStop> TMainMenuScreen::FocusStops() const {
  std::vector<TFocusStop> stops;
  // The column buttons are indices [0, 7). The close box, [7, end), is added last.
  AddButtonStops(stops, Buttons, kMainMenuButtons, 0, kColumnButtons);
  stops.push_back(LineStop(TMainMenuZones::AuthorLine, Tr(kAuthorLine)));
  stops.push_back(LineStop(TMainMenuZones::WebLine, Tr(kWebLine)));
  stops.push_back(LineStop(TMainMenuZones::PaceLine, PaceText()));
  stops.push_back(LineStop(TMainMenuZones::ChancesLine, ChancesText()));
  const std::string language = LanguageText();
  const TPlace end = TMainMenuZones::LanguageLineEnd;
  // The left edge is the end point minus the text width, matching the right-aligned paint.
  stops.push_back(LineStop({end.X - Letters.TextWidth(language), end.Y}, language));
  AddButtonStops(stops, Buttons, kMainMenuButtons, kColumnButtons);
  return stops;
}

std::vector<std::string> TMainMenuScreen::ArtNames() const {
  // The background comes first, followed by the art of every button.
  std::vector<std::string> names{kBackground};
  AddArtNames(names, kMainMenuButtons);
  return names;
}

// The credit and play lines act straight away: the rules line's band for the mouse lies
// above its letters, so a press in their middle would miss it.
void TMainMenuScreen::PressStop(int index, const TFocusStop& stop) {
  if (index == kAuthorStop) return ActOnLine(HoverAuthor);
  if (index == kWebStop) return ActOnLine(HoverWeb);
  if (index == kPaceStop) return ActOnLine(HoverPace);
  if (index == kChancesStop) return ActOnLine(HoverChances);
  if (index == kLanguageStop) return ActOnLine(HoverLanguage);
  // Any other stop, whether a column button or the close box, goes to IMenuScreen::PressStop.
  IMenuScreen::PressStop(index, stop);
}

void TMainMenuScreen::MouseMove(int x, int y) {
  // The hover is cleared on every move. If zones overlap, the later check wins, with the language
  // zone checked last.
  FHoverLink = HoverNone;
  if (Contains(TMainMenuZones::AuthorLink, x, y)) FHoverLink = HoverAuthor;
  if (Contains(TMainMenuZones::WebLink, x, y)) FHoverLink = HoverWeb;
  if (Contains(TMainMenuZones::PaceLink, x, y)) FHoverLink = HoverPace;
  if (Contains(TMainMenuZones::ChancesLink, x, y)) FHoverLink = HoverChances;
  if (Contains(TMainMenuZones::LanguageLink, x, y)) FHoverLink = HoverLanguage;
}
