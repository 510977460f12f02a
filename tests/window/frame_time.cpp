// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the window's frames: two frames shown in turn, each uploaded, drawn and presented, as a key
// that changes the picture costs the window.
//   frame_time SCALE FULLSCREEN FRAMES    SCALE 0 for the default size, FULLSCREEN 0 or 1
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "hosts/window/window_video.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: frame_time SCALE FULLSCREEN FRAMES\n");
    return 2;
  }
  const WindowOptions options{std::atoi(argv[1]), std::atoi(argv[2]) != 0};
  const int frames = std::atoi(argv[3]);
  WindowVideo video(options);
  // Let the window take its size before the clock starts.
  for (SDL_Event event; SDL_WaitEventTimeout(&event, 500);) video.redraw();
  auto shown = std::make_unique<Frame[]>(2);
  for (std::size_t index = 0; index < shown[1].pixels.size(); ++index) shown[1].pixels[index] = index / 3 % 16;
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < frames; ++frame) video.show(shown[frame % 2]);
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  std::printf("%.2f ms a frame\n", spent.count() / frames);
  return 0;
}
