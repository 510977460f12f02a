// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include "pages/branches_view.h"
#include "pages/facts_page.h"
#include "pages/triples_page.h"
#include "quiet_host.h"
#include "screen/screen.h"
#include "triples/triple.h"
#include "triples/work_budget.h"

namespace {

// What N with one number costs before it asks: factor, find and sort the triples, draw the first page.
void triplesPage(benchmark::State& state, const char* number) {
  Screen screen = startedScreen();
  const Whole n(number);
  for (auto _ : state) {
    WorkBudget budget(oneSecondOfWork);
    showTriplesPage(screen, n, findTriples(n, budget), 0);
    benchmark::ClobberMemory();
  }
}
// 3 * 5 * ... * 53: 16,384 odd legs, the most below 2^64; 5 * 13 * ... * 89: ten primes, 512 hypotenuses.
BENCHMARK_CAPTURE(triplesPage, 15oddPrimes, "16294579238595022365")
    ->Name("triplesPage/15oddPrimes")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(triplesPage, tenPrimes, "1021090952484265")
    ->Name("triplesPage/tenPrimes")
    ->Unit(benchmark::kMicrosecond);

void factsPage(benchmark::State& state, Triple triple) {
  Screen screen = startedScreen();
  QuietHost host;
  for (auto _ : state) {
    clearScreen(screen);
    showFacts(screen, host, triple, 0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(factsPage, example, exampleTriple)->Name("factsPage/example")->Unit(benchmark::kMicrosecond);
// The triple 1,000 S steps out: 766 digits, sides far too large to factor.
BENCHMARK_CAPTURE(factsPage, deep1000, sStepsOut(1000))->Name("factsPage/deep1000")->Unit(benchmark::kMicrosecond);

void branchesView(benchmark::State& state, Triple triple) {
  Screen screen = startedScreen();
  for (auto _ : state) {
    drawBranches(screen, triple, 0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(branchesView, example, exampleTriple)->Name("branchesView/example")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(branchesView, deep1000, sStepsOut(1000))
    ->Name("branchesView/deep1000")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
