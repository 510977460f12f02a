// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "drawings/draw_triple.h"
#include "hosts/native/frame_png.h"
#include "quiet_host.h"
#include "screen/frame_rgba.h"
#include "screen/screen.h"

namespace {

// A frame with something on it, so the encoder has lines and text to compress, not one colour.
Frame drawnFrame() {
  Screen screen = startedScreen();
  QuietHost host;
  drawTriple(screen, host, 1, exampleTriple);
  return screen.frame;
}

void frameToRgbaBench(benchmark::State& state) {
  const Frame frame = drawnFrame();
  static std::array<std::uint8_t, rgbaFrameBytes> rgba;
  for (auto _ : state) {
    frameToRgba(frame, rgba.data());
    benchmark::DoNotOptimize(rgba.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(frameToRgbaBench)->Name("frameToRgba");

// The PNG of a frame in memory, at scale 1 and at scale 8, which has 64 times the pixels.
void pngEncodeBench(benchmark::State& state) {
  const Frame frame = drawnFrame();
  const auto scale = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const auto png = encodeFramePng(frame, {.scale = scale});
    benchmark::DoNotOptimize(png);
  }
}
BENCHMARK(pngEncodeBench)->Name("pngEncode")->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
