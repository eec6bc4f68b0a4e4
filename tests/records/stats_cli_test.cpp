// thousand-cli stats and simulate --record, run as a user runs them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "records/records_store.h"
#include "tests/records/records_fixture.h"
#include "tests/support/cli_runner.h"
#include "tests/support/scratch_dir.h"

namespace {

// Drops every line that starts with games_per_second and ends each kept line with a newline. Input
// with or without a final newline therefore compares equal: "a\nb" and "a\nb\n" both give
// "a\nb\n".
std::string WithoutSpeed(const std::string& report) {
  std::string kept;
  std::size_t start = 0;
  while (start < report.size()) {
    const std::size_t end = report.find('\n', start);
    const std::string line = report.substr(start, end - start);
    if (!line.starts_with("games_per_second")) kept += line + "\n";
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return kept;
}

}  // namespace

TEST(StatsCli, JsonOfAFixture) {
  TScratchDir dir;
  {
    TRecordsStore store(dir.File(RecordsFileName));
    WriteFixture(store);
  }
  // Fixes the JSON shape for the fixture: two games, Anna with two games and one win, and the
  // robot with no games.
  const TCliRun run = RunCli("stats --json --db " + dir.File(RecordsFileName));
  ASSERT_EQ(run.Status, 0) << run.Out;
  EXPECT_TRUE(run.Out.starts_with("{\"games\": 2, \"players\": [")) << run.Out;
  EXPECT_NE(run.Out.find("{\"name\": \"Anna\", \"kind\": \"person\", \"level\": 0, \"games\": 2, \"wins\": 1, "),
            std::string::npos)
      << run.Out;
  EXPECT_NE(run.Out.find("{\"name\": \"Robot\", \"kind\": \"computer\", \"level\": 0, \"games\": 0, \"wins\": 0, "),
            std::string::npos)
      << run.Out;
  EXPECT_NE(run.Out.find("\"faces\": [8, 2, 1, 1, 5, 1]"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("\"chi2_p\": 0.0"), std::string::npos) << run.Out;
  EXPECT_TRUE(run.Out.ends_with("}\n"));

  // --rules narrows the report to the games played under strict.st, which is one of the fixture's
  // two games.
  const TCliRun strict = RunCli("stats --json --rules strict.st --db " + dir.File(RecordsFileName));
  EXPECT_TRUE(strict.Out.starts_with("{\"games\": 1, ")) << strict.Out;
}

// Without --db the file lies in the user's data folder, as the game keeps it.
TEST(StatsCli, TheUsersFileByDefault) {
  TScratchDir dir;
  std::filesystem::create_directories(dir.Path() / "thousand");
  {
    TRecordsStore store((dir.Path() / "thousand" / RecordsFileName).string());
    WriteFixture(store);
  }
  ::setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
  // XDG_DATA_HOME points the default path at <dir>/thousand/<records file>. It is unset straight
  // after the run so later tests see the real environment.
  const TCliRun run = RunCli("stats --json");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_TRUE(run.Out.starts_with("{\"games\": 2, ")) << run.Out;

  // No file yet: no games, and no file made.
  const TCliRun none = RunCli("stats --json --db " + dir.File("missing.sqlite3"));
  // Asking about a file that does not exist succeeds, reports no games and creates no file.
  EXPECT_EQ(none.Status, 0);
  EXPECT_TRUE(none.Out.starts_with("{\"games\": 0, \"players\": []")) << none.Out;
  EXPECT_FALSE(std::filesystem::exists(dir.File("missing.sqlite3")));
}

TEST(StatsCli, ExportsOneCsvPerTable) {
  TScratchDir dir;
  {
    TRecordsStore store(dir.File(RecordsFileName));
    WriteFixture(store);
  }
  const TCliRun run = RunCli("stats --db " + dir.File(RecordsFileName) + " --export-csv " + dir.File("csv"));
  ASSERT_EQ(run.Status, 0) << run.Out;
  // One CSV file is expected per table, named after the table.
  for (const char* table : {"games", "players", "rule_sets", "seats", "turns"})
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "csv" / (std::string(table) + ".csv"))) << table;
  const std::string players = dir.Read("csv/players.csv");
  EXPECT_TRUE(players.starts_with("id,name,kind,level\r\n")) << players;
  EXPECT_NE(players.find("Anna,person,0"), std::string::npos);
  EXPECT_NE(dir.Read("csv/rule_sets.csv").find("01020003,classic.st"), std::string::npos);
  const std::string turns = dir.Read("csv/turns.csv");
  // Every line ends in a newline, so the count is one header line plus eight turn rows.
  EXPECT_EQ(std::count(turns.begin(), turns.end(), '\n'), 1 + 8);
}

// Recording changes nothing in the games played, and keeps every one of them.
TEST(StatsCli, SimulateRecordsTheSameGames) {
  TScratchDir dir;
  const std::string args = "simulate --games 30 --players 4 --seed 9";
  const TCliRun plain = RunCli(args);
  // The same seed is run with and without --record.
  const TCliRun recorded = RunCli(args + " --record " + dir.File("lab.sqlite3"));
  ASSERT_EQ(recorded.Status, 0) << recorded.Out;
  // Only the speed line may differ, so recording must not change any draw of the games.
  EXPECT_EQ(WithoutSpeed(recorded.Out), WithoutSpeed(plain.Out));
  const TCliRun stats = RunCli("stats --json --db " + dir.File("lab.sqlite3"));
  EXPECT_TRUE(stats.Out.starts_with("{\"games\": 30, ")) << stats.Out;
  EXPECT_NE(stats.Out.find("\"kind\": \"computer\""), std::string::npos);
}
