#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "records/records_access.h"
#include "records/records_sink.h"
#include "records/records_store.h"

// What a won game set, told once after the win.
struct TRecordsBroken {
  std::optional<int> FastestWin;  // the winner's turns, fewer than in any earlier won game
  std::optional<int> BiggestTurn;  // points, more than any earlier game's turn
};

// The window's records: the store opened and written on a thread of its own, in the order the
// calls came, so that no tick waits on the file. Games are known to the callers by numbers of
// this run, which the thread turns into the file's ids.
class TRecordsKeeper final : public IRecordsSink, public IRecordsAccess {
public:
  explicit TRecordsKeeper(std::string path, TRecordsClock clock = SystemClockMs);
  // Finishes the writes already asked for.
  ~TRecordsKeeper();
  TRecordsKeeper(const TRecordsKeeper&) = delete;
  TRecordsKeeper& operator=(const TRecordsKeeper&) = delete;

  std::int64_t BeginGame(const TGameStartRecord& start) override;
  std::int64_t ContinueGame(const TGameStartRecord& start) override;
  void WriteTurn(std::int64_t game, const TTurnRecord& turn) override;
  void LeaveGame(std::int64_t game, std::int64_t durationMs) override;

  TRecordsStatus Status() const override;
  void RequestReading(const std::optional<std::string>& ruleSet) override;
  std::optional<TRecordsReading> TakeReading() override;
  void Clear() override;

  // What happened to the file since the last call, once: a notice for the panel.
  std::optional<TRecordsStatus> TakeNotice();
  // What the last won game set, once.
  std::optional<TRecordsBroken> TakeBroken();
  // Waits until everything asked for is done (tests; the window does not wait).
  void Flush();

private:
  using TJob = std::function<void(TRecordsStore&)>;
  void Post(TJob job);
  void Work(std::string path, TRecordsClock clock);
  // On the thread: the file's id of a game of this run.
  std::int64_t FileId(std::int64_t game) const;
  void NoteStatus(const TRecordsStore& store);
  std::uint64_t ReadingAsked() const;
  static TRecordsBroken BrokenBy(TRecordsStore& store, std::int64_t fileGame, const TTurnRecord& win);

  mutable std::mutex FMutex;
  std::condition_variable FWake;  // a job came, or the end
  std::condition_variable FIdle;  // the queue ran dry
  std::deque<TJob> FJobs;
  bool FBusy = true;  // opening, or running a job
  bool FStopping = false;
  TRecordsStatus FStatus;
  TRecordsStatus FToldStatus;
  std::uint64_t FReadingAsked = 0;
  std::optional<TRecordsReading> FReading;
  std::optional<TRecordsBroken> FBroken;
  std::int64_t FLastGame = 0;
  std::map<std::int64_t, std::int64_t> FFileIds;  // the thread's own
  std::thread FThread;
};
