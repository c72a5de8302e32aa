#include "budget.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace game::bench {
namespace {

struct Figure {
  std::string what;
  double measured;
  double budget;
  std::string unit;

  bool isMet() const { return measured <= budget; }
};

std::vector<Figure> figures;

bool PrintFigures() {
  fmt::print("\n{:<58}{:>10}{:>10}\n", "", "measured", "budget");
  for (const Figure& figure : figures) {
    fmt::print("{:<58}{:>10.3g}{:>10.3g} {:<6}{}\n", figure.what, figure.measured, figure.budget,
               figure.unit, figure.isMet() ? "" : "MISSED");
  }
  return std::ranges::all_of(figures, &Figure::isMet);
}

}  // namespace

void Report(const std::string& what, double measured, double budget, const std::string& unit) {
  std::erase_if(figures, [&](const Figure& figure) { return figure.what == what; });
  figures.push_back({what, measured, budget, unit});
}

double TimeMs(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double MedianMs(benchmark::State& state, const std::function<void()>& iteration) {
  std::vector<double> times;
  for ([[maybe_unused]] auto step : state) times.push_back(TimeMs(iteration));
  std::ranges::sort(times);
  return times[times.size() / 2];
}

}  // namespace game::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  benchmark::RunSpecifiedBenchmarks();
  return game::bench::PrintFigures() ? EXIT_SUCCESS : EXIT_FAILURE;
}
