#pragma once

#include <cstdint>
#include <fstream>
#include <string>

// One line per tick, for measuring how smoothly the window runs: the tick's start in
// milliseconds since the window was shown, and the milliseconds of work in it (the step, the
// paint and the present). Made only when asked for (THOUSAND_FRAME_LOG names the file).
class TFrameLog {
public:
  explicit TFrameLog(const std::string& file) : FOut(file, std::ios::trunc) {}
  void Record(std::int32_t startMs, std::int32_t workMs) { FOut << startMs << ' ' << workMs << '\n'; }

private:
  std::ofstream FOut;
};
