#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/random.h"
#include "tests/support/test_seed.h"

// The generator every draw of a test reaches while this object lives, so that the games it
// plays are the same on every run (the window itself seeds from the clock). Every failure
// reported meanwhile names the seed, which THOUSAND_TEST_SEED replays.
class TTestRandom {
public:
  explicit TTestRandom(std::uint64_t fixedSeed)
      : FSeed(TestSeed(fixedSeed)),
        FRandom(FSeed),
        FScope(FRandom),
        FTrace(__FILE__, __LINE__, "random seed " + std::to_string(FSeed) + " (THOUSAND_TEST_SEED plays another)") {}

private:
  std::uint64_t FSeed;
  TSeededRandom FRandom;
  TRandomScope FScope;
  ::testing::ScopedTrace FTrace;
};
