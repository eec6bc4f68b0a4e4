#pragma once

#include <string>
#include <vector>

#include "records/records_store.h"

// A game of named players written straight through the store, for the tests of what is read
// back.
inline TGameStartRecord FixtureStart(const std::vector<std::string>& names, const std::string& rulesFile = "classic.st",
                                     std::int64_t startedMs = 1'700'000'000'000) {
  TGameStartRecord start;
  start.PackedRules = std::string("\x01\x02\x00\x03", 4);
  start.RulesFile = rulesFile;
  start.StartedMs = startedMs;
  for (const std::string& name : names) start.Players.push_back({name, name.starts_with("Robot"), 0, true});
  return start;
}

inline TTurnRecord FixtureTurn(int number, int seat, int points, std::vector<int> totals,
                               TTurnEnding ending = TTurnEnding::Recorded, std::string throws = "15") {
  TTurnRecord turn;
  turn.Number = number;
  turn.Seat = seat;
  turn.Points = points;
  turn.Totals = std::move(totals);
  turn.Ending = ending;
  turn.Throws = std::move(throws);
  return turn;
}

// Three games: Anna wins one fast under classic rules, Boris wins a long one from far behind
// under strict rules, and one is left unfinished.
inline void WriteFixture(TRecordsStore& store) {
  const std::int64_t fast = store.BeginGame(FixtureStart({"Anna", "Boris"}, "classic.st"));
  store.WriteTurn(fast, FixtureTurn(1, 0, 600, {600, 0}, TTurnEnding::Recorded, "11155"));
  store.WriteTurn(fast, FixtureTurn(2, 1, 0, {600, 0}, TTurnEnding::Scoreless, "2346"));
  store.WriteTurn(fast, FixtureTurn(3, 0, 400, {1000, 0}, TTurnEnding::Win, "111"));

  const std::int64_t comeback = store.BeginGame(FixtureStart({"Anna", "Boris"}, "strict.st", 1'700'000'100'000));
  store.WriteTurn(comeback, FixtureTurn(1, 0, 700, {700, 0}, TTurnEnding::Recorded, "15"));
  store.WriteTurn(comeback, FixtureTurn(2, 1, 50, {700, 50}, TTurnEnding::Recorded, "5"));
  store.WriteTurn(comeback, FixtureTurn(3, 0, 0, {600, 50}, TTurnEnding::BoltPenalty, "2"));
  store.WriteTurn(comeback, FixtureTurn(4, 1, 950, {600, 1000}, TTurnEnding::Win, "5"));

  const std::int64_t left = store.BeginGame(FixtureStart({"Anna", "Robot"}, "classic.st"));
  store.WriteTurn(left, FixtureTurn(1, 1, 200, {0, 200}, TTurnEnding::Recorded, "1"));
  store.LeaveGame(left, 1000);
}
