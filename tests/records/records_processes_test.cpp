// Other processes on the same file: a second copy of the game writing at once, and a copy
// killed in the middle of its writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "records/records_store.h"
#include "tests/records/records_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

// Writes `games` games of `turns` turns each, then leaves the process.
[[noreturn]] void WriteGamesAndExit(const std::string& path, int games, int turns) {
  TRecordsStore store(path);
  for (int g = 0; g < games && store.On(); ++g) {
    const std::int64_t game = store.BeginGame(FixtureStart({"Anna", "Robot"}));
    for (int n = 1; n <= turns; ++n) store.WriteTurn(game, FixtureTurn(n, n % 2, 50, {25 * n, 25 * n}));
  }
  ::_exit(store.On() ? 0 : 1);
}

std::string IntegrityOf(const std::string& path) {
  TSqliteDb db(path);
  TSqliteStatement check = db.Prepare("PRAGMA integrity_check");
  return check.Step() ? check.Text(0) : "";
}

}  // namespace

TEST(RecordsProcesses, TwoProcessesWriteAtOnce) {
  TScratchDir dir;
  const std::string path = dir.File(RecordsFileName);
  { TRecordsStore create(path); }
  std::vector<pid_t> children;
  for (int i = 0; i < 2; ++i) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) WriteGamesAndExit(path, 30, 20);
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer turned its records off";
  }
  TRecordsStore store(path);
  EXPECT_EQ(store.Db()->QueryInt("SELECT COUNT(*) FROM games"), 60);
  EXPECT_EQ(store.Db()->QueryInt("SELECT COUNT(*) FROM turns"), 60 * 20);
  EXPECT_EQ(store.Db()->QueryInt("SELECT SUM(turns) FROM games"), 60 * 20);
  EXPECT_EQ(IntegrityOf(path), "ok");
}

// However often a writer is killed, the file stays consistent and every kept turn has its
// game's sums.
TEST(RecordsProcesses, AKilledWriterLeavesTheFileConsistent) {
  TScratchDir dir;
  const std::string path = dir.File(RecordsFileName);
  { TRecordsStore create(path); }
  for (int round = 0; round < 5; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) WriteGamesAndExit(path, 1000, 50);
    std::this_thread::sleep_for(std::chrono::milliseconds(60 + 35 * round));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer finished before it was killed";
    EXPECT_EQ(IntegrityOf(path), "ok") << "after kill " << round;
  }
  TRecordsStore store(path);
  ASSERT_TRUE(store.On()) << store.Status().Message;
  EXPECT_EQ(store.Status().Notice, TRecordsNotice::None);
  EXPECT_GT(store.Db()->QueryInt("SELECT COUNT(*) FROM turns"), 0);
  EXPECT_EQ(store.Db()->QueryInt("SELECT SUM(turns) FROM games"), store.Db()->QueryInt("SELECT COUNT(*) FROM turns"));
}
