// Budgets: the figures that the game has to stay within. The program ends with a table of them, and
// with status 1 if one was missed.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace game::bench {

/// A later figure for the same thing replaces an earlier one, so a benchmark may report each run.
void Report(const std::string& what, double measured, double budget, const std::string& unit);

/// Runs the benchmark's iterations and returns the median time of one, in milliseconds.
double MedianMs(benchmark::State& state, const std::function<void()>& iteration);

/// How long something takes, in milliseconds.
double TimeMs(const std::function<void()>& work);

}  // namespace game::bench
