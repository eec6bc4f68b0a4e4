/*
 * Runs the thousand-cli save, simulate and advise commands as child processes and checks their
 * lines, JSON and exit status. Saved games are built with TGame into a scratch folder or taken
 * from the advice data folder. A refusal must exit with status 2. When RunCliErrors captures
 * stderr, the message must also name the reason. Simulation checks rely on a fixed seed replaying
 * the same games, with only games_per_second allowed to differ.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <numeric>
#include <regex>
#include <sstream>
#include <vector>

#include "base/cp1251.h"
#include "game/game.h"
#include "tests/game/game_test_access.h"
#include "tests/support/cli_runner.h"
#include "tests/support/scratch_dir.h"

namespace {

// The order of the redirections matters. 2>&1 first points stderr at the captured output, then
// stdout is sent to /dev/null, so only the error text is returned.
TCliRun RunCliErrors(const std::string& args) { return RunCli(args, "2>&1 >/dev/null"); }

// Splits text on newlines. A last line without a newline is still kept, and a trailing newline
// adds no empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(CliSave, PrintsPlayersCurrentAndRules) {
  TScratchDir dir;
  TGame game;
  TPlayer human;
  human.FName = Cp1251("Вася");
  game.AddPlayer(human);
  TPlayer bot;  // in the middle of a game, its score still counting up
  bot.FName = "Bot";
  bot.FKind = PlayerKindComputer;
  // A score of 880 with 5 still counting up must be printed as total=885.
  bot.FScore = 880;
  bot.FScoreDelta = 5;
  bot.FBolts = 2;
  bot.FBarrelTries = 1;
  bot.FBarrelFalls = 2;
  bot.FEntered = true;
  game.AddLoadedPlayer(bot);
  game.SetCurrentPlayer(1);
  // The printed rule lines come from FormatOptionLines, so the expected output follows whatever
  // options the game holds.
  SetRule(game, &TGameOptions::ENTERSCORE, 100);
  ASSERT_TRUE(game.SaveGame(dir.File("game.sav")));

  const TCliRun run = RunCli("save " + dir.File("game.sav"));
  EXPECT_EQ(run.Status, 0);
  const std::string expected =
      "player 0: name=Вася kind=0 level=0 total=0 bolts=0 barrel_tries=0 barrel_falls=0 entered=0\n"
      "player 1: name=Bot kind=1 level=0 total=885 bolts=2 barrel_tries=1 barrel_falls=2 entered=1\n"
      "current: 1\n" +
      FormatOptionLines(game.Options());
  EXPECT_EQ(run.Out, expected);
}

TEST(CliSave, RefusesWhatTheGameRefusesWithTheReason) {
  TScratchDir dir;
  TGame game;
  ASSERT_TRUE(game.SaveGame(dir.File("empty.sav")));
  const std::string good = dir.Read("empty.sav");
  // Overwrites the first seven bytes, so only the magic is wrong.
  dir.Write("magic.sav", "XOLVANE" + good.substr(7));
  std::string changed = good;
  // Flipping the lowest bit of the last byte breaks only the checksum.
  changed.back() ^= 1;
  dir.Write("sum.sav", changed);
  // Keeps only the first ten bytes, so the file is truncated. none.sav is never written, so that
  // case reports missing.
  dir.Write("short.sav", good.substr(0, 10));
  const struct {
    std::string Args;
    const char* Reason;
  } cases[] = {
      {"save " + dir.File("none.sav"), "missing"},
      {"save " + dir.File("magic.sav"), "magic"},
      {"save " + dir.File("sum.sav"), "checksum"},
      {"save " + dir.File("short.sav"), "truncated"},
      {"save", "give one saved game"},
      {"save a.sav b.sav", "give one saved game"},
  };
  for (const auto& c : cases) {
    const TCliRun run = RunCliErrors(c.Args);
    EXPECT_EQ(run.Status, 2) << c.Args;
    EXPECT_NE(run.Out.find(c.Reason), std::string::npos) << c.Args << ": " << run.Out;
  }
}

TEST(CliSimulate, PrintsTheLinesInOrderAndRepeatsItselfForASeed) {
  const TCliRun first = RunCli("simulate --games 12 --players 3 --seed 5");
  ASSERT_EQ(first.Status, 0);
  const std::vector<std::string> lines = Lines(first.Out);
  const char* keys[] = {"games: ",          "players: ",        "turns_mean: ",         "turns_median: ",
                        "wins_by_seat: ",   "bolt_penalties_per_game: ", "barrel_falls_per_game: ",
                        "score_wipes_per_game: ", "dump_trucks_per_game: ", "overtakes_per_game: ",
                        "throws_by_dice: ", "zero_throw_share: ", "games_per_second: ", "wins_by_level: "};
  // Fourteen keys must appear in exactly this order, one line each.
  ASSERT_EQ(lines.size(), std::size(keys));
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_TRUE(lines[i].starts_with(keys[i])) << lines[i];
  EXPECT_EQ(lines[0], "games: 12");
  EXPECT_EQ(lines[1], "players: 3");

  double shares = 0;
  // The per-seat win shares are comma-separated, and they must sum to 1 within rounding.
  std::istringstream wins(lines[4].substr(std::string("wins_by_seat: ").size()));
  for (std::string share; std::getline(wins, share, ',');) shares += std::stod(share);
  EXPECT_NEAR(shares, 1.0, 1e-3);

  // Without --levels every seat plays level 0, so level 0 takes every win.
  EXPECT_EQ(lines[13], "wins_by_level: 0:1.0000");

  // Everything but the speed repeats, stepped or not.
  const auto withoutSpeed = [](std::vector<std::string> lines) {
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("games_per_second: "); });
    return lines;
  };
  // Giving the same arguments in another order must give the same lines.
  const TCliRun again = RunCli("simulate --players 3 --seed 5 --games 12");
  EXPECT_EQ(withoutSpeed(Lines(again.Out)), withoutSpeed(lines));
  const TCliRun stepped = RunCli("simulate --players 3 --seed 5 --games 12 --stepped");
  EXPECT_EQ(withoutSpeed(Lines(stepped.Out)), withoutSpeed(lines));
}

TEST(CliSimulate, LevelsAndRotationCountWinsByLevel) {
  const TCliRun fixed = RunCli("simulate --games 40 --players 3 --seed 3 --levels 2,0,1");
  ASSERT_EQ(fixed.Status, 0);
  const std::vector<std::string> lines = Lines(fixed.Out);
  std::vector<std::string> seats;
  std::istringstream wins(lines[4].substr(std::string("wins_by_seat: ").size()));
  for (std::string share; std::getline(wins, share, ',');) seats.push_back(share);
  ASSERT_EQ(seats.size(), 3U);
  // Without rotation each level keeps its seat: seat 0 plays level 2, seat 1 level 0, seat 2 level 1.
  EXPECT_EQ(lines.back(), "wins_by_level: 0:" + seats[1] + ",1:" + seats[2] + ",2:" + seats[0]);
  const TCliRun rotated = RunCli("simulate --games 40 --players 3 --seed 3 --levels 2,0,1 --rotate");
  EXPECT_NE(Lines(rotated.Out).back(), lines.back());

  const TCliRun json = RunCli("simulate --games 4 --players 2 --seed 1 --levels 0,2 --json");
  EXPECT_NE(json.Out.find(", \"wins_by_level\": {\"0\": "), std::string::npos) << json.Out;
  EXPECT_NE(json.Out.find(", \"2\": "), std::string::npos) << json.Out;
  // wins_by_level is a nested object, so the JSON closes with two braces.
  EXPECT_TRUE(json.Out.ends_with("}}\n"));
}

TEST(CliSimulate, RefusesBadArguments) {
  // Each of these is refused with status 2. Among them are missing options, 1 or 7 players, a
  // non-number, a negative seed, a missing rules file, an unknown flag, a level count that does
  // not match the players, a level of 256 and an empty level.
  for (const char* args : {"", "--games 10", "--players 4", "--games 0 --players 4", "--games 5 --players 1",
                           "--games 5 --players 7", "--games x --players 4", "--games 5 --players 4 --seed -1",
                           "--games 5 --players 4 --rules /no/such.st", "--games 5 --players 4 --fast",
                           "--games 5 --players", "--games 5 --players 2 --levels 0",
                           "--games 5 --players 2 --levels 0,x", "--games 5 --players 2 --levels 0,256",
                           "--games 5 --players 2 --levels 0,,2", "--games 5 --players 2 --levels"}) {
    const TCliRun run = RunCli(std::string("simulate ") + args);
    EXPECT_EQ(run.Status, 2) << args;
    // Stdout must stay empty; the reason goes only to stderr.
    EXPECT_TRUE(run.Out.empty()) << args;
  }
}

// Builds the path of a saved game in the test data's advice folder.
std::string Advice(const char* file) { return std::string(THOUSAND_TEST_DATA_DIR) + "/advice/" + file; }

// The value after "key: " in the lines of a run.
std::string Field(const std::string& out, const std::string& key) {
  // Returns the first matching line. An absent key gives "", so the comparisons that follow fail
  // instead of throwing.
  for (const std::string& line : Lines(out)) {
    if (line.starts_with(key + ": ")) return line.substr(key.size() + 2);
  }
  return "";
}

// Parses a comma-separated list. std::stod throws on an entry that is not a number.
std::vector<double> Shares(const std::string& list) {
  std::vector<double> shares;
  std::istringstream in(list);
  for (std::string share; std::getline(in, share, ',');) shares.push_back(std::stod(share));
  return shares;
}

// With no --turn-score the advice is for the start of a turn, so throwing is the only choice and
// record is none. The three win chances must sum to 1 within 2e-4.
TEST(CliAdvise, AtTheTurnsStartOnlyThrowingIsWeighed) {
  const TCliRun run = RunCli("advise " + Advice("three_players.sav"));
  ASSERT_EQ(run.Status, 0);
  EXPECT_EQ(Field(run.Out, "player"), "Сильный");
  EXPECT_EQ(Field(run.Out, "advice"), "throw");
  EXPECT_EQ(Field(run.Out, "record"), "none");
  const std::vector<double> chances = Shares(Field(run.Out, "win_chances"));
  ASSERT_EQ(chances.size(), 3U);
  EXPECT_NEAR(std::accumulate(chances.begin(), chances.end(), 0.0), 1.0, 2e-4);

  const TCliRun json = RunCli("advise --json " + Advice("three_players.sav"));
  // The JSON throw value must be the same text as the plain output's throw field.
  EXPECT_EQ(json.Out, "{\"player\": \"Сильный\", \"advice\": \"throw\", \"throw\": " + Field(run.Out, "throw") +
                          ", \"record\": null}\n");
}

TEST(CliAdvise, WeighsATurnInPlayAndPrintsOneJsonObject) {
  // Each chance must have a 0 or 1 before the point and exactly four digits after it, or be null.
  const std::regex shape(R"re(\{"player": "[^"]*", "advice": "(throw|record)", )re"
                         R"re("throw": ([01]\.\d{4}|null), "record": ([01]\.\d{4}|null)\}\n)re");
  const struct {
    const char* File;
    const char* Turn;
    const char* Expected;  // what the advice and the two chances must show
  } cases[] = {
      // 455 + 100 lands on the dump truck: recording is refused.
      {"dump_truck.sav", "--turn-score 100 --free-dice 2", "\"advice\": \"throw\", \"throw\": 0."},
      {"dump_truck.sav", "--turn-score 100 --free-dice 2", "\"record\": null"},
      // Far ahead with a good turn: recording is worth more.
      {"far_ahead.sav", "--turn-score 100 --free-dice 2", "\"advice\": \"record\""},
      // Five dice back after points, none set aside: not recordable under these rules.
      {"early.sav", "--turn-score 100 --free-dice 5", "\"record\": null"},
  };
  for (const auto& c : cases) {
    // --json is placed after the turn options, so it is accepted anywhere after the file.
    const TCliRun run = RunCli("advise " + Advice(c.File) + " " + c.Turn + " --json");
    EXPECT_EQ(run.Status, 0) << c.File << " " << c.Turn;
    EXPECT_TRUE(std::regex_match(run.Out, shape)) << run.Out;
    EXPECT_NE(run.Out.find(c.Expected), std::string::npos) << c.File << " " << c.Turn << ": " << run.Out;
  }
}

TEST(CliAdvise, RefusesWhatCannotBeAdvised) {
  const struct {
    std::string Args;
    const char* Reason;
  } cases[] = {
      {"advise", "give one saved game"},
      {"advise " + Advice("early.sav") + " " + Advice("won.sav"), "unexpected argument"},
      {"advise " + Advice("early.sav") + " --fast", "unexpected argument"},
      {"advise " + Advice("none.sav"), "missing"},
      {"advise " + Advice("won.sav"), "over"},
      {"advise " + Advice("early.sav") + " --turn-score", "needs a value"},
      {"advise " + Advice("early.sav") + " --turn-score x --free-dice 2", "whole number"},
      {"advise " + Advice("early.sav") + " --turn-score -5 --free-dice 2", "at least 0"},
      {"advise " + Advice("early.sav") + " --turn-score 52 --free-dice 2", "multiple of 5"},
      {"advise " + Advice("early.sav") + " --turn-score 50 --free-dice 0", "1 to 5"},
      {"advise " + Advice("early.sav") + " --turn-score 50 --free-dice 6", "1 to 5"},
      {"advise " + Advice("early.sav") + " --free-dice 3", "all five dice free"},
  };
  // Every refusal must exit with status 2 and name its reason on stderr.
  for (const auto& c : cases) {
    const TCliRun run = RunCliErrors(c.Args);
    EXPECT_EQ(run.Status, 2) << c.Args;
    EXPECT_NE(run.Out.find(c.Reason), std::string::npos) << c.Args << ": " << run.Out;
  }
}

TEST(CliSimulate, ContinuesASavedGameFromItsStandings) {
  TScratchDir dir;
  TGame game;
  for (const char* name : {"A", "B", "C"}) {
    TPlayer player;
    player.FName = name;
    game.AddPlayer(player);  // people: the lab plays them at level 0
  }
  game.StartGame();
  // The rules are edited after StartGame, so the saved game carries the edited rules.
  EditRules(game, [](TGameOptions& o) {
    o.BARRELSTYPE = 0;
    o.ISMORE1000 = false;
  });
  // From 995 any recorded turn wins B the game; the others have yet to enter.
  TGameTestAccess::Player(game, 1).FScore = 995;
  TGameTestAccess::Player(game, 1).FEntered = true;
  game.SetCurrentPlayer(1);
  ASSERT_TRUE(game.SaveGame(dir.File("close.sav")));

  // --from takes the player count from the saved game, so --players is not given.
  const TCliRun run = RunCli("simulate --from " + dir.File("close.sav") + " --games 200 --seed 4");
  ASSERT_EQ(run.Status, 0);
  EXPECT_EQ(Field(run.Out, "games"), "200");
  EXPECT_EQ(Field(run.Out, "players"), "3");
  const std::vector<double> seats = Shares(Field(run.Out, "wins_by_seat"));
  ASSERT_EQ(seats.size(), 3U);
  // The shares must sum to 1 within rounding.
  EXPECT_NEAR(std::accumulate(seats.begin(), seats.end(), 0.0), 1.0, 1e-3);
  // B moves first and the others need many turns: it wins nearly always, and soon.
  EXPECT_GT(seats[1], 0.85);
  EXPECT_LT(std::stod(Field(run.Out, "turns_median")), 2);

  // Levels are given in seat order. The report must list level 0 first and also include level 2.
  const TCliRun levels = RunCli("simulate --from " + dir.File("close.sav") + " --games 20 --seed 4 --levels 0,2,1");
  EXPECT_EQ(Field(levels.Out, "wins_by_level").substr(0, 2), "0:");
  EXPECT_NE(Field(levels.Out, "wins_by_level").find(",2:"), std::string::npos) << levels.Out;
}

TEST(CliSimulate, RefusesAContinuationItCannotPlay) {
  // Each continuation here must be refused with status 2 and print nothing on stdout.
  for (const std::string& args :
       {"--from " + Advice("won.sav") + " --games 5", "--from " + Advice("none.sav") + " --games 5",
        "--from " + Advice("early.sav"), "--from " + Advice("early.sav") + " --games 5 --players 2",
        "--from " + Advice("early.sav") + " --games 5 --rotate",
        "--from " + Advice("early.sav") + " --games 5 --rules /no/such.st",
        "--from " + Advice("early.sav") + " --games 5 --levels 2,0,0"}) {
    const TCliRun run = RunCli("simulate " + args);
    EXPECT_EQ(run.Status, 2) << args;
    EXPECT_TRUE(run.Out.empty()) << args;
  }
}

}  // namespace
