#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/game_loop.h"
#include "records/records_sink.h"
#include "records/records_store.h"
#include "records/score_sheet.h"

// Turns a game's progress, as the headless step reports it, into the records' rows (the game
// and its seats when it starts, a row when a turn ends, the end when it is won) and into the
// score sheet, which is kept with the records off too.
class TGameRecorder {
public:
  explicit TGameRecorder(IRecordsSink& sink, TRecordsClock clock = SystemClockMs);
  TGameRecorder(const TGameRecorder&) = delete;
  TGameRecorder& operator=(const TGameRecorder&) = delete;

  // The rule-set file the next game is kept under.
  void SetRulesFile(std::string name) { FRulesFile = std::move(name); }
  // The next game loaded is the kept game of the last run: it continues its record.
  void ExpectKeptGame() { FKeptGameNext = true; }
  // After every table step of the game.
  void Observe(const TGame& game, const TStepEvents& events);
  // The game in progress was left (a new or loaded game, the program closing): kept unfinished.
  void Leave();
  // The record of the game in progress or just won; 0 with none or the records off.
  std::int64_t GameId() const { return FGameId; }
  const TScoreSheet& Sheet() const { return FSheet; }

private:
  // What the rules left in the game when the last turn ended, to tell this turn's ending from.
  struct TBefore {
    TRuleTally Tally;
    std::vector<int> Totals;
    std::vector<int> BarrelFalls;
  };

  // A game on the table from now on: a new one, or a loaded one (kept as new unless it is the
  // kept game), or none when the loaded game is already over.
  void Begin(const TGame& game, bool loaded);
  void ThrowSettled(const TGame& game, const TStepEvents& events);
  void EndTurn(const TGame& game, TTurnEnding plain, bool won);
  // The penalties that struck the player of the turn, and the ending they make of it.
  void WeighPenalties(const TGame& game, TTurnRecord& turn) const;
  // The turn's line on the score sheet, and the lines of the others it cost points.
  void WriteSheet(const TGame& game, const TTurnRecord& turn, bool scored);
  void Remember(const TGame& game);

  IRecordsSink& FSink;
  TRecordsClock FClock;
  std::string FRulesFile;
  std::int64_t FGameId = 0;
  bool FPlaying = false;
  bool FKeptGameNext = false;
  std::int64_t FStartedMs = 0;
  int FTurnNumber = 0;
  TBefore FBefore;
  TScoreSheet FSheet;
  // The turn in progress.
  int FSeat = -1;
  bool FEntered = false;
  int FPoints = 0;
  std::string FThrows;
};
