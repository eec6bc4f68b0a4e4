#pragma once

#include <cstdint>
#include <fstream>
#include <string>

// One line per tick, for measuring how smoothly the window runs: the tick's start in
// milliseconds since the window was shown, the milliseconds of work in it (the step, the paint
// and the present), and the milliseconds spent since the previous tick taking the desktop's
// events (a key's or a click's own handling among them). An interval between two starts holds
// the first tick's work and the second's events. Made only when asked for (THOUSAND_FRAME_LOG
// names the file).
class TFrameLog {
public:
  explicit TFrameLog(const std::string& file) : FOut(file, std::ios::trunc) {}
  void Record(std::int32_t startMs, std::int32_t workMs, std::int32_t eventsMs) {
    FOut << startMs << ' ' << workMs << ' ' << eventsMs << '\n';
  }

private:
  std::ofstream FOut;
};
