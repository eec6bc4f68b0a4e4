#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/sqlite_db.h"

// A player is a name, a kind and a level: a strong computer is not the normal one.
struct TPlayerStats {
  std::string Name;  // UTF-8
  bool Computer = false;
  int Level = 0;
  int Games = 0;  // finished games
  int Wins = 0;
  double WinShare = 0;
  int Turns = 0;             // in every game, unfinished ones too
  double AveragePoints = 0;  // per turn
  int BestTurn = 0;
  double ScorelessShare = 0;
  int BarrelFalls = 0;
  int BoltPenalties = 0;
  int DumpTrucks = 0;
};

// One line of a table of records: who, how much, when (a local "YYYY-MM-DD").
struct TRecordLine {
  std::string Name;
  int Value = 0;
  std::string Date;
};

// The largest lag behind the leader from which a player still won, and the player's total then.
struct TComeback {
  TRecordLine Line;  // Value: the lag
  int Total = 0;
};

struct TFaceStats {
  std::array<std::int64_t, 6> Counts{};  // faces 1 to 6
  std::int64_t Throws = 0;               // dice thrown
  double ChiSquare = 0;
  double PValue = 1;
};

struct TRecordsStats {
  int Games = 0;                          // finished
  std::vector<TPlayerStats> Players;      // by wins, then games, then name
  std::vector<TRecordLine> FastestWins;   // the winner's own turns, fewest first, ten at most
  std::vector<TRecordLine> BiggestTurns;  // ten at most
  std::optional<TComeback> BestComeback;
  TFaceStats Faces;
};

// The rule-set files games were played under, by name.
std::vector<std::string> RecordedRuleSets(TSqliteDb& db);

// The figures of the games played under the named rule-set file, or of all with none. Throws
// TSqliteError.
TRecordsStats ReadRecordsStats(TSqliteDb& db, const std::optional<std::string>& ruleSet = std::nullopt);
