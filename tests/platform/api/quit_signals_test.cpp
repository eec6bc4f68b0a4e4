/*
 * Each death test runs its block in a child process. Outside a modal wait, a quit signal only sets
 * the flag, so the block reaches its own exit(3). Inside a TModalScope, the signal runs the hook
 * and ends the process with code 0 before exit(3) is reached.
 */
#include "platform/api/quit_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

namespace {

TEST(QuitSignalsDeathTest, EachAsksTheLoopToEnd) {
  for (int signal : {SIGHUP, SIGINT, SIGTERM}) {
    EXPECT_EXIT(
        {
          InstallQuitSignals();
          std::raise(signal);
          std::fprintf(stderr, "signalled=%d", QuitSignalled());
          std::exit(3);
        },
        ::testing::ExitedWithCode(3), "signalled=1")
        << signal;
  }
}

TEST(QuitSignalsDeathTest, DuringAModalWaitEndTheProcessAfterTheHookKeptTheGame) {
  EXPECT_EXIT(
      {
        InstallQuitSignals();
        SetBeforeModal([] { std::fprintf(stderr, "kept "); });
        const TModalScope modal;
        std::raise(SIGHUP);
        std::exit(3);
      },
      ::testing::ExitedWithCode(0), "kept");
}

}  // namespace
