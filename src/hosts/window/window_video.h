#pragma once

#include <SDL.h>

#include <memory>

#include "hosts/native/command_line.h"
#include "screen/frame.h"
#include "screen/frame_rgba.h"

template <auto destroy>
struct SdlDeleter {
  template <typename T>
  void operator()(T* object) const {
    destroy(object);
  }
};

// SDL's video system, from opening the display to closing it.
class SdlVideoSystem {
 public:
  SdlVideoSystem();
  ~SdlVideoSystem();
  SdlVideoSystem(const SdlVideoSystem&) = delete;
  SdlVideoSystem& operator=(const SdlVideoSystem&) = delete;
};

// The window and how the frame shows in it: scaled by a whole factor, centred on black.
class WindowVideo {
 public:
  explicit WindowVideo(const WindowOptions& options);

  // Uploads the frame if it differs from the one shown, then shows it.
  void show(const Frame& frame);
  // Paints the window again from the frame last uploaded, after a resize or an exposure.
  void redraw();
  void toggleFullscreen();

 private:
  void upload(const Frame& frame);
  double pixelDensity() const;
  int desktopScale(double density) const;
  void sizeWindow(int scale, double density);

  SdlVideoSystem system_;
  std::unique_ptr<SDL_Window, SdlDeleter<SDL_DestroyWindow>> window_;
  std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_DestroyRenderer>> renderer_;
  std::unique_ptr<SDL_Texture, SdlDeleter<SDL_DestroyTexture>> texture_;
  std::unique_ptr<Frame> uploaded_ = std::make_unique<Frame>();
  std::unique_ptr<std::uint8_t[]> rgba_ = std::make_unique<std::uint8_t[]>(rgbaFrameBytes);
};
