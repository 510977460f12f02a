// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include "triples/steps.h"

namespace {

// 1,000 S steps from the base, to numbers of 766 digits: the roots come from their closed form.
void thousandSSteps(benchmark::State& state) {
  for (auto _ : state) {
    Triple triple = baseTriple;
    for (int i = 0; i < 1000; ++i) stepS(triple);
    benchmark::DoNotOptimize(triple.c);
  }
}
BENCHMARK(thousandSSteps)->Name("stepS/1000")->Unit(benchmark::kMicrosecond);

}  // namespace
