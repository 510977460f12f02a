// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include "quiet_host.h"
#include "triples/triple_facts.h"
#include "triples/triples_with.h"

namespace {

// What the page of one number does: factor it, find and sort its triples, and make the rows of its
// first screen, each with its way from 3, 4, 5.
void findTriplesBench(benchmark::State& state, const char* number) {
  const Whole n(number);
  for (auto _ : state) {
    WorkBudget budget(oneSecondOfWork);
    const TriplesWith found = findTriples(n, budget);
    benchmark::DoNotOptimize(found.rows(0, 25));
  }
}

// 64-bit numbers with many primes, and the hardest to factor below 2^64.
// 3 * 5 * ... * 53: 16,384 odd legs.
BENCHMARK_CAPTURE(findTriplesBench, 15oddPrimes, "16294579238595022365")
    ->Name("findTriples/15oddPrimes")
    ->Unit(benchmark::kMicrosecond);
// 4 * 3 * 5 * ... * 47: 16,384 even legs.
BENCHMARK_CAPTURE(findTriplesBench, 4times14oddPrimes, "1229779565176982820")
    ->Name("findTriples/4times14oddPrimes")
    ->Unit(benchmark::kMicrosecond);
// 5 * 13 * ... * 101: 2,048 hypotenuses, 2,048 legs.
BENCHMARK_CAPTURE(findTriplesBench, 12primes1mod4, "10003628061488344205")
    ->Name("findTriples/12primes1mod4")
    ->Unit(benchmark::kMicrosecond);
// 4294967279 * 4294967291.
BENCHMARK_CAPTURE(findTriplesBench, twoPrimesOf32Bits, "18446743979220271189")
    ->Name("findTriples/twoPrimesOf32Bits")
    ->Unit(benchmark::kMicrosecond);

// The facts page of the triple 1,000 S steps out, 766 digits: its ways in both trees, its neighbours,
// and its sides, all too large to factor.
void factsAtThousandSSteps(benchmark::State& state) {
  const Triple triple = sStepsOut(1000);
  const EuclidPair pair = *euclidPairOf(triple);
  for (auto _ : state) {
    benchmark::DoNotOptimize(tripleFacts(triple));
    benchmark::DoNotOptimize(factorSides(pair, sideFactorWork, {}));
  }
}
BENCHMARK(factsAtThousandSSteps)->Name("tripleFacts/deep1000")->Unit(benchmark::kMicrosecond);

}  // namespace
