// thousand-cli simulate: the rules lab. Plays many games between computer players.
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <vector>

#include "game/game.h"
#include "game/simulation.h"
#include "records/game_recorder.h"
#include "tools/cli/command.h"
#include "tools/cli/game_in_play.h"
#include "tools/cli/parse_number.h"

namespace {

// "0,2,0,0": one level per seat, each 0..255.
std::optional<std::vector<int>> ParseLevels(const std::string& text) {
  // "0,2" yields {0, 2}; an empty text or an empty piece, as in "0,,2", fails ParseNumber and is
  // refused. When comma is npos, comma - start wraps to a huge count, so substr takes the rest.
  std::vector<int> levels;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const auto level = ParseNumber<int>(text.substr(start, comma - start));
    if (!level || *level < 0 || *level > 255) return std::nullopt;
    levels.push_back(*level);
    if (comma == std::string::npos) return levels;
    start = comma + 1;
  }
}

// Keeps the lab's games in a records file. A transaction per game would spend the run on
// commits; a batch of them costs one.
class TLabRecorder final : public ISimulationWatcher {
public:
  // With 200 games to a batch, 450 games commit after game 200, after game 400, and once more in
  // the destructor.
  static constexpr int GamesPerTransaction = 200;

  // The batch opens in the constructor and closes in the destructor, so the recorder's lifetime
  // bounds the writes; RunSimulate ends it in its own block, so that the last batch is closed
  // before store.On() is checked.
  TLabRecorder(TRecordsStore& store, std::string rulesFile) : FStore(store), FRecorder(store) {
    FRecorder.SetRulesFile(std::move(rulesFile));
    FStore.BeginBatch();
  }
  ~TLabRecorder() override { FStore.EndBatch(); }

  void Stepped(const TGame& game, const TStepEvents& events) override { FRecorder.Observe(game, events); }
  void GameStopped(const TGame&) override {
    FRecorder.Leave();
    // Every 200th game closes the batch and opens the next; the other games only leave the
    // recorder.
    if (++FGames % GamesPerTransaction != 0) return;
    FStore.EndBatch();
    FStore.BeginBatch();
  }

private:
  TRecordsStore& FStore;
  TGameRecorder FRecorder;
  int FGames = 0;
};

int Refuse(const std::string& why) {
  std::cerr << "simulate: " << why << "\n";
  return ExitBadInput;
}

int RunSimulate(std::span<const std::string> args) {
  TSimulationSettings settings;
  // The default seed comes from the steady clock, so runs differ unless --seed fixes it.
  settings.Seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  bool json = false;
  std::string recordFile;
  std::string rulesFile;
  bool haveGames = false;
  bool havePlayers = false;
  std::string fromFile;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The three switches share one branch; each OR keeps a flag set once it has been seen.
    if (arg == "--json" || arg == "--rotate" || arg == "--stepped") {
      json = json || arg == "--json";
      settings.Rotate = settings.Rotate || arg == "--rotate";
      settings.Stepped = settings.Stepped || arg == "--stepped";
      continue;
    }
    if (arg != "--games" && arg != "--players" && arg != "--rules" && arg != "--seed" && arg != "--levels" &&
        arg != "--record" && arg != "--from")
      return Refuse("unexpected argument '" + arg + "'");
    // Every other option takes the next argument as its value.
    if (i + 1 >= args.size()) return Refuse(arg + " needs a value");
    const std::string& value = args[++i];
    if (arg == "--games") {
      const auto games = ParseNumber<int>(value);
      if (!games || *games < 1) return Refuse("--games needs a whole number of at least 1");
      settings.Games = *games;
      haveGames = true;
    } else if (arg == "--players") {
      const auto players = ParseNumber<int>(value);
      if (!players || *players < SimulationMinPlayers || *players > SimulationMaxPlayers)
        return Refuse("--players needs a whole number from 2 to 6");
      settings.Players = *players;
      havePlayers = true;
    } else if (arg == "--seed") {
      const auto seed = ParseNumber<std::uint64_t>(value);
      if (!seed) return Refuse("--seed needs a whole number of at least 0");
      settings.Seed = *seed;
    } else if (arg == "--levels") {
      const auto levels = ParseLevels(value);
      if (!levels) return Refuse("--levels needs whole numbers from 0 to 255 separated by commas");
      settings.Levels = *levels;
    } else if (arg == "--record") {
      recordFile = value;
    } else if (arg == "--from") {
      fromFile = value;
    } else {
      std::error_code error;
      // The rule-set file must exist before LoadOptions reads it; only its file name, not the
      // path, is kept for the records.
      if (!std::filesystem::is_regular_file(value, error)) return Refuse("no rule-set file '" + value + "'");
      LoadOptions(value, settings.Rules);
      rulesFile = std::filesystem::path(value).filename().string();
    }
  }
  // --from takes the player count and the rules from the saved game, so --players, --rules,
  // --rotate and --record are refused with it, while --games, --seed, --levels and --stepped stay
  // allowed.
  if (!fromFile.empty()) {
    if (havePlayers || !rulesFile.empty() || settings.Rotate || !recordFile.empty())
      return Refuse("--from plays the saved game's own players and rules: no --players, --rules, --rotate, --record");
    TGame game;
    if (!LoadGameInPlay("simulate", fromFile, game)) return ExitBadInput;
    settings.From.emplace();
    // The game has just loaded, and its saved bytes are decoded into settings.From.
    DecodeSavedGame(*game.SavedGameBytes(), *settings.From);
    settings.Players = game.Players().Count();
    havePlayers = true;
  }
  if (!haveGames || !havePlayers) return Refuse("give --games N and --players K");
  // A --levels list must have one level per seat, as in "0,2" for --players 2; without --levels
  // the list stays empty.
  if (!settings.Levels.empty() && static_cast<int>(settings.Levels.size()) != settings.Players)
    return Refuse("--levels needs one level per player");
  if (recordFile.empty()) {
    // Without --record, no store is opened.
    std::cout << FormatSimulationReport(Simulate(settings), json);
    return 0;
  }
  TRecordsStore store(recordFile);
  // A store that fails to open counts as bad input: exit 2, with its message.
  if (!store.On()) return Refuse(store.Status().Message);
  {
    TLabRecorder recorder(store, rulesFile);
    settings.Watcher = &recorder;
    std::cout << FormatSimulationReport(Simulate(settings), json);
  }
  // A store that failed during the run exits 1, although the report has already been printed.
  if (store.On()) return 0;
  std::cerr << "simulate: " << store.Status().Message << "\n";
  return 1;
}

}  // namespace

extern const TCommand SimulateCommand{
    "simulate", "play many games between computer players and count what happened",
    "usage: thousand-cli simulate --games N --players K [--rules FILE.st] [--seed S]\n"
    "                             [--levels L1,L2,...] [--rotate] [--stepped] [--json]\n"
    "                             [--record FILE]\n"
    "       thousand-cli simulate --from FILE.sav --games N [--seed S] [--levels L1,L2,...]\n"
    "                             [--stepped] [--json]\n\n"
    "Plays N games of K computer players (2..6) under the rules of FILE.st (the default\n"
    "rules without it) through the game controller. The computer's wait before its press and\n"
    "the pause before a lost turn passes are cut, and a throw settles at once with the same\n"
    "draws its rolling dice would make. The same seed plays the same games. Prints, in this order:\n"
    "  games, players, turns_mean, turns_median, wins_by_seat (share per seat),\n"
    "  bolt_penalties_per_game, barrel_falls_per_game, score_wipes_per_game,\n"
    "  dump_trucks_per_game, overtakes_per_game, throws_by_dice (throws of 1..5 dice),\n"
    "  zero_throw_share (share of those throws that scored nothing), games_per_second,\n"
    "  wins_by_level (level:share for each level that played)\n"
    "  --levels   the computer level of each seat (0 normal, 1 risky, 2 strong; default all 0)\n"
    "  --rotate   every game shifts the levels one seat on, sharing the first move's edge\n"
    "  --stepped  rolls the dice step by step as the table does (slower, the same games)\n"
    "  --json     print the same as one JSON object\n"
    "  --record   keep every game in the records file FILE (SQLite, the game's own schema; see\n"
    "             thousand-cli stats --db FILE); the games played stay the same\n"
    "  --from     play N continuations of the saved game from its turn, under its rules, each\n"
    "             seat at its saved level (a person at level 0) unless --levels gives one;\n"
    "             a game already over exits with status 2\n",
    RunSimulate};
