/*
 * Runs the rules lab. Each game is a fresh TGame, either set up with computer players under the
 * given rules or continued from a saved game with every seat handed to the computer. The game is
 * then driven through TGameLoop with the lab's pacing until it is won or capped. PlayGame adds
 * each game's throws, turns, wins and rule tallies to one TSimulationReport.
 * FormatSimulationReport turns those totals into per-game figures, as text lines or as one JSON
 * object.
 */
#include "game/simulation.h"

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <numeric>

#include "base/cp1251.h"
#include "game/game_loop.h"
#include "game/random.h"

namespace {

// The lab cuts the waits a person would watch.
TLoopPacing LabPacing(bool stepped) {
  return {.ComputerPressDelay = 1, .CutPassDelay = true, .FastForwardDice = true, .SettleDiceAtOnce = !stepped};
}

// A level from the settings' list comes first; past its end, a continued game's saved computer
// keeps its level, while a saved person or a seat with nothing saved plays level 0.
int SeatLevel(const TSimulationSettings& settings, int seat) {
  const auto index = static_cast<std::size_t>(seat);
  if (index < settings.Levels.size()) return settings.Levels[index];
  if (!settings.From || index >= settings.From->Players.size()) return 0;
  const TPlayer& saved = settings.From->Players[index];
  return saved.FKind == PlayerKindComputer ? saved.FLevel : 0;
}

// "Компьютер 1", "Компьютер 2", …: made once for all the games.
std::vector<std::string> ComputerNames(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(Cp1251("Компьютер ") + std::to_string(i + 1));
  return names;
}

void AddComputers(TGame& game, const TSimulationSettings& settings, const std::vector<std::string>& names, int shift) {
  const int count = static_cast<int>(names.size());
  for (int i = 0; i < count; ++i) {
    TPlayer player;
    player.FName = names[i];
    player.FKind = PlayerKindComputer;
    // The levels rotate, not the names: with three players and shift 1, seat 0 plays seat 1's
    // level, seat 1 plays seat 2's and seat 2 plays seat 0's.
    player.FLevel = static_cast<std::uint8_t>(SeatLevel(settings, (i + shift) % count));
    game.AddPlayer(player);
  }
  game.UpdateButtons();
}

void ContinueSavedGame(TGame& game, const TSimulationSettings& settings) {
  game.ApplySavedGame(*settings.From);
  for (int seat = 0; seat < game.Players().Count(); ++seat) {
    TPlayer& player = game.PlayerAt(seat);
    player.FKind = PlayerKindComputer;
    player.FLevel = static_cast<std::uint8_t>(SeatLevel(settings, seat));
  }
  // The computer players are prepared again because their kind and level changed after
  // ApplySavedGame had prepared them.
  game.PrepareComputerPlayers();
}

// Plays one game to its end (a continued game from where it stands) and adds what happened to
// the report.
void PlayGame(TGame& game, bool stepped, ISimulationWatcher* watcher, TSimulationReport& report) {
  TGameLoop loop(game, LabPacing(stepped));
  bool started = !game.GameOver();
  // A game not yet running is started by pressing Start; a continued game that is already running
  // gets no press.
  if (!started) loop.PressButton(TTableButtons::Start);
  int turns = 0;
  // A game that cannot start or stops moving must not hold the lab for ever.
  const long tickCap = SimulationTurnCap * 1000L;
  // The loop stops when the game is over, but only once it has started, or when either cap is
  // reached; the tick cap allows a thousand ticks for each allowed turn.
  for (long ticks = 0; turns < SimulationTurnCap && ticks < tickCap && (!started || !game.GameOver()); ++ticks) {
    // Idle ticks skipped in one go still count against the tick cap.
    if (!stepped) ticks += loop.SkipIdleTicks();
    const TStepEvents events = loop.TableStep();
    if (watcher != nullptr) watcher->Stepped(game, events);
    started = started || events.GameStarted;
    // Only settled throws of one to five dice are counted, and the number of dice minus one gives
    // the array index.
    if (events.Settled && events.SettledDice >= 1 && events.SettledDice <= 5) {
      ++report.ThrowsByDice[events.SettledDice - 1];
      if (events.Outcome == TThrowOutcome::Zero) ++report.ZeroThrowsByDice[events.SettledDice - 1];
    }
    // A turn ends either with a recorded score or with a settled throw that did not score.
    if (events.TurnRecorded || (events.Settled && events.Outcome != TThrowOutcome::Scored)) ++turns;
    if (events.GameWon) {
      // The winner is whoever is the current player at the moment of the win.
      ++report.WinsBySeat[game.CurrentPlayerIndex()];
      ++report.WinsByLevel[game.CurrentPlayer()->FLevel];
    }
  }
  if (watcher != nullptr) watcher->GameStopped(game);
  report.TurnsPerGame.push_back(turns);
  report.BoltPenalties += game.Tally().BoltPenalties;
  report.BarrelFalls += game.Tally().BarrelFalls;
  report.ScoreWipes += game.Tally().ScoreWipes;
  report.DumpTrucks += game.Tally().DumpTrucks;
  report.Overtakes += game.Tally().Overtakes;
}

std::string Decimal(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

template <typename TValues, typename TFormat>
std::string Join(const TValues& values, TFormat format, bool json) {
  std::string text = json ? "[" : "";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += json ? ", " : ",";
    text += format(i);
  }
  return json ? text + "]" : text;
}

// "0:0.4210,2:0.5790", or a JSON object keyed by the level as a string.
std::string JoinLevels(const TSimulationReport& report, bool json) {
  // A run of zero games divides by one, so each share comes out as 0 rather than undefined.
  const double games = std::max(report.Games, 1);
  std::string text = json ? "{" : "";
  for (const auto& [level, wins] : report.WinsByLevel) {
    // A separator goes in only once the text holds more than its opening brace, or anything at all
    // in plain form.
    if (text.size() > (json ? 1U : 0U)) text += json ? ", " : ",";
    const std::string key = std::to_string(level);
    text += (json ? "\"" + key + "\": " : key + ":") + Decimal(wins / games, 4);
  }
  return json ? text + "}" : text;
}

}  // namespace

TSimulationReport Simulate(const TSimulationSettings& settings) {
  TSimulationReport report;
  report.Games = std::max(settings.Games, 0);
  report.Players = settings.From ? static_cast<int>(settings.From->Players.size())
                                 : std::clamp(settings.Players, SimulationMinPlayers, SimulationMaxPlayers);
  report.WinsBySeat.assign(report.Players, 0);
  // Every seat's level is entered with zero wins beforehand, so a level that never wins still
  // appears in the report.
  for (int seat = 0; seat < report.Players; ++seat) report.WinsByLevel.try_emplace(SeatLevel(settings, seat), 0);
  report.TurnsPerGame.reserve(report.Games);

  const std::vector<std::string> names = ComputerNames(report.Players);
  // The generator is made once for the run, so each game continues the draws of the one before and
  // the same seed repeats the whole run.
  TSeededRandom random(settings.Seed);
  TRandomScope scope(random);
  // Processor time, so that other work on the machine does not lower the figure.
  const std::clock_t start = std::clock();
  for (int number = 0; number < report.Games; ++number) {
    const int shift = settings.Rotate ? number % report.Players : 0;
    TGame game;
    game.SetUnwatched(true);
    if (settings.From) {
      ContinueSavedGame(game, settings);
    } else {
      game.SetOptions(settings.Rules);
      AddComputers(game, settings, names, shift);
    }
    PlayGame(game, settings.Stepped, settings.Watcher, report);
  }
  report.Seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  return report;
}

std::string FormatSimulationReport(const TSimulationReport& report, bool json) {
  const double games = std::max(report.Games, 1);
  std::vector<int> turns = report.TurnsPerGame;
  std::sort(turns.begin(), turns.end());
  double median = 0;
  if (!turns.empty()) {
    const std::size_t middle = turns.size() / 2;
    // An even count averages the two middle values: turns 3, 5, 8 and 10 give a median of 6.5.
    median = turns.size() % 2 == 1 ? turns[middle] : (turns[middle - 1] + turns[middle]) / 2.0;
  }
  const double mean = turns.empty() ? 0 : std::accumulate(turns.begin(), turns.end(), 0.0) / turns.size();
  // A run too short for the clock to register reports 0 games per second.
  const double perSecond = report.Seconds > 0 ? report.Games / report.Seconds : 0;

  const std::pair<std::string, std::string> lines[] = {
      {"games", std::to_string(report.Games)},
      {"players", std::to_string(report.Players)},
      {"turns_mean", Decimal(mean, 2)},
      {"turns_median", Decimal(median, 1)},
      {"wins_by_seat", Join(report.WinsBySeat, [&](std::size_t i) { return Decimal(report.WinsBySeat[i] / games, 4); }, json)},
      {"bolt_penalties_per_game", Decimal(report.BoltPenalties / games, 3)},
      {"barrel_falls_per_game", Decimal(report.BarrelFalls / games, 3)},
      {"score_wipes_per_game", Decimal(report.ScoreWipes / games, 3)},
      {"dump_trucks_per_game", Decimal(report.DumpTrucks / games, 3)},
      {"overtakes_per_game", Decimal(report.Overtakes / games, 3)},
      {"throws_by_dice", Join(report.ThrowsByDice, [&](std::size_t i) { return std::to_string(report.ThrowsByDice[i]); }, json)},
      {"zero_throw_share", Join(report.ZeroThrowsByDice,
                                [&](std::size_t i) {
                                  const long throws = report.ThrowsByDice[i];
                                  // A number of dice that was never thrown gives a zero share
                                  // instead of dividing by zero.
                                  return Decimal(throws > 0 ? static_cast<double>(report.ZeroThrowsByDice[i]) / throws : 0, 4);
                                },
                                json)},
      {"games_per_second", Decimal(perSecond, 0)},
      {"wins_by_level", JoinLevels(report, json)},
  };
  std::string text = json ? "{" : "";
  bool first = true;
  for (const auto& [key, value] : lines) {
    if (json) {
      // JSON pairs are joined by commas on one line, while each plain line ends with a newline.
      text += (first ? "" : ", ") + ("\"" + key + "\": ") + value;
    } else {
      text += key + ": " + value + "\n";
    }
    first = false;
  }
  return json ? text + "}\n" : text;
}
