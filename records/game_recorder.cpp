/*
 * Follows a game step by step and writes it out twice: to the sink as a start, one row per
 * finished turn and a leave, and to the score sheet. Observe drives everything. A start or load
 * runs Begin. Settled throws build the turn in progress in FSeat, FEntered, FPoints and FThrows. A
 * recorded or lost turn runs EndTurn. Remember takes the FBefore snapshot at the start and after
 * each turn, and WeighPenalties and WriteSheet compare against it to tell what this turn changed.
 */
#include "records/game_recorder.h"

#include <utility>

#include "base/cp1251.h"

TGameRecorder::TGameRecorder(IRecordsSink& sink, TRecordsClock clock) : FSink(sink), FClock(std::move(clock)) {}

void TGameRecorder::Observe(const TGame& game, const TStepEvents& events) {
  // Begin runs before the throw and turn checks, so a step that starts a game and settles a throw
  // counts the throw in the new game. A step with GameStarted set passes loaded as false even when
  // GameLoaded is set too.
  if (events.GameStarted || events.GameLoaded) Begin(game, !events.GameStarted);
  if (!FPlaying) return;
  if (events.Settled && events.Outcome != TThrowOutcome::NoTurn) ThrowSettled(game, events);
  // FSeat >= 0 means a throw of this turn was seen. A turn already ended by an overshoot or zero
  // in ThrowSettled has FSeat back at -1, so it is not written twice.
  if (events.TurnRecorded && FSeat >= 0) EndTurn(game, TTurnEnding::Recorded, events.GameWon);
}

void TGameRecorder::Leave() {
  if (!FPlaying) return;
  FPlaying = false;
  // With id 0 nothing is written, but FPlaying has already dropped, so a second Leave does
  // nothing.
  if (FGameId != 0) FSink.LeaveGame(FGameId, FClock() - FStartedMs);
}

void TGameRecorder::Begin(const TGame& game, bool loaded) {
  // Closes any game still in progress as left before its fields are overwritten.
  Leave();
  // The short circuit consumes the kept-game flag only on a load; a new game started meanwhile
  // leaves it set for the next load.
  const bool keptGame = loaded && std::exchange(FKeptGameNext, false);
  FGameId = 0;
  TGameStartRecord start;
  start.PackedRules = game.OptionsToString();
  start.RulesFile = FRulesFile;
  start.StartedMs = FClock();
  std::vector<TSheetColumn> columns;
  for (int seat = 0; seat < game.Players().Count(); ++seat) {
    const TPlayer& player = game.Players().Player(seat);
    const bool computer = player.FKind == PlayerKindComputer;
    start.Players.push_back({Utf8(player.FName), computer, player.FLevel, player.FLocal});
    columns.push_back({player.FName, computer, {}});
  }
  FSheet.Start(std::move(columns));
  // A loaded game already over still gets its sheet columns, but no record: FGameId stays 0 and
  // Observe ignores later steps.
  FPlaying = !game.GameOver();
  if (!FPlaying) return;
  FGameId = keptGame ? FSink.ContinueGame(start) : FSink.BeginGame(start);
  FStartedMs = start.StartedMs;
  FTurnNumber = 0;
  FSeat = -1;
  Remember(game);
}

void TGameRecorder::ThrowSettled(const TGame& game, const TStepEvents& events) {
  // FSeat of -1 marks the turn's first throw: the seat, whether the player had entered, and empty
  // points and throws are taken here.
  if (FSeat < 0) {
    FSeat = game.CurrentPlayerIndex();
    FEntered = game.CurrentPlayer()->FEntered;
    FPoints = 0;
    FThrows.clear();
  }
  if (!FThrows.empty()) FThrows += ' ';
  // Each face is one digit and throws are separated by spaces, so dice 1,5,5,3,2 then 4,6 give
  // "15532 46". SettledDice is capped at DiceCount.
  for (int i = 0; i < events.SettledDice && i < TGame::DiceCount; ++i)
    FThrows += static_cast<char>('0' + game.ThrowDice()[i].Face);
  switch (events.Outcome) {
    // Scored keeps the turn open with the game's running turn score. Overshoot and Zero end it at
    // once, and a zero before entry becomes EntryNotReached.
    case TThrowOutcome::Scored: FPoints = game.TurnScore(); break;
    case TThrowOutcome::Overshoot: EndTurn(game, TTurnEnding::Overshoot, false); break;
    case TThrowOutcome::Zero:
      EndTurn(game, FEntered ? TTurnEnding::Scoreless : TTurnEnding::EntryNotReached, false);
      break;
    case TThrowOutcome::NoTurn: break;
  }
}

// The tally says which rules struck in this step, the player's own total and barrel falls
// whether they struck the player of the turn (a recorded turn may push others off the barrel
// or onto a dump truck). A penalty outranks the plain ending.
void TGameRecorder::WeighPenalties(const TGame& game, TTurnRecord& turn) const {
  const TRuleTally& now = game.Tally();
  const TPlayer& player = game.Players().Player(FSeat);
  const std::size_t seat = static_cast<std::size_t>(FSeat);
  const int totalBefore = seat < FBefore.Totals.size() ? FBefore.Totals[seat] : 0;
  const int fallsBefore = seat < FBefore.BarrelFalls.size() ? FBefore.BarrelFalls[seat] : 0;
  // Zeroed means the total is 0 now although the snapshot plus this turn's points was not, e.g.
  // 300 before and 50 scored. A wipe counts only when zeroed, and a dump truck only when zeroed
  // without a wipe, so one zeroing is not reported twice.
  const bool zeroed = player.Total() == 0 && totalBefore + FPoints != 0;
  const bool wiped = now.ScoreWipes > FBefore.Tally.ScoreWipes && zeroed;
  turn.BarrelFall = now.BarrelFalls > FBefore.Tally.BarrelFalls && (player.FBarrelFalls != fallsBefore || wiped);
  turn.BoltPenalty = now.BoltPenalties > FBefore.Tally.BoltPenalties;
  turn.DumpTruck = now.DumpTrucks > FBefore.Tally.DumpTrucks && zeroed && !wiped;
  // A win keeps its ending, but the penalty flags set above are still recorded.
  if (turn.Ending == TTurnEnding::Win) return;
  if (turn.BarrelFall) {
    turn.Ending = TTurnEnding::BarrelFall;
  } else if (turn.BoltPenalty) {
    turn.Ending = TTurnEnding::BoltPenalty;
  } else if (turn.DumpTruck) {
    turn.Ending = TTurnEnding::DumpTruck;
  } else if (turn.Ending == TTurnEnding::Recorded && now.Overtakes > FBefore.Tally.Overtakes) {
    turn.Ending = TTurnEnding::Overtaken;
  }
}

void TGameRecorder::EndTurn(const TGame& game, TTurnEnding plain, bool won) {
  // Any ending but Recorded is a lost turn: its points are written as 0 and its sheet line is not
  // marked scored.
  const bool lost = plain != TTurnEnding::Recorded;
  TTurnRecord turn;
  turn.Number = ++FTurnNumber;
  turn.Seat = FSeat;
  turn.Throws = FThrows;
  turn.Points = lost ? 0 : FPoints;
  turn.Ending = won ? TTurnEnding::Win : plain;
  WeighPenalties(game, turn);
  for (int seat = 0; seat < game.Players().Count(); ++seat) turn.Totals.push_back(game.Players().Player(seat).Total());
  // The duration runs from the game's start, not the turn's.
  turn.DurationMs = FClock() - FStartedMs;
  if (FGameId != 0) FSink.WriteTurn(FGameId, turn);
  // The sheet is written even when the sink gave no id.
  WriteSheet(game, turn, !lost);
  // The next settled throw opens a new turn, and the snapshot taken below is what that turn
  // compares with.
  FSeat = -1;
  if (won) FPlaying = false;
  Remember(game);
}

void TGameRecorder::WriteSheet(const TGame& game, const TTurnRecord& turn, bool scored) {
  for (int seat = 0; seat < game.Players().Count(); ++seat) {
    const TPlayer& player = game.Players().Player(seat);
    const std::size_t at = static_cast<std::size_t>(seat);
    const int before = at < FBefore.Totals.size() ? FBefore.Totals[at] : 0;
    const bool own = seat == turn.Seat;
    // Other seats get a line only when this turn changed their total. Their points are the change,
    // e.g. 400 before and 0 after gives -400.
    if (!own && player.Total() == before) continue;
    TSheetEntry entry{turn.Number, player.Total(), own ? turn.Points : player.Total() - before, own && scored,
                      player.FBolts, player.FBarrelTries, turn.Ending};
    entry.ByOther = !own;
    FSheet.Add(seat, entry);
  }
}

void TGameRecorder::Remember(const TGame& game) {
  FBefore.Tally = game.Tally();
  FBefore.Totals.clear();
  FBefore.BarrelFalls.clear();
  for (int seat = 0; seat < game.Players().Count(); ++seat) {
    const TPlayer& player = game.Players().Player(seat);
    FBefore.Totals.push_back(player.Total());
    FBefore.BarrelFalls.push_back(player.FBarrelFalls);
  }
}
