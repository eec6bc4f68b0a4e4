#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/screen_zone.h"
#include "records/player_order.h"
#include "records/records_stats.h"

class TLettersCollection;
class TScoreSheet;
class TSurface;
class TSurfaceSortCollection;

enum class TStatisticsPage : std::uint8_t { Players, Records, Dice, ScoreSheet };

// The statistics screen's places, in the overlay's pixels.
struct TStatisticsZones {
  static constexpr TRect Overlay{8, 5, 584, 410};  // in the window
  // A press moves the figures on to the next rule set the games were played under.
  static constexpr TRect RuleSetLine{416, 31, 162, 26};
  static constexpr TRect Page{6, 64, 572, 298};
  // A list's lines; the score sheet's start lower, under the players' names and the icons.
  static constexpr int RowHeight = 19;
  static constexpr int ListTop = 92;
  static constexpr int ListRows = 14;
  static constexpr int SheetTop = 112;
  static constexpr int SheetRows = 12;
  // The players table's headings: a press on one orders the players by its column.
  static constexpr int HeadingTop = 66;
  static constexpr int HeadingHeight = 24;
  static constexpr TPlace HelpLine{14, 387};
  static constexpr TPlace ScrollUp{556, 94};
  static constexpr TPlace ScrollDown{556, 346};
};

// A column of the players table: its heading, a word or an icon, and its band [Left, Right);
// the name reads from the left, the figures up to the right.
struct TPlayerColumnPlace {
  TPlayerColumn Column;
  const char* Heading;
  const char* Icon;
  int Left;
  int Right;
};
extern const std::array<TPlayerColumnPlace, PlayerColumnCount> PlayerColumnPlaces;  // in the columns' order

TRect HeadingBox(const TPlayerColumnPlace& place);

// What the pages are drawn with.
struct TStatisticsPageView {
  const TLettersCollection& Letters;
  const TSurfaceSortCollection& Sprites;
};

// Each page into the overlay, from the line `scroll` on where the page scrolls.
void PaintPlayersPage(TSurface& overlay, const TStatisticsPageView& view, const std::vector<TPlayerStats>& players,
                      TPlayerColumn sortColumn, int scroll);
void PaintRecordsPage(TSurface& overlay, const TStatisticsPageView& view, const TRecordsStats& stats);
void PaintDicePage(TSurface& overlay, const TStatisticsPageView& view, const TFaceStats& faces);
void PaintScoreSheetPage(TSurface& overlay, const TStatisticsPageView& view, const TScoreSheet& sheet, int scroll);
// A line of text in the middle of the page, for a page with nothing to show.
void PaintPageNote(TSurface& overlay, const TStatisticsPageView& view, const std::string& text);

// The icons the pages draw.
std::vector<std::string> StatisticsPageArtNames();
