#pragma once

#include <array>
#include <cstdint>

// Pearson's statistic of six face counts against a fair die (each face a sixth); 0 with no
// throws.
double FairDieChiSquare(const std::array<std::int64_t, 6>& counts);

// The chance that a fair die scores at least `x` (the chi-square distribution with five
// degrees of freedom, upper tail): the p-value of the fairness test.
double ChiSquareSurvival5(double x);

// What the fairness test says, in the words a player is told.
enum class TFairness {
  TooFewThrows,  // a fair die would not yet show the test anything
  Fair,          // a fair die often comes up this unevenly
  Uneven,        // a fair die seldom does (p below 5 %)
  Unfair,        // a fair die almost never does (p below 0.1 %)
};

// Below five expected throws of each face the test's chi-square tail is no good.
inline constexpr std::int64_t FairnessMinThrows = 30;

TFairness JudgeFairness(std::int64_t throws, double pValue);
