#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "records/record_rows.h"

// One turn on the score sheet, in its player's column.
struct TSheetEntry {
  int Turn = 0;       // the game's turn number, from 1
  int Total = 0;      // the player's total after the turn
  int Points = 0;     // what the turn added; 0 when it was lost
  bool Scored = false;  // false: nothing written, a dash on paper
  int Bolts = 0;        // the player's bolts after the turn
  int BarrelTries = 0;  // the player's tries on the barrel after the turn; 0 off the barrel
  TTurnEnding Ending = TTurnEnding::Recorded;
  // Not the player's own turn: another's cost the player points (overtaken, pushed off the
  // barrel), written down as on paper so that the column ends with the table's total.
  bool ByOther = false;
};

struct TSheetColumn {
  std::string Name;  // Windows-1251 bytes, as the table shows it
  bool Computer = false;
  std::vector<TSheetEntry> Entries;
};

// The score sheet («записка») of the game in progress, or of the last one until the next
// starts: each player's column of totals after each of their turns, as kept on paper.
class TScoreSheet {
public:
  void Start(std::vector<TSheetColumn> columns) { FColumns = std::move(columns); }
  void Add(int seat, const TSheetEntry& entry) {
    if (seat >= 0 && static_cast<std::size_t>(seat) < FColumns.size()) FColumns[seat].Entries.push_back(entry);
  }
  const std::vector<TSheetColumn>& Columns() const { return FColumns; }
  // The longest column's entries: the sheet's lines.
  std::size_t Lines() const {
    std::size_t lines = 0;
    for (const TSheetColumn& column : FColumns) lines = std::max(lines, column.Entries.size());
    return lines;
  }

private:
  std::vector<TSheetColumn> FColumns;
};
