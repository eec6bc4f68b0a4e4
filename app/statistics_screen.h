#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/menu_screen.h"
#include "app/statistics_pages.h"
#include "records/player_order.h"
#include "records/records_access.h"

// The statistics screen's buttons, by what they do.
enum class TStatisticsButton {
  PlayersPage,
  RecordsPage,
  DicePage,
  SheetPage,
  ClearRecords,
  Done,
  ScrollUp,
  ScrollDown,
  Close,
};

// The kept games' figures on three pages (players, records, the dice), and the score sheet of
// the game in progress. The figures are asked for when the screen opens and shown once the
// records' thread has read them: no tick waits on the file.
class TStatisticsScreen final : public IMenuScreen, private TScreenContext {
public:
  explicit TStatisticsScreen(const TScreenContext& context);

  TScreenKind Kind() const override { return TScreenKind::skStatistics; }
  TRect Bounds() const override { return TStatisticsZones::Overlay; }
  void Open() override;
  void Step() override;
  void Paint(TSurface& overlay) override;
  void MouseDown(int x, int y) override;
  // The page tabs, the rule-set line, the players' headings, the arrows, the buttons, the
  // close box.
  std::vector<TFocusStop> FocusStops() const override;
  std::vector<std::string> ArtNames() const override;

  // The next opening is the table's: on the score sheet, and «Готово» goes back to the table.
  // From the main menu the screen opens on the page last chosen there.
  void ShowSheetFromTable();
  TStatisticsPage Page() const { return FPage; }
  // The figures shown; none until the records' thread has read them.
  const std::optional<TRecordsReading>& Reading() const { return FReading; }
  // The players' order: by this column, largest first or not.
  TPlayerColumn SortColumn() const { return FSortColumn; }
  bool SortDescending() const { return FSortDescending; }
  // The rule-set file the figures are narrowed to; none: every game.
  const std::optional<std::string>& RuleSet() const { return FRuleSet; }

private:
  void ShowPage(TStatisticsPage page);
  void Refresh();
  void RequestReading();
  void SortBy(TPlayerColumn column);
  void NextRuleSet();
  void PressClear();
  void Scroll(int lines);
  // The lines the open page holds, and how many it shows at once.
  int PageLines() const;
  TStatisticsPageView View() const;

  TStatisticsPage FPage = TStatisticsPage::Players;
  TStatisticsPage FMenuPage = TStatisticsPage::Players;
  std::optional<TRecordsReading> FReading;
  TPlayerColumn FSortColumn = TPlayerColumn::Wins;
  bool FSortDescending = true;
  std::optional<std::string> FRuleSet;
  int FScroll = 0;             // the first line shown of a page that scrolls
  bool FClearAsked = false;
  bool FOpeningFromTable = false;
  TScreenKind FLeaveTo = TScreenKind::skMainMenu;  // where «Готово» goes    // «Очистить» was pressed once; a second press empties the records
};
