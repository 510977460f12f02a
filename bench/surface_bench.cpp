// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <array>

#include "quiet_host.h"
#include "screen/screen.h"

namespace {

// The yardstick the drawings are measured against: one write of the whole frame.
void clearScreenBench(benchmark::State& state) {
  Screen screen = startedScreen();
  for (auto _ : state) {
    clearScreen(screen);
    benchmark::DoNotOptimize(screen.frame.pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(clearScreenBench)->Name("clearScreen");

// The fill runs through every colour but the border, so each pass covers all 640 x 480 pixels again.
void fillWholeFrame(benchmark::State& state) {
  Screen screen = startedScreen();
  for (auto _ : state) {
    fillArea(screen, 320, 240, 1, 15);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(fillWholeFrame)->Name("fillArea/wholeFrame");

std::array<char, textColumns> rowOfCharacters() {
  std::array<char, textColumns> row{};
  for (int i = 0; i < textColumns; ++i) row[static_cast<std::size_t>(i)] = static_cast<char>(' ' + 1 + i % 94);
  return row;
}

// 30 rows of 80 cells; the very last cell moves the cursor past row 30, which scrolls the frame once.
void printFullScreen(benchmark::State& state) {
  Screen screen = startedScreen();
  const auto row = rowOfCharacters();
  for (auto _ : state) {
    for (int r = 1; r <= textRows; ++r) {
      setTextCursor(screen, r, 1);
      printText(screen, {row.data(), row.size()});
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(printFullScreen)->Name("printText/fullScreen");

}  // namespace
