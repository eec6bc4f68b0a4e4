/*
 * Draws the statistics screen's pages into the overlay: the players table, the record lists, the
 * dice faces and the score sheet, plus a centred note for an empty page. Positions come from
 * TStatisticsZones and the players' column table. List rows are placed by RowMiddle, and every
 * text is centred vertically on its y. The players and score-sheet pages take a scroll offset in
 * rows and draw only the rows their zone holds; fonts and icons come from the page view.
 */
#include "app/statistics_pages.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/level_names.h"
#include "base/catalogue.h"
#include "base/cp1251.h"
#include "base/text_fill.h"
#include "gfx/letters.h"
#include "gfx/surface_collection.h"
#include "records/chi_square.h"
#include "records/score_sheet.h"

namespace {

using Z = TStatisticsZones;
using enum TLetterAlign;

constexpr std::uint32_t kBrass = 0xd4a84e;
constexpr std::uint32_t kCream = 0xf1e4c3;
constexpr std::uint32_t kBarShade = 0x0d2a1b;
constexpr const char* kBoltIcon = "BOLT";
constexpr const char* kBarrelIcon = "BARREL";

// The share is a fraction from 0 to 1, rounded to a whole percent: 0.456 becomes "46%".
std::string Percent(double share) { return std::to_string(static_cast<int>(std::lround(share * 100))) + "%"; }

// The middle line of row `row` counted from `top`, where the row's text is centred.
int RowMiddle(int top, int row) { return top + Z::RowHeight * row + Z::RowHeight / 2; }

void Text(TSurface& overlay, const TStatisticsPageView& view, int x, int y, const std::string& text,
          TLetterAlign align = laLeft) {
  view.Letters.DrawLine(overlay, x, y, text, align, laCenter);
}

void Icon(TSurface& overlay, const TStatisticsPageView& view, const char* name, int middleX, int top) {
  if (const TSurface* icon = view.Sprites.FindSurface(name)) overlay.Draw(middleX - icon->Width() / 2, top, *icon, true);
}

// A one-pixel line across the page, inset 4 pixels on each side.
void Rule(TSurface& overlay, int y) { overlay.FillRect({Z::Page.Left + 4, y, Z::Page.Width - 8, 1}, kBrass); }

// A player as the lists name one: a computer's level after the name.
std::string PlayerName(const std::string& utf8Name, bool computer, int level) {
  // Names are kept in UTF-8 and converted to Windows-1251 for the letters.
  std::string name = Cp1251(utf8Name);
  if (computer) name += " &1" + ComputerLevelName(static_cast<std::uint8_t>(level), false);
  return name;
}

std::string Figure(const TPlayerStats& player, TPlayerColumn column) {
  switch (column) {
    case TPlayerColumn::Name: return PlayerName(player.Name, player.Computer, player.Level);
    case TPlayerColumn::Games: return std::to_string(player.Games);
    case TPlayerColumn::Wins: return std::to_string(player.Wins);
    case TPlayerColumn::WinShare: return Percent(player.WinShare);
    case TPlayerColumn::AveragePoints: return std::to_string(std::lround(player.AveragePoints));
    case TPlayerColumn::BestTurn: return std::to_string(player.BestTurn);
    case TPlayerColumn::ScorelessShare: return Percent(player.ScorelessShare);
    case TPlayerColumn::BarrelFalls: return std::to_string(player.BarrelFalls);
    case TPlayerColumn::BoltPenalties: return std::to_string(player.BoltPenalties);
    case TPlayerColumn::DumpTrucks: return std::to_string(player.DumpTrucks);
  }
  // Reached only for a value outside the listed columns.
  return {};
}

// "YYYY-MM-DD" as a player reads it: "DD.MM.YY".
std::string ShortDate(std::string_view date) {
  // Any other length is shown unchanged. Characters 8 to 9 give the day, 5 to 6 the month and 2 to
  // 3 the year's last two digits.
  if (date.size() != 10) return std::string(date);
  return std::string(date.substr(8, 2)) + "." + std::string(date.substr(5, 2)) + "." + std::string(date.substr(2, 2));
}

void PaintRecordList(TSurface& overlay, const TStatisticsPageView& view, int left, const char* title,
                     const std::vector<TRecordLine>& lines) {
  Text(overlay, view, left, Z::HeadingTop + Z::HeadingHeight / 2, "&1" + Tr(title));
  // An empty list shows a note on the first row.
  if (lines.empty()) Text(overlay, view, left, RowMiddle(Z::ListTop, 0), Tr("пока нет"));
  // At most ten lines are drawn, however many are given. The rank sits at `left`, the name 26
  // pixels on, the value right-aligned at 172 and the date at 262.
  for (std::size_t i = 0; i < lines.size() && i < 10; ++i) {
    const int y = RowMiddle(Z::ListTop, static_cast<int>(i));
    Text(overlay, view, left, y, "&1" + std::to_string(i + 1) + ".");
    Text(overlay, view, left + 26, y, Cp1251(lines[i].Name));
    Text(overlay, view, left + 172, y, std::to_string(lines[i].Value), laRight);
    Text(overlay, view, left + 262, y, "&1" + ShortDate(lines[i].Date), laRight);
  }
}

std::string FairnessText(const TFaceStats& faces) {
  // The verdict depends on the number of throws and the chi-square p-value; a value outside the
  // four cases gives no text.
  switch (JudgeFairness(faces.Throws, faces.PValue)) {
    case TFairness::TooFewThrows: return Tr("Бросков пока мало, чтобы судить о костях.");
    case TFairness::Fair: return Tr("Кости честные: у честных такой разброс обычен.");
    case TFairness::Uneven: return Tr("Разброс велик: у честных костей он редок.");
    case TFairness::Unfair: return Tr("У честных костей такого разброса не бывает.");
  }
  return {};
}

// Two digits after the comma, as a Russian reader writes a fraction.
std::string Decimal(double value) {
  // The value is rounded to hundredths: 16.666 becomes 1667, shown as "16,67", and 3.05 becomes
  // 305, whose rest of 5 is padded to "3,05". An English interface uses a point instead of the
  // comma.
  const long hundredths = std::lround(value * 100);
  const long rest = hundredths % 100;
  const char* point = LanguageInUse() == TLanguage::English ? "." : ",";
  return std::to_string(hundredths / 100) + point + (rest < 10 ? "0" : "") + std::to_string(rest);
}

}  // namespace

// Each column's heading, marked for translation, or else its icon, with its left and right pixel
// edges. The name is left-aligned 4 pixels inside its left edge; every other column is
// right-aligned 4 pixels inside its right edge. Headings and rows are drawn in this order.
const std::array<TPlayerColumnPlace, PlayerColumnCount> PlayerColumnPlaces{{
    {TPlayerColumn::Name, N_("Игрок"), nullptr, 10, 140},
    {TPlayerColumn::Games, N_("Игр"), nullptr, 140, 182},
    {TPlayerColumn::Wins, N_("Поб"), nullptr, 182, 224},
    {TPlayerColumn::WinShare, "%", nullptr, 224, 282},
    {TPlayerColumn::AveragePoints, N_("Ход"), nullptr, 282, 326},
    {TPlayerColumn::BestTurn, N_("Макс"), nullptr, 326, 380},
    {TPlayerColumn::ScorelessShare, N_("Пуст"), nullptr, 380, 432},
    {TPlayerColumn::BarrelFalls, nullptr, kBarrelIcon, 432, 468},
    {TPlayerColumn::BoltPenalties, nullptr, kBoltIcon, 468, 504},
    {TPlayerColumn::DumpTrucks, N_("Сам"), nullptr, 504, 548},
}};

TRect HeadingBox(const TPlayerColumnPlace& place) {
  // The heading band over a column, as wide as the column: 182 to 224 gives 42 pixels for Wins.
  return {place.Left, Z::HeadingTop, place.Right - place.Left, Z::HeadingHeight};
}

void PaintPlayersPage(TSurface& overlay, const TStatisticsPageView& view, const std::vector<TPlayerStats>& players,
                      TPlayerColumn sortColumn, int scroll) {
  const int headingMiddle = Z::HeadingTop + Z::HeadingHeight / 2;
  for (const TPlayerColumnPlace& place : PlayerColumnPlaces) {
    const bool named = place.Column == TPlayerColumn::Name;
    const int x = named ? place.Left + 4 : place.Right - 4;
    if (place.Icon != nullptr) {
      Icon(overlay, view, place.Icon, (place.Left + place.Right) / 2, Z::HeadingTop);
      // An icon column shows it is the sort column by a 2-pixel cream underline inset 6 pixels on
      // each side; a text heading shows it by its letters prefix.
      if (place.Column == sortColumn) overlay.FillRect({place.Left + 6, Z::HeadingTop + Z::HeadingHeight - 2, place.Right - place.Left - 12, 2}, kCream);
    } else {
      Text(overlay, view, x, headingMiddle, (place.Column == sortColumn ? "&2" : "&1") + Tr(place.Heading),
           named ? laLeft : laRight);
    }
  }
  Rule(overlay, Z::ListTop - 2);
  // The headings and rule are drawn even when no games have been played.
  if (players.empty()) return PaintPageNote(overlay, view, Tr("Сыгранных партий пока нет."));
  // Rows start at the scrolled-to player and stop at ListRows or at the list's end.
  for (int row = 0; row < Z::ListRows && scroll + row < static_cast<int>(players.size()); ++row) {
    const TPlayerStats& player = players[scroll + row];
    const int y = RowMiddle(Z::ListTop, row);
    for (const TPlayerColumnPlace& place : PlayerColumnPlaces) {
      const bool named = place.Column == TPlayerColumn::Name;
      Text(overlay, view, named ? place.Left + 4 : place.Right - 4, y, Figure(player, place.Column), named ? laLeft : laRight);
    }
  }
}

void PaintRecordsPage(TSurface& overlay, const TStatisticsPageView& view, const TRecordsStats& stats) {
  // The two record lists sit side by side at x 14 and 288.
  PaintRecordList(overlay, view, 14, N_("Быстрые победы, ходов"), stats.FastestWins);
  PaintRecordList(overlay, view, 288, N_("Большие ходы, очков"), stats.BiggestTurns);
  Rule(overlay, Z::ListTop - 2);
  // The comeback block starts 8 pixels below the eleventh row's middle, under a rule 12 pixels
  // above it, clear of the ten list rows.
  const int top = RowMiddle(Z::ListTop, 10) + 8;
  Rule(overlay, top - 12);
  Text(overlay, view, 14, top + 2, Tr("&1Лучший отыгрыш"));
  // With no comeback recorded, only the note is drawn under the title.
  if (!stats.BestComeback) return Text(overlay, view, 14, top + 22, Tr("пока нет"));
  const TComeback& comeback = *stats.BestComeback;
  Text(overlay, view, 14, top + 22,
       FillText(Tr("%s: победа с %d очков, отставание %d &1%s"),
                {Cp1251(comeback.Line.Name), std::to_string(comeback.Total), std::to_string(comeback.Line.Value),
                 ShortDate(comeback.Line.Date)}));
}

void PaintDicePage(TSurface& overlay, const TStatisticsPageView& view, const TFaceStats& faces) {
  Text(overlay, view, 14, Z::HeadingTop + Z::HeadingHeight / 2,
       FillText(Tr("&1Грани за все броски: %d костей"), {std::to_string(faces.Throws)}));
  Rule(overlay, Z::ListTop - 2);
  // The bars reach their end at a quarter of the throws; the fair sixth is marked.
  constexpr int kBarLeft = 206;
  constexpr int kBarWidth = 320;
  constexpr double kFullBar = 0.25;
  constexpr int kRowHeight = 28;
  // 320 / 6 / 0.25 = 213.3, truncated to 213, so the fair mark stands at x 419. A face thrown
  // exactly one time in six fills 213 of the bar's 320 pixels.
  const int fairX = kBarLeft + static_cast<int>(kBarWidth / 6.0 / kFullBar);
  for (int face = 0; face < 6; ++face) {
    const int y = Z::ListTop + 14 + kRowHeight * face;
    // With no throws every share is 0 and every bar is empty.
    const double share = faces.Throws > 0 ? static_cast<double>(faces.Counts[face]) / faces.Throws : 0;
    Text(overlay, view, 20, y, "&1" + std::to_string(face + 1));
    Text(overlay, view, 100, y, std::to_string(faces.Counts[face]), laRight);
    Text(overlay, view, 190, y, Decimal(share * 100) + "%", laRight);
    // A share above a quarter is drawn as a full bar.
    const int length = static_cast<int>(std::min(1.0, share / kFullBar) * kBarWidth);
    // The shade fills the whole bar, the brass length is drawn over it, and the fair mark is drawn
    // last, 20 pixels tall, so it stands above the bar on both sides.
    overlay.FillRect({kBarLeft, y - 7, kBarWidth, 14}, kBarShade);
    overlay.FillRect({kBarLeft, y - 7, length, 14}, kBrass);
    overlay.FillRect({fairX, y - 10, 2, 20}, kCream);
  }
  // Below the six face rows, which start 14 pixels under ListTop and are 28 pixels apart.
  const int verdictY = Z::ListTop + 14 + kRowHeight * 6 + 6;
  Text(overlay, view, fairX, verdictY - 14, Tr("&1честная 1/6"), laCenter);
  Text(overlay, view, 14, verdictY + 14,
       FillText(Tr("Проверка хи-квадрат: %s, p = %s"), {Decimal(faces.ChiSquare), Decimal(faces.PValue)}));
  Text(overlay, view, 14, verdictY + 36, "&1" + FairnessText(faces));
}

void PaintScoreSheetPage(TSurface& overlay, const TStatisticsPageView& view, const TScoreSheet& sheet, int scroll) {
  const std::vector<TSheetColumn>& columns = sheet.Columns();
  if (columns.empty()) return PaintPageNote(overlay, view, Tr("Записка пуста: партия ещё не начата."));
  // A column: the total, then the bolts and the barrel's tries under their icons.
  constexpr int kGroupWidth = 86;
  // The space from the page's left to the scroll arrows, less 8 pixels, is split evenly among the
  // players' columns. Each 86-pixel group is centred in its share; the total ends at +44, the
  // bolts sit at +57 and the barrel tries at +78.
  const int width = (Z::ScrollUp.X - Z::Page.Left - 8) / static_cast<int>(columns.size());
  const int bandTop = Z::HeadingTop + 18;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const int left = Z::Page.Left + 6 + width * static_cast<int>(c) + (width - kGroupWidth) / 2;
    const TSheetColumn& column = columns[c];
    Text(overlay, view, left + kGroupWidth / 2, Z::HeadingTop + 8, "&1" + column.Name, laCenter);
    Icon(overlay, view, kBoltIcon, left + 57, bandTop - 4);
    Icon(overlay, view, kBarrelIcon, left + 78, bandTop - 4);
    // The previous total is followed through every entry, scrolled-off ones too, so the first
    // shown row is compared with its real predecessor; the first entry is compared with 0.
    int before = 0;
    for (std::size_t line = 0; line < column.Entries.size(); ++line) {
      const TSheetEntry& entry = column.Entries[line];
      const int row = static_cast<int>(line) - scroll;
      if (row >= 0 && row < Z::SheetRows) {
        const int y = RowMiddle(Z::SheetTop, row);
        // A lost turn is a dash as on paper, unless a penalty changed the total.
        std::string total = std::to_string(entry.Total);
        // A total is marked with the &2 prefix when it is marked ByOther, or when the turn scored
        // nothing yet the total changed. A scoreless turn with an unchanged total shows a dash.
        if (entry.ByOther || (!entry.Scored && entry.Total != before)) total = "&2" + total;
        else if (!entry.Scored) total = Cp1251("—");
        Text(overlay, view, left + 44, y, total, laRight);
        // Bolts and barrel tries are shown only when above zero.
        if (entry.Bolts > 0) Text(overlay, view, left + 57, y, "&1" + std::to_string(entry.Bolts), laCenter);
        if (entry.BarrelTries > 0) Text(overlay, view, left + 78, y, "&1" + std::to_string(entry.BarrelTries), laCenter);
      }
      before = entry.Total;
    }
  }
  Rule(overlay, Z::SheetTop - 2);
}

void PaintPageNote(TSurface& overlay, const TStatisticsPageView& view, const std::string& text) {
  // The note is centred on the page both across and down.
  view.Letters.DrawText(overlay, Z::Page.Left + Z::Page.Width / 2, Z::Page.Top + Z::Page.Height / 2, text, laCenter,
                        laCenter, 2);
}

// The icons the pages draw, for loading with the screen's art.
std::vector<std::string> StatisticsPageArtNames() { return {kBoltIcon, kBarrelIcon}; }
