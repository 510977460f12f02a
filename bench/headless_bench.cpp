// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <string_view>

#include "hosts/headless/headless_session.h"

namespace {

// 50 keys: every step, mode and start key, in every mode, with a help page and the end through Q.
constexpr std::string_view fiftyKeys = "SSADRB1SAD2SAD3SAD4SAD5SADMSADRRTBMSSSADDAR12345EQ";
static_assert(fiftyKeys.size() == 50);

// The whole program in this process: start-up with the title, every drawing, and the frame taken at the end.
void headlessRun(benchmark::State& state) {
  for (auto _ : state) {
    const HeadlessResult result = runKeyScript(fiftyKeys);
    if (result.exitStatus != 0) {
      state.SkipWithError("the key script did not run to the end");
      break;
    }
    benchmark::DoNotOptimize(result.frame.pixels.data());
  }
}
BENCHMARK(headlessRun)->Name("headless/fiftyKeys")->Unit(benchmark::kMillisecond);

}  // namespace
