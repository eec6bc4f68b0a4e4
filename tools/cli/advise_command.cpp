// thousand-cli advise: level 2's advice to the player to move in a saved game.
#include <cstdio>
#include <iostream>
#include <optional>

#include "base/cp1251.h"
#include "game/game.h"
#include "game/strong_advice.h"
#include "tools/cli/command.h"
#include "tools/cli/game_in_play.h"
#include "tools/cli/json_text.h"
#include "tools/cli/parse_number.h"

namespace {

// Every refusal of the arguments or of the position exits with ExitBadInput, after "advise: " on
// stderr.
int Refuse(const std::string& why) {
  std::cerr << "advise: " << why << "\n";
  return ExitBadInput;
}

// absent is written where there is no chance: "null" in JSON, "none" in text; 0.5 prints as
// "0.5000".
std::string Chance(std::optional<double> chance, const char* absent) {
  if (!chance) return absent;
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", *chance);
  return text;
}

// Why the turn asked for cannot arise for the player to move; nothing when it can.
std::optional<std::string> ImpossibleTurn(const TStrongPosition& position) {
  // Turn points come in steps of 5, so 0 and 50 pass, while 7 or -5 is refused.
  if (position.TurnScore < 0 || position.TurnScore % 5 != 0)
    return "--turn-score needs a whole number of points of at least 0, a multiple of 5";
  if (position.FreeDice < 1 || position.FreeDice > TGame::DiceCount) return "--free-dice needs 1 to 5 dice";
  // At 0 points the turn is at its start, when every one of the TGame::DiceCount dice is free.
  if (position.TurnScore == 0 && position.FreeDice != TGame::DiceCount)
    return "a turn without points has all five dice free";
  if (position.TurnScore > position.MaxTurn) return "the turn would already be lost past the open barrel's 1000";
  return std::nullopt;
}

int RunAdvise(std::span<const std::string> args) {
  std::string file;
  bool json = false;
  int turnScore = 0;
  int freeDice = TGame::DiceCount;
  // Options may come before or after the one file name; a second bare argument is refused.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--json") {
      json = true;
      continue;
    }
    if (arg == "--turn-score" || arg == "--free-dice") {
      if (i + 1 >= args.size()) return Refuse(arg + " needs a value");
      const auto value = ParseNumber<int>(args[++i]);
      if (!value) return Refuse(arg + " needs a whole number");
      (arg == "--turn-score" ? turnScore : freeDice) = *value;
      continue;
    }
    if (arg.starts_with("--") || !file.empty()) return Refuse("unexpected argument '" + arg + "'");
    file = arg;
  }
  if (file.empty()) return Refuse("give one saved game (FILE.sav)");

  TGame game;
  if (!LoadGameInPlay("advise", file, game)) return ExitBadInput;
  // LoadGameInPlay returns true only when PositionToAdvise gave a position, so the optional holds
  // a value here.
  TStrongPosition position = *PositionToAdvise(game);
  // The options replace the loaded turn's points and dice; their defaults, 0 and 5, give the start
  // of a turn.
  position.TurnScore = turnScore;
  position.FreeDice = freeDice;
  // Five dice free after points: all five scored and came back, none set aside.
  position.AnyKept = freeDice < TGame::DiceCount;
  if (const std::optional<std::string> why = ImpossibleTurn(position)) return Refuse(*why);

  const TStrongAdvice advice = StrongAdvice(game.Options(), position);
  const std::string name = Utf8(game.CurrentPlayer()->FName);
  const char* choice = advice.WantsThrow() ? "throw" : "record";
  // The JSON form leaves out win_chances; only the text form prints them.
  if (json) {
    std::cout << "{\"player\": " << JsonText(name) << ", \"advice\": \"" << choice
              << "\", \"throw\": " << Chance(advice.Throw, "null") << ", \"record\": " << Chance(advice.Record, "null")
              << "}\n";
    return 0;
  }
  std::cout << "player: " << name << "\nadvice: " << choice << "\nthrow: " << Chance(advice.Throw, "none")
            << "\nrecord: " << Chance(advice.Record, "none") << "\nwin_chances:";
  const char* separator = " ";
  // The chances are joined by commas after one leading space, as in " 0.5000,0.2500,0.2500"; each
  // double becomes a filled optional, so the "" is never printed.
  for (const double chance : WinChances(game)) {
    std::cout << separator << Chance(chance, "");
    separator = ",";
  }
  std::cout << "\n";
  return 0;
}

}  // namespace

extern const TCommand AdviseCommand{
    "advise", "level 2's advice to the player to move in a saved game",
    "usage: thousand-cli advise FILE.sav [--turn-score T --free-dice N] [--json]\n\n"
    "Weighs, as the strong computer (level 2) does, the chance that the player to move in the\n"
    "saved game wins if it throws on and if it records its turn now, and prints\n"
    "  player: NAME (in UTF-8)\n"
    "  advice: throw or record (the choice level 2 would make)\n"
    "  throw: the chance to win after throwing on (none where the table refuses it)\n"
    "  record: the chance to win after recording now (none where the rules refuse it)\n"
    "  win_chances: every player's chance to win at the turn's start, in seat order, adding\n"
    "               up to 1\n"
    "Without --turn-score the position is the turn's start (the only choice is to throw).\n"
    "  --turn-score  the points of the turn so far (a multiple of 5)\n"
    "  --free-dice   the dice free for the next throw (1..5, by default 5; 5 after points: all\n"
    "                five scored and came back, none set aside)\n"
    "  --json        print {\"player\": NAME, \"advice\": \"throw\"|\"record\", \"throw\": P,\n"
    "                \"record\": P} with P from 0 to 1, null for a refused choice\n"
    "Exit status 2 for a file the game refuses, a game already over (no players, or a player\n"
    "at 1000, where the table puts a winner) or a turn that cannot arise.\n",
    RunAdvise};
