#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "records/records_sink.h"
#include "records/sqlite_db.h"

inline constexpr const char* RecordsFileName = "records.sqlite3";

// Milliseconds since the Unix epoch; tests give their own.
using TRecordsClock = std::function<std::int64_t()>;
std::int64_t SystemClockMs();

// The file records.sqlite3 and its writes. Never throws: every failure becomes the status, and
// with the records off every write is a no-op.
class TRecordsStore final : public IRecordsSink {
public:
  // Opens or creates the file; a damaged one is moved aside first. ":memory:" keeps nothing.
  explicit TRecordsStore(const std::string& path, TRecordsClock clock = SystemClockMs);
  ~TRecordsStore();
  TRecordsStore(const TRecordsStore&) = delete;
  TRecordsStore& operator=(const TRecordsStore&) = delete;

  const TRecordsStatus& Status() const { return FStatus; }
  bool On() const { return FStatus.On; }
  const std::string& Path() const { return FPath; }
  // The connection for the statistics; null with the records off.
  TSqliteDb* Db() { return FStatus.On ? FDb.get() : nullptr; }

  // The game's row and its seats; returns its id, 0 with the records off.
  std::int64_t BeginGame(const TGameStartRecord& start) override;
  std::int64_t ContinueGame(const TGameStartRecord& start) override;
  // One transaction: the turn, its seat's and game's sums and, for a win, the game's end.
  void WriteTurn(std::int64_t game, const TTurnRecord& turn) override;
  // A game left before its end.
  void LeaveGame(std::int64_t game, std::int64_t durationMs) override;
  // Empties the file: every game, player and rule set.
  void Clear();

  // The rules lab's batch: the writes until EndBatch share one transaction, without the
  // foreign keys' checks.
  void BeginBatch();
  void EndBatch();

private:
  struct TStatements;
  // A game's sums not yet in its seat and game rows: written with the transaction's commit, or
  // in a batch when the game ends, so that the lab's turns add only their own rows.
  struct TSeatSums {
    int Turns = 0;
    int Points = 0;
    int BestTurn = 0;
    int Scoreless = 0;
    int BarrelFalls = 0;
    int BoltPenalties = 0;
    int DumpTrucks = 0;
  };
  struct TGameSums {
    int Turns = 0;
    std::int64_t DurationMs = 0;
    std::array<int, 6> Faces{};
    std::map<int, TSeatSums> Seats;
  };

  void Open();
  void OpenChecked();
  void MoveAside();
  void TurnOff(TRecordsNotice notice, const std::string& message);
  // Runs the work; a failure rolls back what it began and turns the records off.
  void Guarded(const std::function<void()>& work);
  // The writes in a transaction of their own, unless a batch is open.
  void Write(const std::function<void()>& writes);
  std::int64_t RuleSetId(const std::string& packed, const std::string& file);
  std::int64_t PlayerId(const TRecordedPlayer& player);
  void FinishGame(std::int64_t game, const TTurnRecord& turn);
  // The file's last game, not won, when its seats hold these players: being played again. 0
  // otherwise.
  std::int64_t GameBeingPlayed(const TGameStartRecord& start);
  void AddSums(std::int64_t game, const TTurnRecord& turn);
  void FlushSums();

  std::string FPath;
  TRecordsClock FClock;
  TRecordsStatus FStatus;
  std::unique_ptr<TSqliteDb> FDb;
  std::unique_ptr<TStatements> FStatements;
  bool FBatch = false;
  std::map<std::int64_t, TGameSums> FSums;
  // A continued game's turns and time before this run, added to what the recorder counts anew.
  struct TEarlier {
    int Turns = 0;
    std::int64_t DurationMs = 0;
  };
  std::map<std::int64_t, TEarlier> FEarlier;
  // Ids already in the file, so that the lab's games look each up once.
  std::map<std::tuple<std::string, bool, int>, std::int64_t> FPlayerIds;
  std::map<std::pair<std::string, std::string>, std::int64_t> FRuleSetIds;
};
