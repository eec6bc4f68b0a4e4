#include "records/records_keeper.h"

#include <gtest/gtest.h>

#include "records/records_messages.h"
#include "tests/records/records_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

std::int64_t Count(const std::string& path, const std::string& sql) {
  TSqliteDb db(path, false);
  return db.QueryInt(sql);
}

TRecordsReading ReadNow(TRecordsKeeper& keeper, const std::optional<std::string>& ruleSet = std::nullopt) {
  keeper.RequestReading(ruleSet);
  keeper.Flush();
  auto reading = keeper.TakeReading();
  EXPECT_TRUE(reading.has_value());
  return reading.value_or(TRecordsReading{});
}

}  // namespace

// The thread writes what the store itself would, in the order asked, and reads it back.
TEST(RecordsKeeper, WritesReadsAndClearsOnItsThread) {
  TScratchDir dir;
  const std::string path = dir.File(RecordsFileName);
  {
    TRecordsKeeper keeper(path);
    const std::int64_t game = keeper.BeginGame(FixtureStart({"Anna", "Boris"}));
    keeper.WriteTurn(game, FixtureTurn(1, 0, 600, {600, 0}));
    keeper.WriteTurn(game, FixtureTurn(2, 1, 0, {600, 0}, TTurnEnding::Scoreless));
    keeper.WriteTurn(game, FixtureTurn(3, 0, 400, {1000, 0}, TTurnEnding::Win));
    const std::int64_t left = keeper.BeginGame(FixtureStart({"Anna", "Robot"}, "strict.st"));
    keeper.WriteTurn(left, FixtureTurn(1, 1, 200, {0, 200}));
    keeper.LeaveGame(left, 1000);

    const TRecordsReading all = ReadNow(keeper);
    EXPECT_TRUE(keeper.Status().On);
    EXPECT_EQ(all.Stats.Games, 1);
    EXPECT_EQ(all.RuleSets, (std::vector<std::string>{"classic.st", "strict.st"}));
    EXPECT_EQ(ReadNow(keeper, "strict.st").Stats.Games, 0);
    EXPECT_FALSE(keeper.TakeReading()) << "a reading is taken once";
  }
  EXPECT_EQ(Count(path, "SELECT COUNT(*) FROM turns"), 4);
  EXPECT_EQ(Count(path, "SELECT COUNT(*) FROM games WHERE state = 'unfinished'"), 1);

  TRecordsKeeper keeper(path);
  keeper.Clear();
  EXPECT_EQ(ReadNow(keeper).Stats.Players.size(), 0u);
  EXPECT_EQ(Count(path, "SELECT (SELECT COUNT(*) FROM games) + (SELECT COUNT(*) FROM players)"), 0);
}

// A restored kept game goes on in its own record when its players are the same; the turns
// number on from the ones written before.
TEST(RecordsKeeper, AKeptGameContinuesItsRecord) {
  TScratchDir dir;
  const std::string path = dir.File(RecordsFileName);
  {
    // The program is closed mid-game: the game is left unfinished, and kept for the next start.
    TRecordsKeeper keeper(path);
    const std::int64_t game = keeper.BeginGame(FixtureStart({"Anna", "Boris"}));
    keeper.WriteTurn(game, FixtureTurn(1, 0, 600, {600, 0}));
    keeper.WriteTurn(game, FixtureTurn(2, 1, 300, {600, 300}));
    keeper.LeaveGame(game, 5000);
  }
  {
    TRecordsKeeper keeper(path);
    const std::int64_t game = keeper.ContinueGame(FixtureStart({"Anna", "Boris"}));
    keeper.WriteTurn(game, FixtureTurn(1, 0, 400, {1000, 300}, TTurnEnding::Win));
  }
  EXPECT_EQ(Count(path, "SELECT COUNT(*) FROM games"), 1);
  EXPECT_EQ(Count(path, "SELECT MAX(number) FROM turns"), 3);
  EXPECT_EQ(Count(path, "SELECT turns FROM games WHERE state = 'won'"), 3);
  EXPECT_GE(Count(path, "SELECT duration_ms FROM games"), 5000);

  // A won game, or other players: a new record.
  TRecordsKeeper keeper(path);
  keeper.ContinueGame(FixtureStart({"Anna", "Robot"}));
  keeper.Flush();
  EXPECT_EQ(Count(path, "SELECT COUNT(*) FROM games"), 2);
}

// A win is news when it beats every earlier game; the first game kept beats none.
TEST(RecordsKeeper, AWinTellsTheRecordsItBroke) {
  TScratchDir dir;
  TRecordsKeeper keeper(dir.File(RecordsFileName));
  const auto play = [&](std::vector<TTurnRecord> turns) {
    const std::int64_t game = keeper.BeginGame(FixtureStart({"Anna", "Boris"}));
    for (const TTurnRecord& turn : turns) keeper.WriteTurn(game, turn);
    keeper.Flush();
    return keeper.TakeBroken();
  };
  EXPECT_FALSE(play({FixtureTurn(1, 0, 600, {600, 0}), FixtureTurn(2, 1, 0, {600, 0}, TTurnEnding::Scoreless),
                     FixtureTurn(3, 0, 400, {1000, 0}, TTurnEnding::Win)}));
  // As fast, and no bigger turn: nothing.
  EXPECT_FALSE(play({FixtureTurn(1, 1, 500, {0, 500}), FixtureTurn(2, 0, 0, {0, 500}, TTurnEnding::Scoreless),
                     FixtureTurn(3, 1, 500, {0, 1000}, TTurnEnding::Win)}));
  const auto broken = play({FixtureTurn(1, 0, 1000, {1000, 0}, TTurnEnding::Win)});
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->FastestWin, 1);
  EXPECT_EQ(broken->BiggestTurn, 1000);
  EXPECT_NE(RecordsBrokenText(*broken).find("1000"), std::string::npos);
  EXPECT_FALSE(keeper.TakeBroken()) << "told once";
}

// A file the keeper cannot use is told once, for the panel; the game's calls go on harmlessly.
TEST(RecordsKeeper, ANoticeIsToldOnce) {
  TScratchDir dir;
  dir.Write(RecordsFileName, std::string(4096, 'x'));
  TRecordsKeeper keeper(dir.File(RecordsFileName));
  keeper.Flush();
  const auto notice = keeper.TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->Notice, TRecordsNotice::MovedAside);
  EXPECT_FALSE(RecordsNoticeText(notice->Notice).empty());
  EXPECT_FALSE(keeper.TakeNotice());
  keeper.WriteTurn(keeper.BeginGame(FixtureStart({"Anna"})), FixtureTurn(1, 0, 50, {50}));
  keeper.Flush();
  EXPECT_TRUE(keeper.Status().On);
}
