// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <random>

#include "quiet_host.h"
#include "screen/screen.h"

namespace {

// Each pass fills the same pixels again: the fill colour is open to the next pass as before.
void fillRepeatedly(benchmark::State& state, Screen& screen, double x, double y) {
  for (auto _ : state) {
    fillArea(screen, x, y, 8, 12);
    benchmark::ClobberMemory();
  }
}

// A right triangle of about 17,000 pixels over 148 rows, the size of the drawings' filled ones, with the
// slanted side on the left or on the right: the run ends on that side move from row to row.
void fillTriangle(benchmark::State& state, int verticalSideX, int cornerX) {
  Screen screen = startedScreen();
  drawLine(screen, verticalSideX, 100, verticalSideX, 248, 12);
  drawLine(screen, verticalSideX, 248, cornerX, 248, 12);
  drawLine(screen, verticalSideX, 100, cornerX, 248, 12);
  fillRepeatedly(state, screen, (3 * verticalSideX + cornerX) / 4, 220);
}
BENCHMARK_CAPTURE(fillTriangle, slantOnTheLeft, 430, 200)->Name("fillArea/triangle/slantOnTheLeft");
BENCHMARK_CAPTURE(fillTriangle, slantOnTheRight, 200, 430)->Name("fillArea/triangle/slantOnTheRight");

// Border pixels scattered at random: many short runs a row and passages that meet again.
void fillNoise(benchmark::State& state) {
  Screen screen = startedScreen();
  std::mt19937 random(7);
  std::bernoulli_distribution isBorder(0.4);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) setPixel(screen, x, y, isBorder(random) ? 12 : 1);
  }
  setPixel(screen, 320, 240, 1);
  fillRepeatedly(state, screen, 320, 240);
}
BENCHMARK(fillNoise)->Name("fillArea/noise");

}  // namespace
