// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "hosts/common/picture_fit.h"
#include "hosts/common/sharp_bilinear.h"
#include "hosts/native/command_line.h"
#include "hosts/window/sdl_deleter.h"
#include "screen/frame.h"
#include "screen/frame_rgba.h"

// SDL's video system, from opening the display to closing it.
class SdlVideoSystem {
 public:
  SdlVideoSystem();
  ~SdlVideoSystem();
  SdlVideoSystem(const SdlVideoSystem&) = delete;
  SdlVideoSystem& operator=(const SdlVideoSystem&) = delete;
};

// A pixel of the frame, 0 to 639 and 0 to 479.
struct FramePoint {
  int x;
  int y;
};

// The window and how the frame shows in it, centred on black: filling as much of the window or the
// display as a 4:3 picture can, at a whole factor where one nearly fills it.
class WindowVideo {
 public:
  explicit WindowVideo(const WindowOptions& options);

  // Uploads the frame if it differs from the one shown, then shows it.
  void show(const Frame& frame);
  // Paints the window again from the frame last uploaded, after a resize or an exposure.
  void redraw();
  void toggleFullscreen();
  // The title followed by a short note, such as the name of a saved screenshot; and back.
  void showTitleNote(const std::string& note);
  void endTitleNote();
  // The frame's pixel under a point of the window, in window units; nothing on the black around it.
  std::optional<FramePoint> framePointAt(int x, int y) const;
  // The colours the frame is shown in, which screenshots keep too.
  PaletteName palette() const { return palette_; }

 private:
  void upload(const Frame& frame);
  double pixelDensity() const;
  std::optional<PictureFit> desktopFit(double density) const;
  SDL_Point openingSize(int asked, double density) const;
  void sizeWindow(SDL_Point size, double density);
  PictureFit pictureFit() const;
  void paintBlackAround(const SDL_Rect& picture);
  SDL_Texture* framePicture();
  SDL_Texture* blendedPicture(const PictureFit& fit);
  void coverDisplay();
  void uncoverDisplay();

  SdlVideoSystem system_;
  std::unique_ptr<SDL_Window, SdlDeleter<SDL_DestroyWindow>> window_;
  std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_DestroyRenderer>> renderer_;
  std::unique_ptr<SDL_Texture, SdlDeleter<SDL_DestroyTexture>> texture_;
  // The picture between whole factors at its size, made at first need; and whether each texture holds rgba_.
  std::unique_ptr<SDL_Texture, SdlDeleter<SDL_DestroyTexture>> blended_;
  SDL_Point blendedSize_{};
  bool textureCurrent_ = false;
  bool blendedCurrent_ = false;
  SharpBilinear sharpBilinear_;
  PaletteName palette_;
  std::unique_ptr<Frame> uploaded_ = std::make_unique<Frame>();
  std::unique_ptr<std::uint8_t[]> rgba_ = std::make_unique<std::uint8_t[]>(rgbaFrameBytes);
  // Where the window was before it was made to cover the display itself, without a window manager.
  std::optional<SDL_Rect> windowedBounds_;
};
