#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The rows of a kept game, as the recorder hands them over, and the records' state.

// What happened to the file, told once to whoever shows it; the game plays on in every case.
enum class TRecordsNotice {
  None,
  MovedAside,  // damaged or unreadable: kept as records.sqlite3.damaged-…, a new file started
  Unwritable,  // a read-only folder, a full disk or a failed write: records off for this run
  Newer,       // written by a newer version of the game: left untouched, records off
};

struct TRecordsStatus {
  bool On = false;
  TRecordsNotice Notice = TRecordsNotice::None;
  std::string Message;  // for the log and the command line; empty with no notice
};

struct TRecordedPlayer {
  std::string Name;  // UTF-8
  bool Computer = false;
  int Level = 0;
  bool Here = true;  // plays at this machine
};

struct TGameStartRecord {
  std::string PackedRules;
  std::string RulesFile;
  std::vector<TRecordedPlayer> Players;  // in seat order
  std::int64_t StartedMs = 0;
};

// How a turn ended for the player whose turn it was, in the order the recorder weighs them.
enum class TTurnEnding {
  Recorded,
  Scoreless,
  Overshoot,  // past the turn's limit on the open barrel
  BoltPenalty,
  BarrelFall,
  DumpTruck,
  Overtaken,        // recorded, and another player was overtaken and lost points
  EntryNotReached,  // lost before the player entered the game
  Win,
};
const char* TurnEndingName(TTurnEnding ending);

struct TTurnRecord {
  int Number = 0;  // 1 for the game's first turn
  int Seat = 0;
  std::string Throws;  // each throw's faces as digits, throws separated by spaces: "15532 46"
  int Points = 0;      // what the turn added before penalties; 0 for a lost turn
  TTurnEnding Ending = TTurnEnding::Recorded;
  // The penalties that struck the player of the turn; one turn may bring several.
  bool BoltPenalty = false;
  bool BarrelFall = false;
  bool DumpTruck = false;
  std::vector<int> Totals;      // every seat's total after the turn
  std::int64_t DurationMs = 0;  // of the game so far; kept when the turn wins
};
