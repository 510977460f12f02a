#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "drawings/draw_triple.h"
#include "drawings/program_state.h"
#include "hosts/headless/frame_png.h"
#include "quiet_host.h"
#include "screen/frame_rgba.h"
#include "screen/screen.h"

namespace {

// A frame with something on it, so the encoder has lines and text to compress, not one colour.
const Frame& drawnFrame() {
  openQuietScreen();
  programState().mode = 1;
  drawTriple(exampleTriple.a, exampleTriple.b, exampleTriple.c);
  return screenFrame();
}

void frameToRgbaBench(benchmark::State& state) {
  const Frame& frame = drawnFrame();
  static std::array<std::uint8_t, rgbaFrameBytes> rgba;
  for (auto _ : state) {
    frameToRgba(frame, rgba.data());
    benchmark::DoNotOptimize(rgba.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(frameToRgbaBench)->Name("frameToRgba");

// writeFramePng takes a path only, so this includes opening and writing a small file.
void writeFramePngBench(benchmark::State& state) {
  const Frame& frame = drawnFrame();
  const std::string path =
      (std::filesystem::temp_directory_path() / ("quolvane-bench-" + std::to_string(getpid()) + ".png")).string();
  for (auto _ : state) {
    if (!writeFramePng(frame, path)) {
      state.SkipWithError(("cannot write " + path).c_str());
      break;
    }
  }
  std::filesystem::remove(path);
}
BENCHMARK(writeFramePngBench)->Name("writeFramePng");

}  // namespace
