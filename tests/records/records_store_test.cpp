/*
 * Exercises TRecordsStore against real SQLite files in a scratch folder. Opening a file must set
 * the schema version, WAL journaling and foreign keys, and must bring older schemas forward.
 * Games, seats, players and turns are written through the store and read back with SQL. A batch
 * must hold every write in one transaction until it ends. A damaged file or an orphaned journal is
 * moved aside and a new file started. A newer schema, a read-only folder or a full disk turns the
 * store off instead. Results are read through Count on the store's own connection or through a
 * second store or connection on the same path.
 */
#include "records/records_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "records/records_schema.h"
#include "tests/records/records_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

// Runs a query whose answer is one integer on the store's own connection. It is used only while
// the store is on, since Db() can be null once the records are off.
std::int64_t Count(TRecordsStore& store, const std::string& sql) { return store.Db()->QueryInt(sql); }

// Collects every file in the scratch folder whose name starts with the moved-aside prefix, so a
// moved-aside journal ending in "-wal" is counted as well.
std::vector<std::string> DamagedCopies(const TScratchDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.Path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("records.sqlite3.damaged-")) names.push_back(name);
  }
  return names;
}

}  // namespace

// A brand-new file must open with no notice, the current schema version, foreign keys on, WAL
// journaling and a positive busy timeout.
TEST(RecordsStore, NewFileGetsTheSchemaWalAndForeignKeys) {
  TScratchDir dir;
  TRecordsStore store(dir.File(RecordsFileName));
  ASSERT_TRUE(store.On()) << store.Status().Message;
  EXPECT_EQ(store.Status().Notice, TRecordsNotice::None);
  EXPECT_EQ(Count(store, "PRAGMA user_version"), RecordsSchemaVersion);
  EXPECT_EQ(Count(store, "PRAGMA foreign_keys"), 1);
  // journal_mode answers with text, not a number, so it is stepped by hand instead of going
  // through Count.
  TSqliteStatement mode = store.Db()->Prepare("PRAGMA journal_mode");
  ASSERT_TRUE(mode.Step());
  EXPECT_EQ(mode.Text(0), "wal");
  EXPECT_GT(Count(store, "PRAGMA busy_timeout"), 0);
  // A turn of a seat that does not exist is refused by the foreign key.
  EXPECT_THROW(store.Db()->Execute("INSERT INTO turns VALUES(99, 1, 0, '', 0, 'recorded', 0, 0, 0, 0, '')"),
               TSqliteError);
}

// Every earlier version, the empty file (0) among them, is brought forward and then holds a game.
TEST(RecordsStore, MigratesFromEveryEarlierVersion) {
  // Builds one file at each version from 0 up to one below the current one. For example, with a
  // current version of 3 it makes files at versions 0, 1 and 2, and opens each of them with the
  // store.
  for (int version = 0; version < RecordsSchemaVersion; ++version) {
    TScratchDir dir;
    const std::string path = dir.File(RecordsFileName);
    {
      // The inner scope closes this connection before the store opens the same file.
      TSqliteDb old(path);
      MigrateRecordsSchema(old, version);
      ASSERT_EQ(RecordsSchemaVersionOf(old), version);
    }
    TRecordsStore store(path);
    ASSERT_TRUE(store.On()) << "from version " << version << ": " << store.Status().Message;
    EXPECT_EQ(Count(store, "PRAGMA user_version"), RecordsSchemaVersion);
    // Writing a game and a turn after the migration shows that the migrated tables accept the
    // current inserts, not only that user_version moved.
    const std::int64_t game = store.BeginGame(FixtureStart({"Anna", "Boris"}));
    store.WriteTurn(game, FixtureTurn(1, 0, 350, {350, 0}));
    EXPECT_TRUE(store.On()) << store.Status().Message;
    EXPECT_EQ(Count(store, "SELECT COUNT(*) FROM turns"), 1);
  }
}

TEST(RecordsStore, EveryEndingIsWrittenAndReadBack) {
  TScratchDir dir;
  TRecordsStore store(dir.File(RecordsFileName));
  const std::int64_t game = store.BeginGame(FixtureStart({"Anna", "Robot"}));
  const struct {
    TTurnEnding Ending;
    const char* Name;
    int Points;
  } endings[] = {
      {TTurnEnding::Recorded, "recorded", 300},
      {TTurnEnding::Scoreless, "scoreless", 0},
      {TTurnEnding::Overshoot, "overshoot", 0},
      {TTurnEnding::BoltPenalty, "bolt_penalty", 0},
      {TTurnEnding::BarrelFall, "barrel_fall", 0},
      {TTurnEnding::DumpTruck, "dump_truck", 0},
      {TTurnEnding::Overtaken, "overtaken", 150},
      {TTurnEnding::EntryNotReached, "entry_not_reached", 0},
      {TTurnEnding::Win, "win", 550},
  };
  int number = 0;
  for (const auto& e : endings) {
    ++number;
    // The seat alternates as number % 2: turns 1, 3, 5, 7 and 9 go to seat 1, and the Win at turn
    // 9 lands there. Every turn throws "123456 12", which holds face 1 twice and face 6 once, so
    // nine turns give face1 = 18 and face6 = 9.
    TTurnRecord turn = FixtureTurn(number, number % 2, e.Points, {100 * number, 7}, e.Ending, "123456 12");
    // The three flag columns are checked separately from the ending, so each flag is set only on
    // the turn whose ending matches it.
    turn.BoltPenalty = e.Ending == TTurnEnding::BoltPenalty;
    turn.BarrelFall = e.Ending == TTurnEnding::BarrelFall;
    turn.DumpTruck = e.Ending == TTurnEnding::DumpTruck;
    store.WriteTurn(game, turn);
  }
  ASSERT_TRUE(store.On()) << store.Status().Message;
  TSqliteStatement rows = store.Db()->Prepare(
      "SELECT ending, points, throws, totals, total, bolt_penalty, barrel_fall, dump_truck FROM turns ORDER BY number");
  for (const auto& e : endings) {
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.Text(0), e.Name);
    EXPECT_EQ(rows.Int(1), e.Points);
    EXPECT_EQ(rows.Text(2), "123456 12");
    EXPECT_EQ(rows.Int(5), e.Ending == TTurnEnding::BoltPenalty);
    EXPECT_EQ(rows.Int(6), e.Ending == TTurnEnding::BarrelFall);
    EXPECT_EQ(rows.Int(7), e.Ending == TTurnEnding::DumpTruck);
  }
  // Exactly nine rows were written, one per ending.
  EXPECT_FALSE(rows.Step());
  // The win ends the game; the sums of seats and faces follow the turns.
  EXPECT_EQ(Count(store, "SELECT state = 'won' AND winner_seat = 1 AND turns = 9 FROM games"), 1);
  EXPECT_EQ(Count(store, "SELECT face1 FROM games"), 18);
  EXPECT_EQ(Count(store, "SELECT face6 FROM games"), 9);
  EXPECT_EQ(Count(store, "SELECT SUM(turns) FROM seats"), 9);
  // Seat 1's turns score 300, 0, 0, 150 and 550, so its best turn is 550.
  EXPECT_EQ(Count(store, "SELECT best_turn FROM seats WHERE seat = 1"), 550);
  EXPECT_EQ(Count(store, "SELECT SUM(bolt_penalties + barrel_falls + dump_trucks) FROM seats"), 3);
  // Six of the nine endings score 0 points; only recorded, overtaken and win score anything.
  EXPECT_EQ(Count(store, "SELECT SUM(scoreless) FROM seats"), 6);
}

// A player is one row per name, kind and level. The two robots differ in level, so they make two
// rows, and beginning the same start twice adds no player and no rule set.
TEST(RecordsStore, PlayersAreNameKindAndLevelAndKeepTheirSeats) {
  TScratchDir dir;
  TRecordsStore store(dir.File(RecordsFileName));
  TGameStartRecord start = FixtureStart({"Робот", "Робот", "Анна"});
  start.Players[0].Computer = start.Players[1].Computer = true;
  start.Players[1].Level = 2;
  start.Players[2].Here = false;
  store.BeginGame(start);
  store.BeginGame(start);
  EXPECT_EQ(Count(store, "SELECT COUNT(*) FROM players"), 3);
  EXPECT_EQ(Count(store, "SELECT COUNT(*) FROM players WHERE name = 'Робот' AND kind = 'computer'"), 2);
  // Seat 2 is Anna, marked as not here. LIMIT 1 is needed because the two games give two seat rows
  // for seat 2.
  EXPECT_EQ(Count(store, "SELECT here FROM seats WHERE seat = 2 LIMIT 1"), 0);
  EXPECT_EQ(Count(store, "SELECT COUNT(*) FROM rule_sets"), 1);
}

// LeaveGame on a game without a win marks it unfinished and stores the duration. On a game already
// won, it leaves the state as won.
TEST(RecordsStore, ALeftGameIsUnfinishedAndAWonOneStaysWon) {
  TScratchDir dir;
  TRecordsStore store(dir.File(RecordsFileName));
  const std::int64_t left = store.BeginGame(FixtureStart({"Anna", "Boris"}));
  store.WriteTurn(left, FixtureTurn(1, 0, 100, {100, 0}));
  store.LeaveGame(left, 5000);
  const std::int64_t won = store.BeginGame(FixtureStart({"Anna", "Boris"}));
  store.WriteTurn(won, FixtureTurn(1, 0, 1000, {1000, 0}, TTurnEnding::Win));
  store.LeaveGame(won, 9000);
  EXPECT_EQ(Count(store, "SELECT state = 'unfinished' AND duration_ms = 5000 AND turns = 1 FROM games WHERE id = " +
                             std::to_string(left)),
            1);
  EXPECT_EQ(Count(store, "SELECT state = 'won' FROM games WHERE id = " + std::to_string(won)), 1);
}

// A lab batch: nothing is committed until its end, then everything is.
TEST(RecordsStore, ABatchSharesOneTransaction) {
  TScratchDir dir;
  const std::string path = dir.File(RecordsFileName);
  // The writer and the reader open the same path, so the reader sees only what the writer has
  // committed.
  TRecordsStore store(path);
  store.BeginBatch();
  const std::int64_t game = store.BeginGame(FixtureStart({"Anna", "Boris"}));
  for (int n = 1; n <= 5; ++n) store.WriteTurn(game, FixtureTurn(n, n % 2, 50, {50 * n, 0}));
  {
    // Under WAL this second connection can read while the batch is still open. It must see none of
    // the five turns.
    TRecordsStore reader(path);
    EXPECT_EQ(reader.Db()->QueryInt("SELECT COUNT(*) FROM turns"), 0);
  }
  store.EndBatch();
  EXPECT_EQ(Count(store, "SELECT COUNT(*) FROM turns"), 5);
  EXPECT_EQ(Count(store, "SELECT turns FROM games"), 5);
  // Five turns of 50 points each sum to 250.
  EXPECT_EQ(Count(store, "SELECT SUM(points) FROM seats"), 250);
}

TEST(RecordsStore, DamagedFilesAreMovedAsideAndANewOneStarted) {
  const struct {
    const char* Case;
    std::function<void(const TScratchDir&)> Damage;
  } cases[] = {
      {"random bytes",
       [](const TScratchDir& dir) {
         // Fills 20000 bytes computed from their index, the same on every run, so the file is not
         // a database the store can open.
         std::string bytes(20000, '\0');
         for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
         dir.Write(RecordsFileName, bytes);
       }},
      {"truncated",
       [](const TScratchDir& dir) {
         {
           TRecordsStore store(dir.File(RecordsFileName));
           // Forty games of thirty turns each grow the file, and the store closes at the end of
           // the scope before the cut.
           for (int g = 0; g < 40; ++g) {
             const std::int64_t game = store.BeginGame(FixtureStart({"Anna", "Boris"}));
             for (int n = 1; n <= 30; ++n) store.WriteTurn(game, FixtureTurn(n, n % 2, 50, {50 * n, 0}));
           }
         }
         // Halving the size cuts pages off the end of a file that was once valid.
         fs::resize_file(dir.File(RecordsFileName), fs::file_size(dir.File(RecordsFileName)) / 2);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    TScratchDir dir;
    c.Damage(dir);
    // The damaged bytes are kept so the moved-aside copy can be compared with them byte for byte.
    const std::string damaged = dir.Read(RecordsFileName);
    TRecordsStore store(dir.File(RecordsFileName));
    ASSERT_TRUE(store.On()) << store.Status().Message;
    EXPECT_EQ(store.Status().Notice, TRecordsNotice::MovedAside);
    const std::vector<std::string> copies = DamagedCopies(dir);
    ASSERT_EQ(copies.size(), 1U);
    // Only the length of the date-and-time suffix is checked, not its digits.
    EXPECT_EQ(copies[0].size(), std::string("records.sqlite3.damaged-YYYYMMDD-HHMMSS").size()) << copies[0];
    EXPECT_EQ(dir.Read(copies[0]), damaged);
    EXPECT_EQ(Count(store, "SELECT COUNT(*) FROM games"), 0);
    // A nonzero game id shows that the new file accepts writes.
    EXPECT_NE(store.BeginGame(FixtureStart({"Anna", "Boris"})), 0);
  }
}

// A journal whose database is gone must not be replayed into the new file.
TEST(RecordsStore, AJournalWithoutItsDatabaseIsMovedAside) {
  TScratchDir dir;
  const std::string path = dir.File(RecordsFileName);
  std::string journal;
  {
    TRecordsStore store(path);
    const std::int64_t game = store.BeginGame(FixtureStart({"Anna", "Boris"}));
    store.WriteTurn(game, FixtureTurn(1, 0, 50, {50, 0}));
    // The journal is read while the store still holds the file open. Closing the last connection
    // normally checkpoints the WAL and removes it.
    journal = dir.Read(std::string(RecordsFileName) + "-wal");
  }
  // A non-empty journal shows that the turn really sits in it.
  ASSERT_FALSE(journal.empty());
  // Deleting the database and writing its journal back leaves a journal with no database beside
  // it.
  fs::remove(path);
  dir.Write(std::string(RecordsFileName) + "-wal", journal);
  TRecordsStore store(path);
  ASSERT_TRUE(store.On()) << store.Status().Message;
  EXPECT_EQ(store.Status().Notice, TRecordsNotice::MovedAside);
  EXPECT_EQ(Count(store, "SELECT COUNT(*) FROM games"), 0);
  bool kept = false;
  // The journal must have been kept under the damaged prefix with its "-wal" ending.
  for (const auto& entry : fs::directory_iterator(dir.Path()))
    kept = kept || (entry.path().filename().string().starts_with("records.sqlite3.damaged-") &&
                    entry.path().filename().string().ends_with("-wal"));
  EXPECT_TRUE(kept);
}

TEST(RecordsStore, ANewerVersionIsLeftUntouchedAndTheRecordsOff) {
  TScratchDir dir;
  const std::string path = dir.File(RecordsFileName);
  {
    TSqliteDb newer(path);
    // Sets user_version one above the schema this build knows.
    newer.Execute("CREATE TABLE future(x); PRAGMA user_version = " + std::to_string(RecordsSchemaVersion + 1));
  }
  // A byte snapshot taken before the store opens the file.
  const std::string before = dir.Read(RecordsFileName);
  TRecordsStore store(path);
  EXPECT_FALSE(store.On());
  EXPECT_EQ(store.Status().Notice, TRecordsNotice::Newer);
  EXPECT_EQ(store.Db(), nullptr);
  // With the store off, BeginGame returns 0 and WriteTurn with any id leaves no trace. The file
  // stays byte-identical, no journal appears and nothing is moved aside.
  EXPECT_EQ(store.BeginGame(FixtureStart({"Anna", "Boris"})), 0);
  store.WriteTurn(1, FixtureTurn(1, 0, 50, {50, 0}));
  EXPECT_EQ(dir.Read(RecordsFileName), before);
  EXPECT_FALSE(fs::exists(path + "-wal"));
  EXPECT_TRUE(DamagedCopies(dir).empty());
}

TEST(RecordsStore, AReadOnlyFolderTurnsTheRecordsOff) {
  TScratchDir dir;
  // Leaves the owner only read and enter rights on the folder.
  fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  // Root ignores permission bits, so write access is probed directly. If the folder is still
  // writable, the test restores it and is skipped.
  const bool writable = ::access(dir.Path().c_str(), W_OK) == 0;
  if (writable) {
    fs::permissions(dir.Path(), fs::perms::owner_all);
    GTEST_SKIP() << "this user (root) may write into a read-only folder";
  }
  TRecordsStore store(dir.File(RecordsFileName));
  // Write rights are restored as soon as the store has tried to open, before any of the checks
  // run.
  fs::permissions(dir.Path(), fs::perms::owner_all);
  EXPECT_FALSE(store.On());
  EXPECT_EQ(store.Status().Notice, TRecordsNotice::Unwritable);
  EXPECT_EQ(store.BeginGame(FixtureStart({"Anna", "Boris"})), 0);
}

// The disk fills up during play: the write fails, the records go off, the file stays whole.
TEST(RecordsStore, AFullDiskTurnsTheRecordsOffAndKeepsTheFileWhole) {
  TScratchDir dir;
  const std::string path = dir.File(RecordsFileName);
  {
    TRecordsStore store(path);
    const std::int64_t game = store.BeginGame(FixtureStart({"Anna", "Boris"}));
    {
      // Caps file growth at the larger of the database and the journal plus 64 KiB. For example, a
      // 100 KiB journal gives a 164 KiB cap. Turns with 200-character throws are written until the
      // store turns off or 2000 turns are reached.
      TFileSizeLimit limit(std::max(fs::file_size(path), fs::file_size(path + "-wal")) + 64 * 1024);
      for (int n = 1; n <= 2000 && store.On(); ++n)
        store.WriteTurn(game, FixtureTurn(n, n % 2, 50, {50 * n, 0}, TTurnEnding::Recorded, std::string(200, '3')));
    }
    EXPECT_FALSE(store.On());
    EXPECT_EQ(store.Status().Notice, TRecordsNotice::Unwritable);
    // After the store has turned off, a write is ignored even though the limit is gone.
    store.WriteTurn(game, FixtureTurn(3000, 0, 50, {50, 0}));
  }
  // A fresh connection, opened after the store has closed, confirms that the file passes
  // integrity_check and still holds the turns written before the failure.
  TSqliteDb check(path);
  TSqliteStatement integrity = check.Prepare("PRAGMA integrity_check");
  ASSERT_TRUE(integrity.Step());
  EXPECT_EQ(integrity.Text(0), "ok");
  EXPECT_GT(check.QueryInt("SELECT COUNT(*) FROM turns"), 0);
}
