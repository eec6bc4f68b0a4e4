/*
 * Keeps the game records in an SQLite file and never lets a failure reach the game. Open and
 * OpenChecked set up the connection, set aside a damaged file and its journal, and prepare every
 * statement once. After that, each write goes through Guarded and Write: an error rolls back and
 * turns the records off. Each turn inserts its own row right away, but the seat and game totals
 * collect in FSums and reach the file through FlushSums, either at the commit or, inside a batch,
 * when the game ends. Player and rule-set ids are cached so each is looked up only once.
 */
#include "records/records_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "records/records_schema.h"

namespace fs = std::filesystem;

namespace {

// Indexed by the enumerator's value in TurnEndingName, so this order must follow TTurnEnding's
// order.
constexpr const char* kEndingNames[] = {"recorded",   "scoreless", "overshoot",         "bolt_penalty", "barrel_fall",
                                        "dump_truck", "overtaken", "entry_not_reached", "win"};

// "20261213-093015" in local time, as a person reads the folder.
std::string LocalStamp(std::int64_t ms) {
  // Whole seconds only: the milliseconds are dropped before the POSIX localtime_r turns the time
  // into the local calendar.
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// A name beside `path` that is not taken yet: two damaged files in one second keep both.
std::string FreeName(const std::string& base) {
  // Tries base, then base-2, base-3 and so on; a name is taken if the file or its "-wal" journal
  // exists, because both are renamed together.
  std::string name = base;
  for (int n = 2; fs::exists(name) || fs::exists(name + "-wal"); ++n) name = base + "-" + std::to_string(n);
  return name;
}

// Reads the single-space list that JoinTotals writes, for example "40 10 25" gives {40, 10, 25};
// it stops at the first text that is not a number, and empty text gives an empty list.
std::vector<int> ParseTotals(const std::string& text) {
  std::vector<int> totals;
  const char* end = text.data() + text.size();
  for (const char* at = text.data(); at < end; ++at) {
    int total = 0;
    const auto parsed = std::from_chars(at, end, total);
    if (parsed.ec != std::errc()) break;
    totals.push_back(total);
    // parsed.ptr points at the separator, and the loop's ++at steps over exactly one of them.
    at = parsed.ptr;
  }
  return totals;
}

std::string JoinTotals(const std::vector<int>& totals) {
  std::string text;
  for (const int total : totals) {
    if (!text.empty()) text += ' ';
    text += std::to_string(total);
  }
  return text;
}

}  // namespace

// No range check: the value must be a TTurnEnding with a name in kEndingNames.
const char* TurnEndingName(TTurnEnding ending) { return kEndingNames[static_cast<int>(ending)]; }

std::int64_t SystemClockMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

struct TRecordsStore::TStatements {
  // Prepared once per open connection and reset after each use, so every call binds again from
  // scratch. UpdateSeat adds deltas and keeps best_turn as a maximum. UpdateGame writes turns and
  // duration_ms as absolute values but adds to the face counts. LeaveGame touches only a 'playing'
  // game, so a won game keeps its state.
  explicit TStatements(TSqliteDb& db)
      : Begin(db.Prepare("BEGIN IMMEDIATE")),
        Commit(db.Prepare("COMMIT")),
        InsertRuleSet(db.Prepare("INSERT OR IGNORE INTO rule_sets(packed, file) VALUES(?, ?)")),
        FindRuleSet(db.Prepare("SELECT id FROM rule_sets WHERE packed = ? AND file = ?")),
        InsertPlayer(db.Prepare("INSERT OR IGNORE INTO players(name, kind, level) VALUES(?, ?, ?)")),
        FindPlayer(db.Prepare("SELECT id FROM players WHERE name = ? AND kind = ? AND level = ?")),
        InsertGame(db.Prepare("INSERT INTO games(rule_set_id, started_ms) VALUES(?, ?)")),
        InsertSeat(db.Prepare("INSERT INTO seats(game_id, seat, player_id, here) VALUES(?, ?, ?, ?)")),
        InsertTurn(db.Prepare("INSERT INTO turns(game_id, number, seat, throws, points, ending, bolt_penalty, "
                              "barrel_fall, dump_truck, total, totals) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")),
        UpdateSeat(db.Prepare("UPDATE seats SET turns = turns + ?, points = points + ?, best_turn = max(best_turn, ?), "
                              "scoreless = scoreless + ?, barrel_falls = barrel_falls + ?, "
                              "bolt_penalties = bolt_penalties + ?, dump_trucks = dump_trucks + ? "
                              "WHERE game_id = ? AND seat = ?")),
        UpdateGame(db.Prepare("UPDATE games SET turns = ?1, face1 = face1 + ?2, face2 = face2 + ?3, "
                              "face3 = face3 + ?4, face4 = face4 + ?5, face5 = face5 + ?6, face6 = face6 + ?7, "
                              "duration_ms = ?8 WHERE id = ?9")),
        GameTotals(db.Prepare("SELECT totals FROM turns WHERE game_id = ? ORDER BY number")),
        FinishGame(db.Prepare("UPDATE games SET state = 'won', winner_seat = ?, comeback_deficit = ?, "
                              "comeback_total = ? WHERE id = ?")),
        LeaveGame(db.Prepare("UPDATE games SET state = 'unfinished', duration_ms = ? "
                             "WHERE id = ? AND state = 'playing'")) {}

  TSqliteStatement Begin, Commit, InsertRuleSet, FindRuleSet, InsertPlayer, FindPlayer, InsertGame, InsertSeat,
      InsertTurn, UpdateSeat, UpdateGame, GameTotals, FinishGame, LeaveGame;
};

// Open catches everything, so construction ends with the records either on or off, and the status
// says which.
TRecordsStore::TRecordsStore(const std::string& path, TRecordsClock clock) : FPath(path), FClock(std::move(clock)) {
  Open();
}

// Commits a batch that is still open, so the lab's last games are kept.
TRecordsStore::~TRecordsStore() { EndBatch(); }

void TRecordsStore::Open() {
  try {
    OpenChecked();
  } catch (const TSqliteError& error) {
    FStatements.reset();
    FDb.reset();
    // Only a file SQLite calls damaged or not a database is moved aside and tried once more; any
    // other error, such as a locked or read-only file, just turns the records off.
    if (error.Code() != SQLITE_NOTADB && error.Code() != SQLITE_CORRUPT) {
      TurnOff(TRecordsNotice::Unwritable, "records off: " + FPath + ": " + error.what());
      return;
    }
    try {
      MoveAside();
      OpenChecked();
    } catch (const std::exception& again) {
      TurnOff(TRecordsNotice::Unwritable, "records off: " + FPath + ": " + again.what());
    }
  } catch (const std::exception& error) {
    TurnOff(TRecordsNotice::Unwritable, "records off: " + FPath + ": " + error.what());
  }
}

void TRecordsStore::OpenChecked() {
  const bool inMemory = FPath == ":memory:";
  // A journal without its database belongs to some other file: replayed into a new one it
  // would make a stranger of it.
  if (!inMemory && !fs::exists(FPath) && fs::exists(FPath + "-wal")) {
    // Same naming as MoveAside. The journal is renamed and the shared-memory index is deleted, so
    // SQLite will not replay the journal into the new, empty file.
    const std::string aside = FreeName(FPath + ".damaged-" + LocalStamp(FClock()));
    fs::rename(FPath + "-wal", aside + "-wal");
    fs::remove(FPath + "-shm");
    FStatus.Notice = TRecordsNotice::MovedAside;
    FStatus.Message = "a journal without its records was moved to " + aside + "-wal";
  }
  FDb = std::make_unique<TSqliteDb>(FPath);
  // Another process holding the lock is waited on for two seconds before the write fails as busy.
  FDb->Execute("PRAGMA busy_timeout = 2000");
  const int version = RecordsSchemaVersionOf(*FDb);
  // Checked before WAL mode is set, so a file from a newer schema is refused before this
  // connection changes its journal mode.
  if (version > RecordsSchemaVersion) {
    FDb.reset();
    TurnOff(TRecordsNotice::Newer, "records off: " + FPath + " was written by a newer version of the game (schema " +
                                       std::to_string(version) + ")");
    return;
  }
  FDb->Execute("PRAGMA journal_mode = WAL");
  // A process killed at any moment loses at most its last transaction, never the file.
  FDb->Execute("PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
  {
    TSqliteStatement check = FDb->Prepare("PRAGMA quick_check");
    // Any answer but "ok" is raised as corruption, so Open moves the file aside and starts a new
    // one.
    if (check.Step() && check.Text(0) != "ok") throw TSqliteError(SQLITE_CORRUPT, check.Text(0));
  }
  if (version < RecordsSchemaVersion) {
    // The migration runs in one transaction, so if it fails the file stays at its old version.
    FDb->Execute("BEGIN IMMEDIATE");
    MigrateRecordsSchema(*FDb);
    FDb->Execute("COMMIT");
  }
  FStatements = std::make_unique<TStatements>(*FDb);
  // Set only after every step above has succeeded; before that, Guarded treats the records as off.
  FStatus.On = true;
}

void TRecordsStore::MoveAside() {
  const std::string aside = FreeName(FPath + ".damaged-" + LocalStamp(FClock()));
  // The damaged file and its journal get the same free name, so they can still be opened together.
  fs::rename(FPath, aside);
  if (fs::exists(FPath + "-wal")) fs::rename(FPath + "-wal", aside + "-wal");
  fs::remove(FPath + "-shm");
  FStatus.Notice = TRecordsNotice::MovedAside;
  FStatus.Message = "damaged records moved to " + aside + "; a new file was started";
}

void TRecordsStore::TurnOff(TRecordsNotice notice, const std::string& message) {
  // Statements are finalized before the connection they were prepared on is closed. The caches go
  // too, because the ids they hold belong to that connection's file.
  FStatements.reset();
  FDb.reset();
  FBatch = false;
  FSums.clear();
  FPlayerIds.clear();
  FRuleSetIds.clear();
  FStatus = {false, notice, message};
}

void TRecordsStore::Guarded(const std::function<void()>& work) {
  if (!FStatus.On) return;
  try {
    work();
  } catch (const std::exception& error) {
    try {
      // Only rolls back when the failed work left a transaction open: BEGIN may have failed before
      // one existed.
      if (FDb->InTransaction()) FDb->Execute("ROLLBACK");
    } catch (const std::exception&) {
      // The connection is closed below either way.
    }
    TurnOff(TRecordsNotice::Unwritable, std::string("records off: ") + error.what());
  }
}

void TRecordsStore::Write(const std::function<void()>& writes) {
  Guarded([&] {
    // Outside a batch, every call is BEGIN IMMEDIATE, the writes, the pending sums, then COMMIT.
    // Inside a batch only the writes run, and the sums wait for FinishGame, LeaveGame or EndBatch.
    if (!FBatch) FStatements->Begin.Run();
    writes();
    if (FBatch) return;
    FlushSums();
    FStatements->Commit.Run();
  });
}

void TRecordsStore::BeginBatch() {
  if (FBatch) return;
  // The lab's rows come from the recorder alone; checking each turn's seat would cost a third
  // of the lab's speed (every insert then keeps a statement journal).
  Guarded([this] {
    FDb->Execute("PRAGMA foreign_keys = OFF");
    FStatements->Begin.Run();
    FBatch = true;
  });
}

void TRecordsStore::EndBatch() {
  if (!FBatch) return;
  // Cleared before the work, so if the commit fails the store does not keep treating later writes
  // as part of the batch.
  FBatch = false;
  Guarded([this] {
    FlushSums();
    FStatements->Commit.Run();
    FDb->Execute("PRAGMA foreign_keys = ON");
  });
}

std::int64_t TRecordsStore::RuleSetId(const std::string& packed, const std::string& file) {
  const auto key = std::make_pair(packed, file);
  if (const auto found = FRuleSetIds.find(key); found != FRuleSetIds.end()) return found->second;
  // INSERT OR IGNORE, then a SELECT: if the row already existed, LastInsertId would not give its
  // id.
  FStatements->InsertRuleSet.BindBlob(1, packed).Bind(2, file).Run();
  TSqliteStatement& find = FStatements->FindRuleSet;
  find.BindBlob(1, packed).Bind(2, file);
  find.Step();
  const std::int64_t id = find.Int(0);
  find.Reset();
  return FRuleSetIds[key] = id;
}

std::int64_t TRecordsStore::PlayerId(const TRecordedPlayer& player) {
  const auto key = std::make_tuple(player.Name, player.Computer, player.Level);
  if (const auto found = FPlayerIds.find(key); found != FPlayerIds.end()) return found->second;
  // The kind is stored as text, and the level is part of the key, so one name at two levels is two
  // players.
  const std::string_view kind = player.Computer ? "computer" : "person";
  FStatements->InsertPlayer.Bind(1, player.Name).Bind(2, kind).Bind(3, player.Level).Run();
  TSqliteStatement& find = FStatements->FindPlayer;
  find.Bind(1, player.Name).Bind(2, kind).Bind(3, player.Level);
  find.Step();
  const std::int64_t id = find.Int(0);
  find.Reset();
  return FPlayerIds[key] = id;
}

std::int64_t TRecordsStore::BeginGame(const TGameStartRecord& start) {
  std::int64_t game = 0;
  Write([&] {
    FStatements->InsertGame.Bind(1, RuleSetId(start.PackedRules, start.RulesFile)).Bind(2, start.StartedMs).Run();
    // Read right after InsertGame runs; the PlayerId inserts below would change the last insert
    // id.
    game = FDb->LastInsertId();
    for (std::size_t seat = 0; seat < start.Players.size(); ++seat) {
      const TRecordedPlayer& player = start.Players[seat];
      FStatements->InsertSeat.Bind(1, game)
          .Bind(2, static_cast<int>(seat))
          .Bind(3, PlayerId(player))
          .Bind(4, player.Here ? 1 : 0)
          .Run();
    }
  });
  // If Write failed, the records are now off and game may hold the id of a rolled-back row, so 0
  // is returned instead.
  return FStatus.On ? game : 0;
}

std::int64_t TRecordsStore::ContinueGame(const TGameStartRecord& start) {
  std::int64_t game = 0;
  Guarded([&] {
    // Runs outside a transaction: the state change in GameBeingPlayed commits at once.
    game = GameBeingPlayed(start);
    if (game == 0) return;
    TSqliteStatement earlier = FDb->Prepare("SELECT turns, duration_ms FROM games WHERE id = ?");
    earlier.Bind(1, game);
    // The recorder counts turns and time from zero again, so this game's earlier totals are kept
    // and added to each turn later.
    if (earlier.Step()) FEarlier[game] = {static_cast<int>(earlier.Int(0)), earlier.Int(1)};
  });
  // If no game matches, or the records went off, this starts a new game, or returns 0 when the
  // records are off.
  return game != 0 ? game : BeginGame(start);
}

std::int64_t TRecordsStore::GameBeingPlayed(const TGameStartRecord& start) {
  // Closing the program left the game unfinished; the game killed with it is still playing.
  const std::int64_t game =
      FDb->QueryInt("SELECT id FROM games WHERE id = (SELECT max(id) FROM games) AND state <> 'won'");
  if (game == 0) return 0;
  TSqliteStatement seats = FDb->Prepare(
      "SELECT p.name, p.kind, p.level FROM seats s JOIN players p ON p.id = s.player_id "
      "WHERE s.game_id = ? ORDER BY s.seat");
  seats.Bind(1, game);
  std::size_t seat = 0;
  for (; seats.Step(); ++seat) {
    // Every seat must match a player in order, and the counts must be equal; a game with more or
    // fewer seats is a different game.
    if (seat >= start.Players.size()) return 0;
    const TRecordedPlayer& player = start.Players[seat];
    if (seats.Text(0) != player.Name || (seats.Text(1) == "computer") != player.Computer ||
        seats.Int(2) != player.Level)
      return 0;
  }
  if (seat != start.Players.size()) return 0;
  // Puts an 'unfinished' game back to 'playing', so the LeaveGame statement can match it again.
  FDb->Execute("UPDATE games SET state = 'playing' WHERE id = " + std::to_string(game));
  return game;
}

void TRecordsStore::WriteTurn(std::int64_t game, const TTurnRecord& recorded) {
  if (game == 0) return;
  TTurnRecord turn = recorded;
  if (const auto earlier = FEarlier.find(game); earlier != FEarlier.end()) {
    // For example, with 12 turns written earlier, the recorder's turn 3 is stored as turn 15.
    turn.Number += earlier->second.Turns;
    turn.DurationMs += earlier->second.DurationMs;
  }
  Write([&] {
    // The seat's own total from this turn's list, or 0 when the list does not reach that seat.
    const int total = turn.Seat < static_cast<int>(turn.Totals.size()) ? turn.Totals[turn.Seat] : 0;
    FStatements->InsertTurn.Bind(1, game)
        .Bind(2, turn.Number)
        .Bind(3, turn.Seat)
        .Bind(4, turn.Throws)
        .Bind(5, turn.Points)
        .Bind(6, std::string_view(TurnEndingName(turn.Ending)))
        .Bind(7, turn.BoltPenalty ? 1 : 0)
        .Bind(8, turn.BarrelFall ? 1 : 0)
        .Bind(9, turn.DumpTruck ? 1 : 0)
        .Bind(10, total)
        .Bind(11, JoinTotals(turn.Totals))
        .Run();
    AddSums(game, turn);
    // In the same transaction as the winning turn, so the turn and the game's end are written
    // together or not at all.
    if (turn.Ending == TTurnEnding::Win) FinishGame(game, turn);
  });
}

// The best comeback is read from the game's own totals: the winner's largest lag behind the
// leader after any turn, and the winner's total then.
void TRecordsStore::FinishGame(std::int64_t game, const TTurnRecord& turn) {
  int deficit = 0;
  int totalThen = 0;
  bool first = true;
  TSqliteStatement& totals = FStatements->GameTotals;
  totals.Bind(1, game);
  // The query sees every turn of the game, including the winning turn just inserted in this open
  // transaction.
  while (totals.Step()) {
    const std::vector<int> row = ParseTotals(totals.Text(0));
    if (turn.Seat >= static_cast<int>(row.size())) continue;
    // The leader starts at the winner's own total, so the lag is never negative. For example,
    // totals "40 10" with the winner in seat 1 give lag 30 and total 10.
    int leader = row[turn.Seat];
    for (std::size_t seat = 0; seat < row.size(); ++seat) {
      if (static_cast<int>(seat) != turn.Seat) leader = std::max(leader, row[seat]);
    }
    const int lag = leader - row[turn.Seat];
    // first makes the first usable row set both values. The strict > keeps the earliest turn when
    // two lags are equal.
    if (first || lag > deficit) {
      deficit = lag;
      totalThen = row[turn.Seat];
      first = false;
    }
  }
  totals.Reset();
  FStatements->FinishGame.Bind(1, turn.Seat).Bind(2, deficit).Bind(3, totalThen).Bind(4, game).Run();
  // Inside a batch, this is where a finished game's sums reach its rows; outside one, Write
  // flushes them again, which finds nothing left.
  FlushSums();
}

void TRecordsStore::AddSums(std::int64_t game, const TTurnRecord& turn) {
  TGameSums& sums = FSums[game];
  // Turns and time are overwritten, not added, because UpdateGame stores them as absolute values.
  sums.Turns = turn.Number;
  sums.DurationMs = turn.DurationMs;
  for (const char c : turn.Throws) {
    // Each character '1' to '6' in the throws is one die showing that face; any other character is
    // skipped.
    if (c >= '1' && c <= '6') ++sums.Faces[c - '1'];
  }
  TSeatSums& seat = sums.Seats[turn.Seat];
  ++seat.Turns;
  seat.Points += turn.Points;
  seat.BestTurn = std::max(seat.BestTurn, turn.Points);
  // A turn counts as scoreless by its points alone, whatever its ending.
  seat.Scoreless += turn.Points == 0 ? 1 : 0;
  seat.BarrelFalls += turn.BarrelFall ? 1 : 0;
  seat.BoltPenalties += turn.BoltPenalty ? 1 : 0;
  seat.DumpTrucks += turn.DumpTruck ? 1 : 0;
}

void TRecordsStore::FlushSums() {
  for (const auto& [game, sums] : FSums) {
    for (const auto& [seat, seatSums] : sums.Seats) {
      // These are deltas: the UPDATE adds them to the row, and best_turn is combined with max.
      FStatements->UpdateSeat.Bind(1, seatSums.Turns)
          .Bind(2, seatSums.Points)
          .Bind(3, seatSums.BestTurn)
          .Bind(4, seatSums.Scoreless)
          .Bind(5, seatSums.BarrelFalls)
          .Bind(6, seatSums.BoltPenalties)
          .Bind(7, seatSums.DumpTrucks)
          .Bind(8, game)
          .Bind(9, seat)
          .Run();
    }
    TSqliteStatement& update = FStatements->UpdateGame;
    update.Bind(1, sums.Turns);
    for (int face = 0; face < 6; ++face) update.Bind(2 + face, sums.Faces[face]);
    update.Bind(8, sums.DurationMs).Bind(9, game).Run();
  }
  // Cleared after every game is written, so an UPDATE that throws leaves the sums in place until
  // TurnOff clears them.
  FSums.clear();
}

void TRecordsStore::Clear() {
  Write([&] {
    FSums.clear();
    // Child tables are emptied before their parents, so the deletes pass the foreign-key checks.
    FDb->Execute("DELETE FROM turns; DELETE FROM seats; DELETE FROM games; DELETE FROM players; DELETE FROM rule_sets;");
  });
  // Cleared even if the deletes failed, because the cached ids may no longer exist in the file.
  FPlayerIds.clear();
  FRuleSetIds.clear();
}

void TRecordsStore::LeaveGame(std::int64_t game, std::int64_t durationMs) {
  if (game == 0) return;
  // Like WriteTurn, this adds a continued game's earlier time to the time counted in this run.
  if (const auto earlier = FEarlier.find(game); earlier != FEarlier.end()) durationMs += earlier->second.DurationMs;
  Write([&] {
    // Flushed first, because in a batch the left game's sums would otherwise wait for another
    // game's end.
    FlushSums();
    FStatements->LeaveGame.Bind(1, durationMs).Bind(2, game).Run();
  });
}
