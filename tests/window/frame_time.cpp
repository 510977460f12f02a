// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the window's frames: two frames shown in turn, each uploaded, drawn and presented, as a key
// that changes the picture costs the window. "plain" times, for comparison, a plain blit of the same
// frames at a whole factor in the middle of a window that covers the display, as the window covers it
// in fullscreen without a window manager: what the fill's frame costs without the fill, in a window of
// the same size, which costs as much to present.
//   frame_time SCALE FULLSCREEN FRAMES    SCALE 0 for the default size, FULLSCREEN 0 or 1
//   frame_time plain FACTOR FRAMES
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "hosts/window/window_video.h"
#include "screen/palette.h"

namespace {

// Milliseconds a frame over `frames` frames, shown in turn from two.
double frameTime(int frames, const std::function<void(const Frame&)>& show) {
  auto shown = std::make_unique<Frame[]>(2);
  for (std::size_t index = 0; index < shown[1].pixels.size(); ++index) shown[1].pixels[index] = index / 3 % 16;
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < frames; ++frame) show(shown[frame % 2]);
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / frames;
}

double windowFrameTime(const WindowOptions& options, int frames) {
  WindowVideo video(options);
  // Let the window take its size before the clock starts.
  for (SDL_Event event; SDL_WaitEventTimeout(&event, 500);) video.redraw();
  return frameTime(frames, [&](const Frame& frame) { video.show(frame); });
}

double plainFrameTime(int factor, int frames) {
  SdlVideoSystem system;
  SDL_Rect display{};
  SDL_GetDisplayBounds(0, &display);
  const std::unique_ptr<SDL_Window, SdlDeleter<SDL_DestroyWindow>> window(
      SDL_CreateWindow("quolvane", display.x, display.y, display.w, display.h, 0));
  const std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_DestroyRenderer>> renderer(
      SDL_CreateRenderer(window.get(), -1, 0));
  const std::unique_ptr<SDL_Texture, SdlDeleter<SDL_DestroyTexture>> texture(
      SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frameWidth, frameHeight));
  if (!texture) {
    std::fprintf(stderr, "frame_time: no window to draw in: %s\n", SDL_GetError());
    std::exit(1);
  }
  for (SDL_Event event; SDL_WaitEventTimeout(&event, 500);) {
  }
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer.get(), &width, &height);
  const SDL_Rect target{(width - frameWidth * factor) / 2, (height - frameHeight * factor) / 2, frameWidth * factor,
                        frameHeight * factor};
  auto rgba = std::make_unique<std::uint8_t[]>(rgbaFrameBytes);
  return frameTime(frames, [&](const Frame& frame) {
    frameToRgba(frame, paletteOf(PaletteName::screen, frame), rgba.get());
    SDL_UpdateTexture(texture.get(), nullptr, rgba.get(), frameWidth * 4);
    SDL_RenderClear(renderer.get());
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &target);
    SDL_RenderPresent(renderer.get());
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: frame_time SCALE FULLSCREEN FRAMES, or frame_time plain FACTOR FRAMES\n");
    return 2;
  }
  const int frames = std::atoi(argv[3]);
  const double milliseconds = std::strcmp(argv[1], "plain") == 0
                                  ? plainFrameTime(std::atoi(argv[2]), frames)
                                  : windowFrameTime({std::atoi(argv[1]), std::atoi(argv[2]) != 0}, frames);
  std::printf("%.2f ms a frame\n", milliseconds);
  return 0;
}
