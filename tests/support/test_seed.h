#pragma once

#include <cstdint>
#include <cstdlib>

// The seed of the generator a test plays its games with: THOUSAND_TEST_SEED when set, to
// replay a failure seen with another seed or to look for one, else the test's fixed seed.
inline std::uint64_t TestSeed(std::uint64_t fixedSeed) {
  const char* chosen = std::getenv("THOUSAND_TEST_SEED");
  return chosen != nullptr && *chosen != '\0' ? std::strtoull(chosen, nullptr, 10) : fixedSeed;
}
