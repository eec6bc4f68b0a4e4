#include "records/chi_square.h"

#include <gtest/gtest.h>

// Critical values of the chi-square distribution with five degrees of freedom, from the
// standard tables: x and the upper tail beyond it.
TEST(ChiSquare, SurvivalMatchesTheTables) {
  const struct {
    double X;
    double Tail;
  } cases[] = {{0.0, 1.0},     {0.5543, 0.99},  {1.1455, 0.95},  {1.6103, 0.90},  {4.3515, 0.50},
               {9.2364, 0.10}, {11.0705, 0.05}, {15.0863, 0.01}, {20.5150, 0.001}};
  for (const auto& c : cases) EXPECT_NEAR(ChiSquareSurvival5(c.X), c.Tail, c.Tail * 1e-3 + 1e-6) << "x = " << c.X;
  EXPECT_EQ(ChiSquareSurvival5(-3), 1.0);
  EXPECT_LT(ChiSquareSurvival5(200), 1e-30);
}

TEST(ChiSquare, StatisticOfKnownCounts) {
  // Expected 100 a face: (20² + 20² + 10² + 10²) / 100.
  EXPECT_DOUBLE_EQ(FairDieChiSquare({120, 80, 110, 90, 100, 100}), 10.0);
  EXPECT_DOUBLE_EQ(FairDieChiSquare({50, 50, 50, 50, 50, 50}), 0.0);
  EXPECT_DOUBLE_EQ(FairDieChiSquare({0, 0, 0, 0, 0, 0}), 0.0);
  // Every throw a six: 5 × n.
  EXPECT_DOUBLE_EQ(FairDieChiSquare({0, 0, 0, 0, 0, 60}), 300.0);
  EXPECT_NEAR(ChiSquareSurvival5(FairDieChiSquare({120, 80, 110, 90, 100, 100})), 0.0752, 1e-4);
}

TEST(ChiSquare, FairnessInWords) {
  const struct {
    std::int64_t Throws;
    std::array<std::int64_t, 6> Counts;
    TFairness Expected;
  } cases[] = {
      {0, {0, 0, 0, 0, 0, 0}, TFairness::TooFewThrows},
      // Lopsided, but six throws tell nothing.
      {6, {0, 0, 0, 0, 0, 6}, TFairness::TooFewThrows},
      {600, {120, 80, 110, 90, 100, 100}, TFairness::Fair},     // p 0.075
      {600, {130, 75, 110, 85, 100, 100}, TFairness::Uneven},   // p 0.004
      {600, {150, 60, 110, 80, 100, 100}, TFairness::Unfair},   // p below 0.001
  };
  for (const auto& c : cases)
    EXPECT_EQ(JudgeFairness(c.Throws, ChiSquareSurvival5(FairDieChiSquare(c.Counts))), c.Expected) << c.Throws;
}
