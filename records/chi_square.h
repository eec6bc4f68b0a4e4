#pragma once

#include <array>
#include <cstdint>

// Pearson's statistic of six face counts against a fair die (each face a sixth); 0 with no
// throws.
double FairDieChiSquare(const std::array<std::int64_t, 6>& counts);

// The chance that a fair die scores at least `x` (the chi-square distribution with five
// degrees of freedom, upper tail): the p-value of the fairness test.
double ChiSquareSurvival5(double x);
