#include "records/game_recorder.h"

#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

#include "game/simulation.h"
#include "tests/support/scratch_dir.h"

namespace {

// Records the lab's games and keeps each game's final totals to check the rows against.
class TRecordingWatcher final : public ISimulationWatcher {
public:
  explicit TRecordingWatcher(TRecordsStore& store) : FRecorder(store, [this] { return FNow += 15; }) {}
  void Stepped(const TGame& game, const TStepEvents& events) override { FRecorder.Observe(game, events); }
  void GameStopped(const TGame& game) override {
    FRecorder.Leave();
    std::string totals;
    for (int seat = 0; seat < game.Players().Count(); ++seat)
      totals += (seat > 0 ? " " : "") + std::to_string(game.Players().Player(seat).Total());
    FinalTotals.push_back(totals);
  }
  std::vector<std::string> FinalTotals;

private:
  std::int64_t FNow = 1'700'000'000'000;
  TGameRecorder FRecorder;
};

struct TRecordedRun {
  TSimulationReport Report;
  std::vector<std::string> FinalTotals;
};

TRecordedRun PlayAndRecord(TRecordsStore& store, const std::string& ruleSet, int games, int players) {
  TSimulationSettings settings;
  settings.Games = games;
  settings.Players = players;
  settings.Seed = 27;
  if (!ruleSet.empty()) LoadOptions(std::string(THOUSAND_RULE_SETS_DIR) + "/" + ruleSet, settings.Rules);
  TRecordingWatcher watcher(store);
  settings.Watcher = &watcher;
  TRecordedRun run;
  run.Report = Simulate(settings);
  run.FinalTotals = watcher.FinalTotals;
  return run;
}

}  // namespace

// Whole games under each shipped rule set: the rows agree with what the lab counted.
TEST(GameRecorder, RowsAgreeWithTheGamesPlayed) {
  for (const char* ruleSet : {"classic.st", "open_barrel.st", "strict.st", "simple.st"}) {
    SCOPED_TRACE(ruleSet);
    TScratchDir dir;
    TRecordsStore store(dir.File(RecordsFileName));
    const TRecordedRun run = PlayAndRecord(store, ruleSet, 12, 3);
    ASSERT_TRUE(store.On()) << store.Status().Message;
    TSqliteDb& db = *store.Db();
    const TSimulationReport& report = run.Report;

    EXPECT_EQ(db.QueryInt("SELECT COUNT(*) FROM games"), report.Games);
    const int wins = std::accumulate(report.WinsBySeat.begin(), report.WinsBySeat.end(), 0);
    EXPECT_EQ(db.QueryInt("SELECT COUNT(*) FROM games WHERE state = 'won'"), wins);
    EXPECT_EQ(db.QueryInt("SELECT COUNT(*) FROM turns WHERE ending = 'win'"), wins);
    EXPECT_EQ(db.QueryInt("SELECT COUNT(*) FROM games WHERE state = 'playing'"), 0);
    for (int seat = 0; seat < report.Players; ++seat)
      EXPECT_EQ(db.QueryInt("SELECT COUNT(*) FROM games WHERE winner_seat = " + std::to_string(seat)),
                report.WinsBySeat[seat]);

    const long turns = std::accumulate(report.TurnsPerGame.begin(), report.TurnsPerGame.end(), 0L);
    EXPECT_EQ(db.QueryInt("SELECT COUNT(*) FROM turns"), turns);
    EXPECT_EQ(db.QueryInt("SELECT SUM(turns) FROM games"), turns);
    EXPECT_EQ(db.QueryInt("SELECT SUM(turns) FROM seats"), turns);

    long dice = 0;
    for (int n = 1; n <= 5; ++n) dice += n * report.ThrowsByDice[n - 1];
    EXPECT_EQ(db.QueryInt("SELECT SUM(face1 + face2 + face3 + face4 + face5 + face6) FROM games"), dice);
    EXPECT_EQ(db.QueryInt("SELECT SUM(length(replace(throws, ' ', ''))) FROM turns"), dice);

    // A bolt penalty only ever strikes the player of the turn; falls and dump trucks may
    // strike others, whose turn it was not.
    EXPECT_EQ(db.QueryInt("SELECT SUM(bolt_penalty) FROM turns"), report.BoltPenalties);
    EXPECT_LE(db.QueryInt("SELECT SUM(barrel_fall) FROM turns"), report.BarrelFalls);
    EXPECT_LE(db.QueryInt("SELECT SUM(dump_truck) FROM turns"), report.DumpTrucks);
    EXPECT_LE(db.QueryInt("SELECT COUNT(*) FROM turns WHERE ending = 'overtaken'"), report.Overtakes);
    EXPECT_EQ(db.QueryInt("SELECT SUM(bolt_penalties) FROM seats"), report.BoltPenalties);
    // Lost turns score nothing; an entry is missed only before the player entered.
    EXPECT_EQ(db.QueryInt("SELECT COUNT(*) FROM turns WHERE ending IN ('scoreless', 'overshoot', "
                          "'entry_not_reached') AND points <> 0"),
              0);

    // The last turn's totals are the game's final ones, and its player's total is among them.
    TSqliteStatement last = db.Prepare(
        "SELECT totals FROM turns t WHERE number = (SELECT MAX(number) FROM turns WHERE game_id = t.game_id) "
        "ORDER BY game_id");
    for (const std::string& totals : run.FinalTotals) {
      ASSERT_TRUE(last.Step());
      EXPECT_EQ(last.Text(0), totals);
    }
    TSqliteStatement rows = db.Prepare("SELECT seat, total, totals FROM turns");
    while (rows.Step()) {
      std::istringstream totals(rows.Text(2));
      int total = 0;
      for (int seat = 0; seat <= rows.Int(0); ++seat) totals >> total;
      ASSERT_EQ(total, rows.Int(1)) << rows.Text(2);
    }
  }
}

// The rule sets where the rules strike show each kind of ending at least once in a long run.
TEST(GameRecorder, TheRulesStrikesAppearAsEndings) {
  TScratchDir dir;
  TRecordsStore store(dir.File(RecordsFileName));
  store.BeginBatch();
  PlayAndRecord(store, "classic.st", 100, 4);
  PlayAndRecord(store, "open_barrel.st", 100, 4);
  store.EndBatch();
  ASSERT_TRUE(store.On()) << store.Status().Message;
  for (const char* ending :
       {"recorded", "scoreless", "overshoot", "bolt_penalty", "barrel_fall", "overtaken", "entry_not_reached", "win"}) {
    EXPECT_GT(store.Db()->QueryInt(std::string("SELECT COUNT(*) FROM turns WHERE ending = '") + ending + "'"), 0)
        << ending;
  }
}

// A game left before its end is kept unfinished with the turns it had, and the next begins.
TEST(GameRecorder, ALeftGameIsKeptUnfinished) {
  TScratchDir dir;
  TRecordsStore store(dir.File(RecordsFileName));
  std::int64_t now = 1'700'000'000'000;
  TGameRecorder recorder(store, [&] { return now += 100; });
  recorder.SetRulesFile("classic.st");
  TGame game;
  game.SetUnwatched(true);
  for (const char* name : {"Anna", "Boris"}) {
    TPlayer player;
    player.FName = name;
    player.FKind = PlayerKindComputer;
    game.AddPlayer(player);
  }
  game.UpdateButtons();
  TGameLoop loop(game, {.ComputerPressDelay = 1, .CutPassDelay = true, .FastForwardDice = true});
  loop.PressButton(TTableButtons::Start);
  int turns = 0;
  for (int tick = 0; tick < 100000 && turns < 6; ++tick) {
    const TStepEvents events = loop.TableStep();
    recorder.Observe(game, events);
    if (events.TurnRecorded || (events.Settled && events.Outcome != TThrowOutcome::Scored)) ++turns;
  }
  const std::int64_t first = recorder.GameId();
  ASSERT_NE(first, 0);
  // A new game leaves the old one.
  game.StartGame();
  recorder.Observe(game, TStepEvents{.GameStarted = true});
  EXPECT_NE(recorder.GameId(), first);
  TSqliteDb& db = *store.Db();
  const std::string where = " FROM games WHERE id = " + std::to_string(first);
  EXPECT_EQ(db.QueryInt("SELECT state = 'unfinished'" + where), 1);
  EXPECT_EQ(db.QueryInt("SELECT turns" + where), 6);
  EXPECT_GT(db.QueryInt("SELECT duration_ms" + where), 0);
  EXPECT_EQ(db.QueryInt("SELECT COUNT(*) FROM rule_sets WHERE file = 'classic.st'"), 1);
  EXPECT_EQ(db.QueryInt("SELECT COUNT(*) FROM players WHERE kind = 'computer'"), 2);
  recorder.Leave();
  EXPECT_EQ(db.QueryInt("SELECT COUNT(*) FROM games WHERE state = 'unfinished'"), 2);
}

// The score sheet follows the table turn by turn, and a restored kept game goes on in the same
// record.
TEST(GameRecorder, TheScoreSheetFollowsTheTableAndAKeptGameItsRecord) {
  TScratchDir dir;
  TRecordsStore store(dir.File(RecordsFileName));
  TGameRecorder recorder(store);
  TGame game;
  game.SetUnwatched(true);
  for (const char* name : {"Anna", "Boris", "Vera"}) {
    TPlayer player;
    player.FName = name;
    player.FKind = PlayerKindComputer;
    game.AddPlayer(player);
  }
  game.UpdateButtons();
  TGameLoop loop(game, {.ComputerPressDelay = 1, .CutPassDelay = true, .FastForwardDice = true});
  loop.PressButton(TTableButtons::Start);
  int turns = 0;
  int lost = 0;
  for (int tick = 0; tick < 200000 && turns < 30; ++tick) {
    const TStepEvents events = loop.TableStep();
    recorder.Observe(game, events);
    const bool lostTurn = events.Settled && events.Outcome != TThrowOutcome::Scored && events.Outcome != TThrowOutcome::NoTurn;
    if (events.TurnRecorded || lostTurn) ++turns;
    if (lostTurn) ++lost;
    if (events.TurnRecorded || lostTurn) {
      // Every column ends with the total the table shows; a player's own turns are one line each.
      int sheetTurns = 0;
      for (int seat = 0; seat < 3; ++seat) {
        const TSheetColumn& column = recorder.Sheet().Columns()[seat];
        for (const TSheetEntry& entry : column.Entries) sheetTurns += entry.ByOther ? 0 : 1;
        const int total = column.Entries.empty() ? 0 : column.Entries.back().Total;
        ASSERT_EQ(total, game.Players().Player(seat).Total()) << "turn " << turns << ", seat " << seat;
      }
      ASSERT_EQ(sheetTurns, turns);
    }
  }
  int dashes = 0;
  for (const TSheetColumn& column : recorder.Sheet().Columns())
    for (const TSheetEntry& entry : column.Entries) dashes += entry.Scored || entry.ByOther ? 0 : 1;
  EXPECT_EQ(dashes, lost);
  EXPECT_EQ(recorder.Sheet().Columns()[1].Name, "Boris");

  // The program ends without leaving the game (killed); the next one restores the kept game.
  const std::int64_t first = recorder.GameId();
  TGameRecorder next(store);
  next.ExpectKeptGame();
  next.Observe(game, TStepEvents{.GameLoaded = true});
  EXPECT_EQ(next.GameId(), first);
  // A game loaded from a file is a record of its own.
  TGameRecorder other(store);
  other.Observe(game, TStepEvents{.GameLoaded = true});
  EXPECT_NE(other.GameId(), first);
}
