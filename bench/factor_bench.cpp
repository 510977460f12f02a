// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include "triples/factor.h"

namespace {

// The numbers the sieve takes longest on: two primes of equal length, and one of 12 digits in 40.
void factorBench(benchmark::State& state, const char* number) {
  // The number is read from its digits once, ahead of the timed loop. It comes as text because
  // even the shortest one here, of 20 digits, is above 2^64.
  const Whole n(number);
  for (auto _ : state) {
    // Made anew in each pass, so that every factoring starts with the same full allowance and none
    // depends on the passes before it.
    WorkBudget budget(oneSecondOfWork);
    benchmark::DoNotOptimize(factor(n, budget));
  }
}

BENCHMARK_CAPTURE(factorBench, 20, "83800978525782625433")->Name("factor/twoPrimes20")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(factorBench, 24, "225411127263603976815233")
    ->Name("factor/twoPrimes24")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(factorBench, 28, "3109060533801999788333104543")
    ->Name("factor/twoPrimes28")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(factorBench, 32, "57704457228737706716311686765181")
    ->Name("factor/twoPrimes32")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(factorBench, 36, "299009125011866991547994147975882437")
    ->Name("factor/twoPrimes36")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(factorBench, 40, "2685362698319458882707499846312418285327")
    ->Name("factor/twoPrimes40")
    ->Unit(benchmark::kMillisecond);
// The second argument is only a label that the macro turns into text, so 12in40 need not be a
// valid number or name; factorBench receives just the digits.
BENCHMARK_CAPTURE(factorBench, 12in40, "6963089340923762939690967374456459991701")
    ->Name("factor/aPrimeOf12In40")
    ->Unit(benchmark::kMillisecond);

}  // namespace
