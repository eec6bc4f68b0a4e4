// thousand-cli stats: the figures of the kept games, as the statistics screen shows them.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "platform/api/user_folders.h"
#include "records/chi_square.h"
#include "records/records_csv.h"
#include "records/records_stats.h"
#include "records/records_store.h"
#include "tools/cli/command.h"
#include "tools/cli/json_text.h"

namespace {

// The game's own file: $XDG_DATA_HOME/thousand, by default ~/.local/share/thousand. A portable
// copy keeps its records beside the game; --db names that file.
std::string DefaultRecordsFile() {
  // An environment reader that turns an unset variable into "" goes to ChooseUserFolders;
  // RecordsFileName, appended to folders.Data, gives the default path.
  const TUserFolders folders = ChooseUserFolders("", false, [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value != nullptr ? value : "");
  });
  return (std::filesystem::path(folders.Data) / RecordsFileName).string();
}

const char* FairnessWords(TFairness fairness) {
  switch (fairness) {
    case TFairness::TooFewThrows: return "too few throws to tell";
    case TFairness::Fair: return "nothing suggests unfair dice";
    case TFairness::Uneven: return "fair dice would seldom come up this unevenly";
    case TFairness::Unfair: return "fair dice would almost never come up this unevenly";
  }
  // Reached only for a value outside the four named cases.
  return "";
}

// digits sets the number of decimals: Number(2.5, 2) gives "2.50".
std::string Number(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

// valueKey names the number's field, "turns" or "points", so one function writes both lists; an
// empty list gives "[]".
std::string JsonLines(const std::vector<TRecordLine>& lines, const char* valueKey) {
  std::string text = "[";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += (i > 0 ? ", " : "") + std::string("{\"name\": ") + JsonText(lines[i].Name) + ", \"" + valueKey +
            "\": " + std::to_string(lines[i].Value) + ", \"date\": " + JsonText(lines[i].Date) + "}";
  }
  return text + "]";
}

std::string Json(const TRecordsStats& stats) {
  // The keys come in a fixed order; names and dates go through JsonText, while numbers are written
  // bare.
  std::string text = "{\"games\": " + std::to_string(stats.Games) + ", \"players\": [";
  for (std::size_t i = 0; i < stats.Players.size(); ++i) {
    const TPlayerStats& p = stats.Players[i];
    text += (i > 0 ? ", " : "") + std::string("{\"name\": ") + JsonText(p.Name) + ", \"kind\": \"" +
            (p.Computer ? "computer" : "person") + "\", \"level\": " + std::to_string(p.Level) +
            ", \"games\": " + std::to_string(p.Games) + ", \"wins\": " + std::to_string(p.Wins) +
            ", \"win_share\": " + Number(p.WinShare, 4) + ", \"turns\": " + std::to_string(p.Turns) +
            ", \"average_points\": " + Number(p.AveragePoints, 2) + ", \"best_turn\": " + std::to_string(p.BestTurn) +
            ", \"scoreless_share\": " + Number(p.ScorelessShare, 4) +
            ", \"barrel_falls\": " + std::to_string(p.BarrelFalls) +
            ", \"bolt_penalties\": " + std::to_string(p.BoltPenalties) +
            ", \"dump_trucks\": " + std::to_string(p.DumpTrucks) + "}";
  }
  text += "], \"fastest_wins\": " + JsonLines(stats.FastestWins, "turns");
  text += ", \"biggest_turns\": " + JsonLines(stats.BiggestTurns, "points");
  text += ", \"best_comeback\": ";
  // best_comeback is null when there is none, so a reader must allow either form.
  if (stats.BestComeback) {
    const TComeback& c = *stats.BestComeback;
    text += "{\"name\": " + JsonText(c.Line.Name) + ", \"behind\": " + std::to_string(c.Line.Value) +
            ", \"total\": " + std::to_string(c.Total) + ", \"date\": " + JsonText(c.Line.Date) + "}";
  } else {
    text += "null";
  }
  text += ", \"faces\": [";
  // Six counts, face 1 first.
  for (int face = 0; face < 6; ++face) text += (face > 0 ? ", " : "") + std::to_string(stats.Faces.Counts[face]);
  // chi2 is written with 4 decimals, its p-value with 6.
  text += "], \"chi2\": " + Number(stats.Faces.ChiSquare, 4) + ", \"chi2_p\": " + Number(stats.Faces.PValue, 6);
  return text + "}\n";
}

void PrintLines(const char* title, const std::vector<TRecordLine>& lines, const char* unit) {
  std::cout << title << ":\n";
  // An empty list prints "none yet" under its title.
  if (lines.empty()) std::cout << "  none yet\n";
  for (const TRecordLine& line : lines)
    std::cout << "  " << line.Value << " " << unit << "  " << line.Name << "  " << line.Date << "\n";
}

void PrintText(const TRecordsStats& stats) {
  std::cout << "games: " << stats.Games
            << "\n\nplayers (games, wins, win share, points per turn, best turn, "
               "scoreless share, barrel falls, bolts, dump trucks):\n";
  for (const TPlayerStats& p : stats.Players) {
    std::cout << "  " << p.Name << " (" << (p.Computer ? "computer" : "person") << ", level " << p.Level
              << "): " << p.Games << ", " << p.Wins << ", " << Number(p.WinShare, 3) << ", "
              << Number(p.AveragePoints, 1) << ", " << p.BestTurn << ", " << Number(p.ScorelessShare, 3) << ", "
              << p.BarrelFalls << ", " << p.BoltPenalties << ", " << p.DumpTrucks << "\n";
  }
  std::cout << "\n";
  PrintLines("fastest wins", stats.FastestWins, "turns");
  PrintLines("biggest turns", stats.BiggestTurns, "points");
  std::cout << "best comeback: ";
  if (stats.BestComeback) {
    std::cout << stats.BestComeback->Line.Name << " won from " << stats.BestComeback->Total << ", "
              << stats.BestComeback->Line.Value << " behind the leader, " << stats.BestComeback->Line.Date << "\n";
  } else {
    std::cout << "none yet\n";
  }
  std::cout << "\ndice faces:";
  for (int face = 0; face < 6; ++face) {
    // The share is 0 when nothing was thrown, so there is no division by zero; 30 of 120 throws
    // prints 0.2500.
    const double share =
        stats.Faces.Throws > 0 ? static_cast<double>(stats.Faces.Counts[face]) / stats.Faces.Throws : 0;
    std::cout << "  " << face + 1 << ": " << stats.Faces.Counts[face] << " (" << Number(share, 4) << ")";
  }
  std::cout << "\nfairness: chi-square " << Number(stats.Faces.ChiSquare, 2)
            << ", p = " << Number(stats.Faces.PValue, 4) << " ("
            << FairnessWords(JudgeFairness(stats.Faces.Throws, stats.Faces.PValue)) << ")\n";
}

int Refuse(const std::string& why) {
  std::cerr << "stats: " << why << "\n";
  return ExitBadInput;
}

int RunStats(std::span<const std::string> args) {
  // The default path is set before the options are read, so --db replaces it.
  std::string path = DefaultRecordsFile();
  std::optional<std::string> ruleSet;
  std::optional<std::string> csvFolder;
  bool json = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--json") {
      json = true;
      continue;
    }
    // --json takes no value; each of the three others takes the next argument.
    if (arg != "--db" && arg != "--rules" && arg != "--export-csv") return Refuse("unexpected argument '" + arg + "'");
    if (i + 1 >= args.size()) return Refuse(arg + " needs a value");
    const std::string& value = args[++i];
    if (arg == "--db") {
      path = value;
    } else if (arg == "--rules") {
      ruleSet = value;
    } else {
      csvFolder = value;
    }
  }
  std::error_code error;
  // No file yet: the figures of no games, and nothing created.
  TRecordsStore store(std::filesystem::exists(path, error) ? path : ":memory:");
  // A status message is printed even when the store is on; only a store that is off stops, with
  // exit 1.
  if (!store.Status().Message.empty()) std::cerr << "stats: " << store.Status().Message << "\n";
  if (!store.On()) return 1;
  // Reading or exporting can throw; the failure is reported and exits 1, unlike argument errors,
  // which exit with ExitBadInput.
  try {
    // --export-csv wins over --rules and --json: it prints the files it wrote and returns.
    if (csvFolder) {
      for (const std::string& file : ExportRecordsCsv(*store.Db(), *csvFolder)) std::cout << file << "\n";
      return 0;
    }
    // With no --rules, ruleSet stays empty and the figures cover every game.
    const TRecordsStats stats = ReadRecordsStats(*store.Db(), ruleSet);
    if (json) {
      std::cout << Json(stats);
    } else {
      PrintText(stats);
    }
  } catch (const std::exception& failure) {
    std::cerr << "stats: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

extern const TCommand StatsCommand{
    "stats", "print the figures of the kept games: players, records, the dice on trial",
    "usage: thousand-cli stats [--db FILE] [--rules NAME] [--json]\n"
    "       thousand-cli stats [--db FILE] --export-csv DIR\n\n"
    "Reads the records the game keeps of every game played (FILE, by default\n"
    "$XDG_DATA_HOME/thousand/records.sqlite3, else ~/.local/share/thousand/records.sqlite3)\n"
    "and prints the finished games, each player's figures (games, wins, win share, points per\n"
    "turn, best turn, share of scoreless turns, barrel falls, bolt penalties, dump trucks), the\n"
    "ten fastest wins, the ten biggest turns, the best comeback, and how often each die face\n"
    "came up with the chi-square test of fair dice.\n"
    "  --rules NAME        only the games played under the rule-set file NAME\n"
    "  --json              print one JSON object: games, players (name, kind, level, games,\n"
    "                      wins, ...), fastest_wins, biggest_turns, best_comeback, faces\n"
    "                      (counts of faces 1..6), chi2, chi2_p\n"
    "  --export-csv DIR    write every table to DIR/<table>.csv instead\n",
    RunStats};
