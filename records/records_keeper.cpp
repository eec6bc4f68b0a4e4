/*
 * Runs a TRecordsStore on a worker thread fed by a queue of jobs, so callers never wait on the
 * file. Each write posts a job under FMutex and returns. Work pops the jobs in order, runs each
 * with the lock released, then copies the store's status. Results come back through FStatus,
 * FReading and FBroken under the mutex and are collected with the Take calls. Game numbers handed
 * out at once map to file ids in FFileIds, which only the thread touches.
 */
#include "records/records_keeper.h"

#include <utility>

#include "records/records_stats.h"

namespace {

// The first column of the query's first row; nothing for no row or a null.
std::optional<std::int64_t> QueryOptional(TSqliteDb& db, const char* sql, std::int64_t game, int seat = -1) {
  TSqliteStatement statement = db.Prepare(sql);
  statement.Bind(1, game);
  if (seat >= 0) statement.Bind(2, seat);
  if (!statement.Step() || statement.IsNull(0)) return std::nullopt;
  return statement.Int(0);
}

}  // namespace

// FThread is the last member, so the mutex, queue and flags exist before Work starts.
TRecordsKeeper::TRecordsKeeper(std::string path, TRecordsClock clock)
    : FThread(&TRecordsKeeper::Work, this, std::move(path), std::move(clock)) {}

TRecordsKeeper::~TRecordsKeeper() {
  {
    std::lock_guard lock(FMutex);
    FStopping = true;
  }
  FWake.notify_one();
  // Work returns only once the queue is empty, so the join runs every job still queued.
  FThread.join();
}

void TRecordsKeeper::Work(std::string path, TRecordsClock clock) {
  // The store opens on the thread, and FBusy starts true, so Flush also waits through the opening.
  TRecordsStore store(path, std::move(clock));
  NoteStatus(store);
  std::unique_lock lock(FMutex);
  for (;;) {
    FBusy = false;
    FIdle.notify_all();
    // Wakes for a job or for the stop. A stop with jobs left still runs them before returning.
    FWake.wait(lock, [this] { return FStopping || !FJobs.empty(); });
    if (FJobs.empty()) return;
    TJob job = std::move(FJobs.front());
    FJobs.pop_front();
    FBusy = true;
    // The job runs unlocked, so posts and Take calls do not wait for it.
    lock.unlock();
    job(store);
    NoteStatus(store);
    lock.lock();
  }
}

void TRecordsKeeper::NoteStatus(const TRecordsStore& store) {
  std::lock_guard lock(FMutex);
  FStatus = store.Status();
}

void TRecordsKeeper::Post(TJob job) {
  {
    std::lock_guard lock(FMutex);
    FJobs.push_back(std::move(job));
  }
  FWake.notify_one();
}

std::int64_t TRecordsKeeper::FileId(std::int64_t game) const {
  const auto id = FFileIds.find(game);
  return id == FFileIds.end() ? 0 : id->second;
}

std::int64_t TRecordsKeeper::BeginGame(const TGameStartRecord& start) {
  // The number is returned before the store gives a file id. Later jobs for this game still find
  // the id, because jobs run in posting order.
  const std::int64_t game = ++FLastGame;
  Post([this, game, start](TRecordsStore& store) { FFileIds[game] = store.BeginGame(start); });
  return game;
}

std::int64_t TRecordsKeeper::ContinueGame(const TGameStartRecord& start) {
  const std::int64_t game = ++FLastGame;
  Post([this, game, start](TRecordsStore& store) { FFileIds[game] = store.ContinueGame(start); });
  return game;
}

void TRecordsKeeper::WriteTurn(std::int64_t game, const TTurnRecord& turn) {
  Post([this, game, turn](TRecordsStore& store) {
    const std::int64_t id = FileId(game);
    store.WriteTurn(id, turn);
    // Records are looked for only on a win with a file id while the store is on. FBroken is set
    // only when something was broken, so a plain win leaves untaken news in place.
    if (turn.Ending != TTurnEnding::Win || id == 0 || !store.On()) return;
    const TRecordsBroken broken = BrokenBy(store, id, turn);
    if (!broken.FastestWin && !broken.BiggestTurn) return;
    std::lock_guard lock(FMutex);
    FBroken = broken;
  });
}

void TRecordsKeeper::LeaveGame(std::int64_t game, std::int64_t durationMs) {
  Post([this, game, durationMs](TRecordsStore& store) { store.LeaveGame(FileId(game), durationMs); });
}

// A record needs an earlier game to beat: the first game kept sets none.
TRecordsBroken TRecordsKeeper::BrokenBy(TRecordsStore& store, std::int64_t fileGame, const TTurnRecord& win) {
  TRecordsBroken broken;
  try {
    TSqliteDb& db = *store.Db();
    const auto turns = QueryOptional(db, "SELECT turns FROM seats WHERE game_id = ?1 AND seat = ?2", fileGame, win.Seat);
    const auto fastestBefore = QueryOptional(db,
                                             "SELECT min(s.turns) FROM games g JOIN seats s ON s.game_id = g.id "
                                             "AND s.seat = g.winner_seat WHERE g.state = 'won' AND g.id <> ?1",
                                             fileGame);
    // With no earlier won game there is no fastestBefore, and strictly fewer turns are needed: 12
    // turns against an earlier best of 12 sets nothing.
    if (turns && fastestBefore && *turns < *fastestBefore) broken.FastestWin = static_cast<int>(*turns);

    const auto best = QueryOptional(db, "SELECT max(points) FROM turns WHERE game_id = ?1", fileGame);
    // The index holds only the big turns; a small file is read whole.
    auto biggestBefore = QueryOptional(
        db, "SELECT points FROM turns WHERE points >= 500 AND game_id <> ?1 ORDER BY points DESC LIMIT 1", fileGame);
    // When no other game has a turn of 500 or more, every turn is scanned. A best of 620 against
    // earlier turns of at most 480 takes this path and beats 480.
    if (!biggestBefore) biggestBefore = QueryOptional(db, "SELECT max(points) FROM turns WHERE game_id <> ?1", fileGame);
    if (best && biggestBefore && *best > *biggestBefore) broken.BiggestTurn = static_cast<int>(*best);
  } catch (const TSqliteError&) {
    // Only the news is lost: the game itself is written.
  }
  return broken;
}

TRecordsStatus TRecordsKeeper::Status() const {
  std::lock_guard lock(FMutex);
  return FStatus;
}

void TRecordsKeeper::RequestReading(const std::optional<std::string>& ruleSet) {
  std::uint64_t request = 0;
  {
    std::lock_guard lock(FMutex);
    FReading.reset();
    // Each request bumps the counter and drops any reading not yet taken.
    request = ++FReadingAsked;
  }
  // A job for an outdated request returns before reading anything.
  Post([this, ruleSet, request](TRecordsStore& store) {
    // Only the last request's answer is wanted.
    if (request != ReadingAsked() || store.Db() == nullptr) return;
    try {
      TRecordsReading reading{ReadRecordsStats(*store.Db(), ruleSet), RecordedRuleSets(*store.Db())};
      std::lock_guard lock(FMutex);
      // The counter is checked again under the lock, since a newer request may arrive while the
      // figures are being read.
      if (request == FReadingAsked) FReading = std::move(reading);
    } catch (const TSqliteError&) {
      // Nothing to show; the status says whether the records are still on.
    }
  });
}

std::uint64_t TRecordsKeeper::ReadingAsked() const {
  std::lock_guard lock(FMutex);
  return FReadingAsked;
}

std::optional<TRecordsReading> TRecordsKeeper::TakeReading() {
  std::lock_guard lock(FMutex);
  return std::exchange(FReading, std::nullopt);
}

void TRecordsKeeper::Clear() {
  Post([](TRecordsStore& store) { store.Clear(); });
}

std::optional<TRecordsStatus> TRecordsKeeper::TakeNotice() {
  std::lock_guard lock(FMutex);
  // A notice is told only when it differs from the last one told, so the status copied after every
  // job surfaces once.
  if (FStatus.Notice == TRecordsNotice::None || FStatus.Notice == FToldStatus.Notice) return std::nullopt;
  FToldStatus = FStatus;
  return FStatus;
}

std::optional<TRecordsBroken> TRecordsKeeper::TakeBroken() {
  std::lock_guard lock(FMutex);
  return std::exchange(FBroken, std::nullopt);
}

void TRecordsKeeper::Flush() {
  std::unique_lock lock(FMutex);
  // The worker notifies FIdle at the top of each loop, just before it waits for work.
  FIdle.wait(lock, [this] { return !FBusy && FJobs.empty(); });
}
