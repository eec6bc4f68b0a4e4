#pragma once

#include <cstdint>

#include "records/record_rows.h"

// Where a game's rows go: the store itself in the rules lab, a writer on a thread of its own in
// the window. A game is known by the number BeginGame gave; 0 is no game (the records off).
class IRecordsSink {
public:
  virtual std::int64_t BeginGame(const TGameStartRecord& start) = 0;
  // A kept game restored: the last game kept, when it was not won and its players are these,
  // goes on with the next turns; otherwise a new one begins.
  virtual std::int64_t ContinueGame(const TGameStartRecord& start) = 0;
  virtual void WriteTurn(std::int64_t game, const TTurnRecord& turn) = 0;
  virtual void LeaveGame(std::int64_t game, std::int64_t durationMs) = 0;

protected:
  ~IRecordsSink() = default;
};
