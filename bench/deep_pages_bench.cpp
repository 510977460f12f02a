// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <string>

#include "pages/branches_view.h"
#include "pages/facts_page.h"
#include "pages/picture_script.h"
#include "quiet_host.h"
#include "screen/screen.h"
#include "triples/steps.h"
#include "triples/tree_place.h"
#include "triples/triple.h"

namespace {

// Carries a triple and its place together, built letter by letter before any timing starts; the
// facts and branches benchmarks take only the place, the address benchmark hands over both.
struct SteppedOut {
  Triple triple = baseTriple;
  TreePlace place;
};

// Where `depth` letters of `pattern` repeated lead, as the keys step there.
SteppedOut steppedOut(std::string_view pattern, int depth) {
  SteppedOut out;
  for (int i = 0; i < depth; ++i) {
    // The pattern wraps round and must not be empty, as its size is the divisor: with ADS, i = 3
    // gives A again, and a depth of 10000 ends on i = 9999, also A.
    const char letter = pattern[static_cast<std::size_t>(i) % pattern.size()];
    // The place is given the triple the letter leaves from, so this must come before the next line
    // moves the triple on.
    stepOut(out.place, letter, out.triple);
    stepOf(letter)(out.triple);
  }
  return out;
}

void deepFacts(benchmark::State& state, std::string_view pattern) {
  Screen screen = startedScreen();
  QuietHost host;
  // Built outside the loop, so the walk of up to 100,000 steps is not in the measured time.
  const TreePlace place = steppedOut(pattern, static_cast<int>(state.range(0))).place;
  for (auto _ : state) {
    clearScreen(screen);
    showFacts(screen, host, place, 0);
    benchmark::ClobberMemory();
  }
}

void deepBranches(benchmark::State& state, std::string_view pattern) {
  Screen screen = startedScreen();
  const TreePlace place = steppedOut(pattern, static_cast<int>(state.range(0))).place;
  for (auto _ : state) {
    drawBranches(screen, place, 0);
    benchmark::ClobberMemory();
  }
}

// The page names each new picture by its keys: from the way the program carries, no walk back.
void deepAddress(benchmark::State& state, std::string_view pattern) {
  const SteppedOut out = steppedOut(pattern, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(pictureScript(1, out.triple, out.place));
}

BENCHMARK_CAPTURE(deepAddress, ADS, "ADS")->Name("pageAddress/ADS")->Arg(10000)->Unit(benchmark::kMillisecond);
// Each Arg reaches the function as state.range(0), the depth; the tenfold gap between the two
// shows how the time grows with it.
BENCHMARK_CAPTURE(deepFacts, S, "S")->Name("factsPage/S")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(deepFacts, ADS, "ADS")->Name("factsPage/ADS")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(deepBranches, S, "S")->Name("branchesView/S")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(deepBranches, ADS, "ADS")
    ->Name("branchesView/ADS")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
