#include "records/chi_square.h"

#include <cmath>
#include <numbers>
#include <numeric>

double FairDieChiSquare(const std::array<std::int64_t, 6>& counts) {
  const double total = static_cast<double>(std::accumulate(counts.begin(), counts.end(), std::int64_t{0}));
  if (total <= 0) return 0;
  const double expected = total / 6;
  double sum = 0;
  for (const std::int64_t count : counts) sum += (count - expected) * (count - expected) / expected;
  return sum;
}

// For an odd number of degrees of freedom the tail has a closed form: for five,
// Q(x) = erfc(sqrt(x / 2)) + sqrt(2 / pi) * exp(-x / 2) * (sqrt(x) + x^(3/2) / 3).
double ChiSquareSurvival5(double x) {
  if (!(x > 0)) return 1;
  const double root = std::sqrt(x);
  const double tail = std::erfc(root / std::numbers::sqrt2) +
                      std::sqrt(2 / std::numbers::pi) * std::exp(-x / 2) * (root + x * root / 3);
  return std::fmin(1.0, std::fmax(0.0, tail));
}

TFairness JudgeFairness(std::int64_t throws, double pValue) {
  if (throws < FairnessMinThrows) return TFairness::TooFewThrows;
  if (pValue >= 0.05) return TFairness::Fair;
  return pValue >= 0.001 ? TFairness::Uneven : TFairness::Unfair;
}
