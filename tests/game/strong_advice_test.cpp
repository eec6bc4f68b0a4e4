// Level 2's advice: the choice it would make in every position, the choices the table refuses
// left out, every player's chance to win adding up to 1.
#include <gtest/gtest.h>

#include <numeric>

#include "game/computer_player.h"
#include "game/game_loop.h"
#include "game/strong_advice.h"
#include "tests/game/game_fixture.h"

namespace {

void House(TGameOptions&) {}
void OpenBarrel(TGameOptions& o) { o.BARRELSTYPE = 2; }
void NoBarrelNoDieAside(TGameOptions& o) {
  o.BARRELSTYPE = 0;
  o.NEEDDICEFORALLZARNIKS = false;
}

// Each case sets a position by hand and asks for the advice: Throws and Records say which of the
// two choices the table allows there and so must carry a chance, and any chance given must lie in
// [0, 1].
TEST(StrongAdvice, LeavesOutWhatTheTableRefusesAndNeverDraws) {
  const struct {
    const char* Name;
    void (*Rules)(TGameOptions&);
    int Total;
    bool Entered;
    int Turn;
    int FreeDice;
    bool Throws;
    bool Records;
  } cases[] = {
      {"the turn's start", House, 300, true, 0, 5, true, false},
      {"below the entry", House, 0, false, 30, 3, true, false},
      {"five dice back with none set aside", House, 300, true, 100, 5, true, false},
      {"five dice back where no die need stay aside", NoBarrelNoDieAside, 300, true, 100, 5, true, true},
      {"onto the dump truck", House, 450, true, 105, 1, true, false},
      {"the open barrel's exact 1000", OpenBarrel, 900, true, 100, 3, false, true},
      {"a real choice", House, 300, true, 100, 2, true, true},
  };
  // Each case gets a fresh two-computer game, so nothing carries over from the case before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TGameFixture f;
    f.Start(2, PlayerKindComputer);
    // Rules are edited before the standings are placed.
    EditRules(f.Game, c.Rules);
    f.SetTotal(0, c.Total, c.Entered);
    f.SetTotal(1, 400);
    TGameTestAccess::SetTurnScore(f.Game, c.Turn);
    // The first DiceCount - FreeDice dice are marked kept; with FreeDice 5, none is kept.
    for (int i = 0; i < TGame::DiceCount - c.FreeDice; ++i) TGameTestAccess::RowDie(f.Game, i).Kept = true;
    // A scripted generator is installed so that any draw the advice makes is counted; the check
    // below requires none.
    TScriptedRandom random;
    TRandomScope scope(random);
    // PositionToAdvise is dereferenced without a check, which relies on the game not being over
    // here.
    const TStrongAdvice advice = StrongAdvice(f.Game.Options(), *PositionToAdvise(f.Game));
    EXPECT_EQ(advice.Throw.has_value(), c.Throws);
    EXPECT_EQ(advice.Record.has_value(), c.Records);
    for (const std::optional<double> chance : {advice.Throw, advice.Record}) {
      if (chance) {
        EXPECT_TRUE(*chance >= 0 && *chance <= 1) << *chance;
      }
    }
    EXPECT_EQ(random.Draws(), 0);
  }
}

// The winning total of 1000 removes the position to advise, and WinChances is then empty. 995
// restores it, and FinishGame removes it again.
TEST(StrongAdvice, NothingToAdviseOnceTheGameIsOver) {
  TGameFixture f;
  f.Start(3);
  f.SetTotal(2, 1000);  // where the table puts a winner
  EXPECT_FALSE(PositionToAdvise(f.Game));
  EXPECT_TRUE(WinChances(f.Game).empty());
  f.SetTotal(2, 995);
  EXPECT_TRUE(PositionToAdvise(f.Game));
  f.Game.FinishGame();
  EXPECT_FALSE(PositionToAdvise(f.Game));
}

// Seeded games of level 2 against the others: at every choice a level-2 player makes, the advice
// for its position names the same choice, and the chances to win of all the players add up to 1.
TEST(StrongAdvice, IsTheChoiceLevelTwoMakesInSeededGames) {
  const struct {
    void (*Rules)(TGameOptions&);
    std::vector<std::uint8_t> Levels;
  } tables[] = {
      {House, {2, 0}},
      {House, {0, 2, 1, 2}},
      {OpenBarrel, {2, 0, 0}},
      {NoBarrelNoDieAside, {1, 2}},
  };
  // choices counts every level-2 decision checked; recorded counts only those that were not a
  // throw.
  int choices = 0;
  int recorded = 0;
  for (std::size_t t = 0; t < std::size(tables); ++t) {
    for (int number = 0; number < 3; ++number) {
      SCOPED_TRACE(testing::Message() << "table " << t << ", game " << number);
      // Seeds 500, 501 and 502 give each table its three games, and every table uses the same
      // three seeds.
      TSeededRandom random(500 + number);
      TRandomScope scope(random);
      TGame game;
      // The game runs unwatched, with the lab's short waits and dice settled at once, to keep the
      // games quick.
      game.SetUnwatched(true);
      EditRules(game, tables[t].Rules);
      for (const std::uint8_t level : tables[t].Levels) {
        TPlayer player;
        player.FName = "C" + std::to_string(game.Players().Count() + 1);
        player.FKind = PlayerKindComputer;
        player.FLevel = level;
        game.AddPlayer(player);
      }
      game.UpdateButtons();
      TGameLoop loop(
          game, {.ComputerPressDelay = 1, .CutPassDelay = true, .FastForwardDice = true, .SettleDiceAtOnce = true});
      loop.PressButton(TTableButtons::Start);
      // The loop stops after 2,000,000 ticks or once the game is over. The tick > 10 guard stops a
      // GameOver read in the first ten ticks from ending it.
      for (long tick = 0; tick < 2'000'000 && !(tick > 10 && game.GameOver()); ++tick) {
        loop.TableStep();
        // A decision made in this step waits for its press in the next.
        if (loop.AutoPressDelay() == 0 || game.CurrentPlayer()->FLevel != ComputerLevelStrong) continue;
        // Any pending press other than AutoPressThrow is taken as the choice to record.
        const bool throws = loop.AutoPressButton() == TGameLoop::AutoPressThrow;
        ASSERT_EQ(StrongAdvice(game.Options(), *PositionToAdvise(game)).WantsThrow(), throws)
            << "turn " << game.TurnScore() << ", total " << game.CurrentPlayer()->Total();
        ++choices;
        recorded += throws ? 0 : 1;
        // One chance per seat is required, summing to 1 within 1e-9, and each chance must lie in
        // [0, 1].
        const std::vector<double> chances = WinChances(game);
        ASSERT_EQ(static_cast<int>(chances.size()), game.Players().Count());
        EXPECT_NEAR(std::accumulate(chances.begin(), chances.end(), 0.0), 1.0, 1e-9);
        for (const double chance : chances) EXPECT_TRUE(chance >= 0 && chance <= 1) << chance;
      }
      // This fails if the game did not finish within the tick cap.
      ASSERT_TRUE(game.GameOver());
    }
  }
  // Both choices were met, many times.
  EXPECT_GT(recorded, 100);
  // Choices that were throws must also exceed 100.
  EXPECT_GT(choices - recorded, 100);
}

}  // namespace
