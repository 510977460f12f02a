// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <string>

#include "allocation_count.h"
#include "drawings/draw_triple.h"
#include "quiet_host.h"
#include "screen/screen.h"

namespace {

struct NamedTriple {
  const char* name;
  Triple triple;
};

// Allocations are counted over the whole timed loop and reported per drawing.
void drawTripleBench(benchmark::State& state, int mode, Triple triple) {
  Screen screen = startedScreen();
  QuietHost host;
  const std::size_t before = allocationCount();
  for (auto _ : state) {
    drawTriple(screen, host, mode, triple);
    benchmark::ClobberMemory();
  }
  const auto allocations = static_cast<double>(allocationCount() - before);
  state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

// S steps out from the base: 19 give 16-digit numbers, the most that fit 53 bits; 1,000 give numbers
// of 766 digits and a walk of 1,001 passes.
[[maybe_unused]] const bool registered = [] {
  const NamedTriple triples[] = {
      {"base", baseTriple}, {"example", exampleTriple}, {"deep", sStepsOut(19)}, {"deep1000", sStepsOut(1000)}};
  for (int mode = 1; mode <= 5; ++mode) {
    for (const NamedTriple& named : triples) {
      const std::string name = "drawTriple/" + std::to_string(mode) + "/" + named.name;
      benchmark::RegisterBenchmark(name.c_str(), drawTripleBench, mode, named.triple);
    }
  }
  return true;
}();

}  // namespace
