/*
 * Runs the statistics screen: page tabs, scroll arrows, the clear and done buttons, the rule-set
 * line and the players table's headings. Open builds the buttons, picks the page and where Done
 * leads, and asks the records for a reading. Step takes that reading when it arrives, sorts its
 * players, acts on clicked buttons and then refreshes which buttons are enabled. Paint draws the
 * chosen page, or a note while no reading is held, plus the help line. FPage, FScroll and FReading
 * are shared by ShowPage, Scroll, Refresh and PageLines, so the scroll limits follow the open
 * page's line count.
 */
#include "app/statistics_screen.h"

#include <algorithm>
#include <utility>

#include "app/menu_buttons.h"
#include "base/catalogue.h"
#include "base/cp1251.h"
#include "gfx/letters.h"
#include "gfx/surface_collection.h"
#include "records/records_messages.h"
#include "records/score_sheet.h"

namespace {

using enum TStatisticsButton;
using Z = TStatisticsZones;

// One entry per TStatisticsButton; the arrows' places come from the zones, and they also take a
// state and one more list of images.
constexpr TMenuButtonTable<TStatisticsButton, 9> kStatisticsButtons{{
    {PlayersPage, "BT_PLAYERS", "BT_PLAYERS1|BT_PLAYERS2|BT_PLAYERS3", 8, 30},
    {RecordsPage, "BT_RECORDS", "BT_RECORDS1|BT_RECORDS2|BT_RECORDS3", 110, 30},
    {DicePage, "BT_DICE", "BT_DICE1|BT_DICE2|BT_DICE3", 212, 30},
    {SheetPage, "BT_SHEET", "BT_SHEET1|BT_SHEET2|BT_SHEET3", 314, 30},
    {ClearRecords, "BT_CLEAR", "BT_CLEAR1|BT_CLEAR2|BT_CLEAR3", 374, 373},
    {Done, "BT_OK", "BT_OK|BT1_OK|BT2_OK", 476, 373},
    {ScrollUp, "BT_UP", "UP1|UP2|UP3", Z::ScrollUp.X, Z::ScrollUp.Y, TWidgetState::wsNormal, "UPM|UPM|UPM"},
    {ScrollDown, "BT_DOWN", "DOWN1|DOWN2|DOWN3", Z::ScrollDown.X, Z::ScrollDown.Y, TWidgetState::wsNormal,
     "DOWNM|DOWNM|DOWNM"},
    CloseBoxPlace(Close, 560, 6),
}};
// FocusStops splits this table at kPageTabs.size(), so the four page tabs must stay first.
static_assert(InEnumeratorOrder(kStatisticsButtons));
constexpr const char* kBackground = "STATS";

// Ties a page to its tab button and help line: Step maps a clicked tab to its page, Refresh
// disables the open page's tab and Paint picks its help.
struct TPageTab {
  TStatisticsPage Page;
  TStatisticsButton Button;
  const char* Help;
};

constexpr std::array<TPageTab, 4> kPageTabs{{
    {TStatisticsPage::Players, PlayersPage, N_("Щелчок по заголовку — порядок")},
    {TStatisticsPage::Records, RecordsPage, N_("Победы считаются в ходах победителя")},
    {TStatisticsPage::Dice, DicePage, N_("Все броски всех партий этой машины")},
    {TStatisticsPage::ScoreSheet, SheetPage, N_("В записке «—» — ход без очков")},
}};

}  // namespace

TStatisticsScreen::TStatisticsScreen(const TScreenContext& context) : TScreenContext(context) {}

void TStatisticsScreen::ShowPage(TStatisticsPage page) {
  // FPage is set first because PageLines reads it.
  FPage = page;
  FClearAsked = false;
  // The sheet opens on its latest turns, a list on its top.
  FScroll = page == TStatisticsPage::ScoreSheet ? std::max(0, PageLines() - Z::SheetRows) : 0;
  // Before Open has built the buttons there is nothing to enable.
  if (Buttons.Count() > 0) Refresh();
}

// Only sets a flag; Open clears it, so just the next opening is affected.
void TStatisticsScreen::ShowSheetFromTable() { FOpeningFromTable = true; }

void TStatisticsScreen::Open() {
  BuildMenuButtons(Buttons, kStatisticsButtons, &Sprites);
  const bool fromTable = std::exchange(FOpeningFromTable, false);
  FLeaveTo = fromTable ? TScreenKind::skTable : TScreenKind::skMainMenu;
  ShowPage(fromTable ? TStatisticsPage::ScoreSheet : FMenuPage);
  RequestReading();
}

// Dropping the old reading first disables Clear and the rule-set stop and shows the reading note
// until the records' thread answers for FRuleSet.
void TStatisticsScreen::RequestReading() {
  FReading.reset();
  Records.RequestReading(FRuleSet);
}

void TStatisticsScreen::Refresh() {
  for (const TPageTab& tab : kPageTabs) SetButtonEnabled(MenuButton(Buttons, tab.Button), tab.Page != FPage);
  SetButtonEnabled(MenuButton(Buttons, ClearRecords), FReading.has_value());
  const int lines = PageLines();
  const int shown = FPage == TStatisticsPage::ScoreSheet ? Z::SheetRows : Z::ListRows;
  // With 20 players in 14 rows, Up is on once FScroll > 0 and Down while FScroll + 14 < 20, that
  // is up to FScroll 5.
  SetButtonEnabled(MenuButton(Buttons, ScrollUp), FScroll > 0);
  SetButtonEnabled(MenuButton(Buttons, ScrollDown), FScroll + shown < lines);
}

// The records and dice pages, and the players page without a reading, count 0 lines, which keeps
// both arrows off.
int TStatisticsScreen::PageLines() const {
  if (FPage == TStatisticsPage::ScoreSheet) return static_cast<int>(ScoreSheet.Lines());
  if (FPage == TStatisticsPage::Players && FReading) return static_cast<int>(FReading->Stats.Players.size());
  return 0;
}

void TStatisticsScreen::Step() {
  // A new reading is sorted by the current column and direction so it keeps the chosen order.
  if (std::optional<TRecordsReading> reading = Records.TakeReading()) {
    FReading = std::move(reading);
    SortPlayers(FReading->Stats.Players, FSortColumn, FSortDescending);
    Refresh();
  }
  if (!Buttons.Tick()) return;
  // Leaving waits until every clicked button is handled and the buttons are refreshed.
  bool leave = false;
  ForEachClicked<TStatisticsButton>(Buttons, [&](TStatisticsButton button) {
    // Any other button cancels a pending clear, so the two Clear presses must come one right after
    // the other.
    if (button != ClearRecords) FClearAsked = false;
    switch (button) {
      case PlayersPage:
      case RecordsPage:
      case DicePage:
      case SheetPage:
        for (const TPageTab& tab : kPageTabs)
          if (tab.Button == button) ShowPage(tab.Page);
        // A glance at the sheet from the table does not change where the menu opens.
        if (FLeaveTo == TScreenKind::skMainMenu) FMenuPage = FPage;
        break;
      case ClearRecords: PressClear(); break;
      case ScrollUp: Scroll(-1); break;
      case ScrollDown: Scroll(1); break;
      case Done:
      case Close: leave = true; break;
    }
  });
  Refresh();
  if (leave) Host.SetScreen(FLeaveTo);
}

// The first press only arms FClearAsked, which Paint shows in the help line; the second empties
// the records, goes back to every game and asks for a new reading.
void TStatisticsScreen::PressClear() {
  if (!FClearAsked) {
    FClearAsked = true;
    return;
  }
  FClearAsked = false;
  Records.Clear();
  FRuleSet.reset();
  RequestReading();
}

void TStatisticsScreen::Scroll(int lines) {
  const int shown = FPage == TStatisticsPage::ScoreSheet ? Z::SheetRows : Z::ListRows;
  // With 16 players in 14 rows the bound is 2; with 14 or fewer it is 0 and the arrows do nothing.
  FScroll = std::clamp(FScroll + lines, 0, std::max(0, PageLines() - shown));
}

void TStatisticsScreen::SortBy(TPlayerColumn column) {
  // The current column flips its direction; a new column starts in its DescendingFirst direction.
  FSortDescending = column == FSortColumn ? !FSortDescending : DescendingFirst(column);
  FSortColumn = column;
  if (FReading) SortPlayers(FReading->Stats.Players, FSortColumn, FSortDescending);
}

// Every game, then each rule set the games were played under, and round again.
void TStatisticsScreen::NextRuleSet() {
  // The list comes from the reading, so nothing happens without one. The cycle runs none, first,
  // and so on to last, then none; a stored name not in the list makes find return end, which also
  // goes back to every game, as does an empty list.
  if (!FReading) return;
  const std::vector<std::string>& ruleSets = FReading->RuleSets;
  auto next = ruleSets.begin();
  if (FRuleSet) {
    next = std::find(ruleSets.begin(), ruleSets.end(), *FRuleSet);
    if (next != ruleSets.end()) ++next;
  }
  FRuleSet = next == ruleSets.end() ? std::nullopt : std::optional<std::string>(*next);
  RequestReading();
}

TStatisticsPageView TStatisticsScreen::View() const { return {Letters, Sprites}; }

void TStatisticsScreen::Paint(TSurface& overlay) {
  // The background is drawn only if its sprite was found.
  if (const TSurface* back = Sprites.FindSurface(kBackground)) overlay.Draw(0, 0, *back, false);
  const TStatisticsPageView view = View();
  const TPlace ruleSetMiddle = MiddleOf(Z::RuleSetLine);
  const std::string ruleSet = FRuleSet ? Cp1251(*FRuleSet) : Tr("все");
  Letters.DrawLine(overlay, ruleSetMiddle.X, ruleSetMiddle.Y, Tr("&1Правила: &0") + ruleSet, TLetterAlign::laCenter,
                   TLetterAlign::laCenter);

  const TRecordsStatus status = Records.Status();
  // The sheet is drawn whether or not a reading is held.
  if (FPage == TStatisticsPage::ScoreSheet) {
    PaintScoreSheetPage(overlay, view, ScoreSheet, FScroll);
  } else if (!FReading) {
    // A records notice replaces the reading note only when the records are off and a notice is
    // set.
    const bool off = !status.On && status.Notice != TRecordsNotice::None;
    PaintPageNote(overlay, view, off ? RecordsNoticeText(status.Notice) : Tr("Читаю записи…"));
  } else if (FPage == TStatisticsPage::Players) {
    PaintPlayersPage(overlay, view, FReading->Stats.Players, FSortColumn, FScroll);
  } else if (FPage == TStatisticsPage::Records) {
    PaintRecordsPage(overlay, view, FReading->Stats);
  } else {
    PaintDicePage(overlay, view, FReading->Stats.Faces);
  }

  std::string help;
  for (const TPageTab& tab : kPageTabs)
    if (tab.Page == FPage) help = Tr(tab.Help);
  // A pending clear's warning replaces the page's help.
  if (FClearAsked) help = Tr("&2Ещё раз «Очистить» — и всё стёрто");
  Letters.DrawLine(overlay, Z::HelpLine.X, Z::HelpLine.Y, help, TLetterAlign::laLeft, TLetterAlign::laCenter);
  Buttons.Draw(overlay, 0, 0);
}

void TStatisticsScreen::MouseDown(int x, int y) {
  // Buttons take the press first, then the rule-set line; headings count only on the players page.
  if (PressButtonAt(Buttons, x, y)) return;
  if (Contains(Z::RuleSetLine, x, y)) return NextRuleSet();
  if (FPage != TStatisticsPage::Players) return;
  for (const TPlayerColumnPlace& place : PlayerColumnPlaces)
    if (Contains(HeadingBox(place), x, y)) return SortBy(place.Column);
}

// Stops run tabs, rule-set line, one per heading, then the other buttons; off the players page
// each heading gets a disabled empty stop, so the number of stops stays the same on every page.
std::vector<TFocusStop> TStatisticsScreen::FocusStops() const {
  std::vector<TFocusStop> stops;
  AddButtonStops(stops, Buttons, kStatisticsButtons, 0, kPageTabs.size());
  stops.push_back({Z::RuleSetLine, FReading.has_value()});
  const bool headings = FPage == TStatisticsPage::Players && FReading.has_value();
  for (const TPlayerColumnPlace& place : PlayerColumnPlaces)
    stops.push_back(headings ? TFocusStop{HeadingBox(place)} : TFocusStop{{}, false});
  AddButtonStops(stops, Buttons, kStatisticsButtons, kPageTabs.size());
  return stops;
}

// The background, every button's images and the pages' icons.
std::vector<std::string> TStatisticsScreen::ArtNames() const {
  std::vector<std::string> names{kBackground};
  AddArtNames(names, kStatisticsButtons);
  for (const std::string& icon : StatisticsPageArtNames()) names.push_back(icon);
  return names;
}
