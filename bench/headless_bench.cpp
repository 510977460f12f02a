// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "hosts/headless/headless_session.h"

namespace {

// 50 keys: every step, mode and start key, in every mode, with a help page and the end through Q.
constexpr std::string_view fiftyKeys = "SSADRB1SAD2SAD3SAD4SAD5SADMSADRRTBMSSSADDAR12345EQ";
static_assert(fiftyKeys.size() == 50);

// The whole program in this process: start-up with the title, every drawing, and the frame taken at the end.
void runRepeatedly(benchmark::State& state, std::string_view script) {
  for (auto _ : state) {
    const HeadlessResult result = runKeyScript(script);
    if (result.exitStatus != 0) {
      state.SkipWithError("the key script did not run to the end");
      break;
    }
    benchmark::DoNotOptimize(result.frame.pixels.data());
  }
}

void headlessRun(benchmark::State& state) { runRepeatedly(state, fiftyKeys); }
BENCHMARK(headlessRun)->Name("headless/fiftyKeys")->Unit(benchmark::kMillisecond);

// What a reload of the page's address of a way of 10,000 letters types: the letters into the N entry,
// then one drawing that walks 10,001 passes back.
void pathAddress(benchmark::State& state) {
  std::string script = "1N";
  for (int i = 0; i < 10000; ++i) script += "SAD"[i % 3];
  runRepeatedly(state, script + "<Enter><Enter>");
}
BENCHMARK(pathAddress)->Name("headless/pathAddress10000")->Unit(benchmark::kMillisecond);

}  // namespace
