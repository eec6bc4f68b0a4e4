// The records with 10,000 games in the file: one turn's write, a transaction of its own as in
// play (goal: under 1 ms), opening the file with its check (no fixed goal), and the statistics
// screen's queries (goal: under 50 ms); and the rules lab's games kept as they play (goal: at
// least 1,000 four-player level-0 games a second).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <random>

#include "game/simulation.h"
#include "records/game_recorder.h"
#include "records/records_keeper.h"
#include "records/records_stats.h"
#include "records/records_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGames = 10000;
constexpr int kTurnsPerGame = 100;

// A file of kGames four-player games of kTurnsPerGame turns, made once for the process.
class TTenThousandGames {
public:
  TTenThousandGames() : FFolder(fs::temp_directory_path() / ("thousand-records-bench-" + std::to_string(::getpid()))) {
    fs::create_directories(FFolder);
    TRecordsStore store(Path());
    std::mt19937 random(27);
    std::uniform_int_distribution<int> face(1, 6);
    std::uniform_int_distribution<int> points(0, 12);
    const TRecordedPlayer players[] = {
        {"Анна", false, 0, true}, {"Робот", true, 0, true}, {"Робот", true, 2, true}, {"Борис", false, 0, false}};
    store.BeginBatch();
    for (int g = 0; g < kGames; ++g) {
      const std::int64_t game = store.BeginGame({std::string(55, '\1'),
                                                 g % 3 == 0 ? "classic.st" : "strict.st",
                                                 {std::begin(players), std::end(players)},
                                                 1'700'000'000'000 + g * 600'000LL});
      std::vector<int> totals(4, 0);
      for (int n = 1; n <= kTurnsPerGame; ++n) {
        TTurnRecord turn;
        turn.Number = n;
        turn.Seat = (n - 1) % 4;
        // Now and then a big turn, as real games have.
        turn.Points = n % 53 == 0 ? 500 + points(random) * 50 : points(random) * 25;
        turn.Ending = turn.Points == 0 ? TTurnEnding::Scoreless : TTurnEnding::Recorded;
        if (n == kTurnsPerGame) turn.Ending = TTurnEnding::Win;
        for (int die = 0; die < 7; ++die) turn.Throws += static_cast<char>('0' + face(random));
        totals[turn.Seat] += turn.Points;
        turn.Totals = totals;
        store.WriteTurn(game, turn);
      }
      if (g % 500 == 499) {
        store.EndBatch();
        store.BeginBatch();
      }
    }
    store.EndBatch();
  }
  ~TTenThousandGames() {
    std::error_code ignored;
    fs::remove_all(FFolder, ignored);
  }
  std::string Path() const { return (FFolder / RecordsFileName).string(); }

private:
  fs::path FFolder;
};

const TTenThousandGames& Fixture() {
  static const TTenThousandGames fixture;
  return fixture;
}

void BM_TurnWriteWithTenThousandGames(benchmark::State& state) {
  TRecordsStore store(Fixture().Path());
  const std::int64_t game =
      store.BeginGame({"rules", "classic.st", {{"Анна", false, 0, true}, {"Робот", true, 0, true}}, 0});
  TTurnRecord turn;
  turn.Throws = "15523 46 1";
  turn.Totals = {350, 1200};
  for (auto _ : state) {
    ++turn.Number;
    turn.Seat = turn.Number % 2;
    turn.Points = (turn.Number % 7) * 50;
    store.WriteTurn(game, turn);
  }
  store.LeaveGame(game, 0);
  if (!store.On()) state.SkipWithError(store.Status().Message.c_str());
}
BENCHMARK(BM_TurnWriteWithTenThousandGames)->Unit(benchmark::kMicrosecond);

// Opening checks the whole file (PRAGMA quick_check) to find a damaged one before play.
void BM_OpenTenThousandGames(benchmark::State& state) {
  for (auto _ : state) {
    TRecordsStore store(Fixture().Path());
    if (!store.On()) state.SkipWithError(store.Status().Message.c_str());
  }
}
BENCHMARK(BM_OpenTenThousandGames)->Unit(benchmark::kMillisecond);

void BM_StatisticsOfTenThousandGames(benchmark::State& state) {
  TRecordsStore store(Fixture().Path());
  if (!store.On()) state.SkipWithError(store.Status().Message.c_str());
  for (auto _ : state) {
    const TRecordsStats stats = ReadRecordsStats(*store.Db());
    benchmark::DoNotOptimize(stats.Players.data());
  }
}
BENCHMARK(BM_StatisticsOfTenThousandGames)->Unit(benchmark::kMillisecond);

// The window's own cost of a turn: handing the row to the records' thread (goal: far under a
// 15 ms tick; the write itself is the thread's, measured above).
void BM_WindowTurnWithTenThousandGames(benchmark::State& state) {
  TRecordsKeeper keeper(Fixture().Path());
  const std::int64_t game = keeper.BeginGame({"rules", "classic.st", {{"Анна", false, 0, true}}, 0});
  TTurnRecord turn;
  turn.Throws = "15523 46 1";
  turn.Totals = {350};
  for (auto _ : state) {
    ++turn.Number;
    turn.Points = (turn.Number % 7) * 50;
    keeper.WriteTurn(game, turn);
  }
  keeper.LeaveGame(game, 0);
  keeper.Flush();
  if (!keeper.Status().On) state.SkipWithError(keeper.Status().Message.c_str());
}
BENCHMARK(BM_WindowTurnWithTenThousandGames)->Unit(benchmark::kMicrosecond);

// The statistics screen's opening: from its request until the figures are there to draw
// (goal: under 50 ms). The screen itself draws at once and never waits.
void BM_StatisticsScreenReadingWithTenThousandGames(benchmark::State& state) {
  TRecordsKeeper keeper(Fixture().Path());
  keeper.Flush();
  for (auto _ : state) {
    keeper.RequestReading(std::nullopt);
    std::optional<TRecordsReading> reading;
    while (!(reading = keeper.TakeReading())) std::this_thread::sleep_for(std::chrono::microseconds(100));
    benchmark::DoNotOptimize(reading->Stats.Players.data());
  }
}
BENCHMARK(BM_StatisticsScreenReadingWithTenThousandGames)->Unit(benchmark::kMillisecond);

// What thousand-cli simulate --record does: the lab's games kept in one batch.
class TBatchRecorder final : public ISimulationWatcher {
public:
  explicit TBatchRecorder(TRecordsStore& store) : FRecorder(store) {}
  void Stepped(const TGame& game, const TStepEvents& events) override { FRecorder.Observe(game, events); }
  void GameStopped(const TGame&) override { FRecorder.Leave(); }

private:
  TGameRecorder FRecorder;
};

void BM_SimulateAndRecordFourPlayerGames(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / ("thousand-lab-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  TSimulationSettings settings;
  settings.Games = 50;
  settings.Players = 4;
  long games = 0;
  {
    TRecordsStore store((folder / RecordsFileName).string());
    TBatchRecorder recorder(store);
    settings.Watcher = &recorder;
    for (auto _ : state) {
      ++settings.Seed;
      store.BeginBatch();
      games += Simulate(settings).Games;
      store.EndBatch();
    }
    if (!store.On()) state.SkipWithError(store.Status().Message.c_str());
  }
  fs::remove_all(folder);
  state.counters["games_per_second"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulateAndRecordFourPlayerGames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
