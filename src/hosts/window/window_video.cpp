// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/window/window_video.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

#include "hosts/common/exit_status.h"
#include "hosts/common/report.h"
#include "hosts/window/window_failure.h"
#include "hosts/window/window_icon.h"
#include "hosts/window/window_manager.h"

namespace {

// Keeps a tenth of the usable desktop free each way when a scale is chosen: 1920 by 1040 pixels
// count as 1728 by 936, which hold a 640 by 480 frame once, not twice.
constexpr double desktopShare = 0.9;
constexpr const char* title = "quolvane";

// The SDL video drivers of the displays the environment names, e.g. "x11,wayland".
std::string namedDisplayDrivers() {
  std::string drivers;
  for (const auto& [variable, driver] : {std::pair{"DISPLAY", "x11"}, std::pair{"WAYLAND_DISPLAY", "wayland"}}) {
    const char* value = std::getenv(variable);
    // A variable set to nothing counts as unset. With both set the list is "x11,wayland", and SDL
    // tries the names in that order.
    if (value && *value) drivers += (drivers.empty() ? "" : ",") + std::string(driver);
  }
  return drivers;
}

[[noreturn]] void failWindow(const std::string& what) {
  // The SDL error is copied into the message before unwinding starts, since the SDL calls made by
  // destructors could replace it.
  throw WindowFailure{exitNoWindow, what + " (" + SDL_GetError() + ")"};
}

SDL_Rect areaOf(const PictureFit& fit) { return {fit.x, fit.y, fit.width, fit.height}; }

}  // namespace

SdlVideoSystem::SdlVideoSystem() {
  const std::string drivers = namedDisplayDrivers();
  if (drivers.empty()) {
    throw WindowFailure{exitNoDisplay,
                        "no display: neither DISPLAY nor WAYLAND_DISPLAY is set; run quolvane --headless instead"};
  }
  // Only the displays named; SDL_VIDEODRIVER in the environment still wins.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw WindowFailure{exitNoDisplay, std::string("no usable display (") + SDL_GetError() +
                                           "); check DISPLAY or WAYLAND_DISPLAY, or run quolvane --headless"};
  }
}

// Runs after the window, renderer and textures are gone, because WindowVideo declares its system_
// member before them.
SdlVideoSystem::~SdlVideoSystem() { SDL_Quit(); }

WindowVideo::WindowVideo(const WindowOptions& options) : palette_(options.palette) {
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, frameWidth, frameHeight,
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) failWindow("cannot open the window");
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (!renderer_) failWindow("cannot draw into the window");
  texture_.reset(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frameWidth, frameHeight));
  if (!texture_) failWindow("cannot make the frame texture");
  SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
  upload(*uploaded_);
  setWindowIcon(window_.get());

  const double density = pixelDensity();
  sizeWindow(openingSize(options.scale, density), density);
  if (options.fullscreen) toggleFullscreen();
  SDL_ShowWindow(window_.get());
  SDL_StartTextInput();
  redraw();
}

// Device pixels per window unit: 2 on a HiDPI display that counts in points, else 1.
double WindowVideo::pixelDensity() const {
  int units = 0;
  int unused = 0;
  int pixels = 0;
  SDL_GetWindowSize(window_.get(), &units, &unused);
  SDL_GetRendererOutputSize(renderer_.get(), &pixels, &unused);
  // A size of zero gives 1 instead of a division by zero; 800 units showing 1600 pixels give 2.
  return units > 0 && pixels > 0 ? static_cast<double>(pixels) / units : 1.0;
}

// The picture filling 90 % of the desktop's usable area, in pixels; nothing when the display does not
// tell its size.
std::optional<PictureFit> WindowVideo::desktopFit(double density) const {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_.get())), &usable) != 0) {
    return std::nullopt;
  }
  return filledFit(static_cast<int>(usable.w * density * desktopShare),
                   static_cast<int>(usable.h * density * desktopShare));
}

// In pixels: the frame at the factor asked for (0: none), but no larger than what fits the desktop.
SDL_Point WindowVideo::openingSize(int asked, double density) const {
  const std::optional<PictureFit> fitting = desktopFit(density);
  const SDL_Point fitted = fitting ? SDL_Point{fitting->width, fitting->height} : SDL_Point{frameWidth, frameHeight};
  if (asked == 0) return fitted;
  const SDL_Point scaled{frameWidth * asked, frameHeight * asked};
  if (!fitting || scaled.y <= fitted.y) return scaled;
  report(std::cerr, "--scale " + std::to_string(asked) + " does not fit the desktop; the window opens at " +
                        std::to_string(fitted.x) + " x " + std::to_string(fitted.y));
  return fitted;
}

void WindowVideo::sizeWindow(SDL_Point size, double density) {
  const auto units = [density](int pixels) { return static_cast<int>(std::ceil(pixels / density)); };
  SDL_SetWindowMinimumSize(window_.get(), units(frameWidth), units(frameHeight));
  SDL_SetWindowSize(window_.get(), units(size.x), units(size.y));
  SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void WindowVideo::show(const Frame& frame) {
  // An unchanged frame costs no upload and no drawing, so a resize or exposure has to call
  // redraw() itself.
  if (frame.pixels == uploaded_->pixels && frame.background == uploaded_->background) return;
  upload(frame);
  *uploaded_ = frame;
  redraw();
}

// The frame's texture and the blended picture are made again from these pixels when next drawn.
void WindowVideo::upload(const Frame& frame) {
  frameToRgba(frame, paletteOf(palette_, frame), rgba_.get());
  textureCurrent_ = false;
  blendedCurrent_ = false;
}

// In the renderer's output pixels.
PictureFit WindowVideo::pictureFit() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return filledFit(width, height);
}

void WindowVideo::redraw() {
  const PictureFit fit = pictureFit();
  // At a whole factor the frame is drawn straight, and the blended picture is let go.
  if (!fit.blended) blended_.reset();
  SDL_Texture* picture = fit.blended ? blendedPicture(fit) : framePicture();
  const SDL_Rect target = areaOf(fit);
  paintBlackAround(target);
  SDL_RenderCopy(renderer_.get(), picture, nullptr, &target);
  SDL_RenderPresent(renderer_.get());
}

SDL_Texture* WindowVideo::framePicture() {
  if (!textureCurrent_) SDL_UpdateTexture(texture_.get(), nullptr, rgba_.get(), frameWidth * 4);
  textureCurrent_ = true;
  return texture_.get();
}

// Only around the picture: a clear of the whole window under it costs a software renderer about 5 % of a
// filled frame more.
void WindowVideo::paintBlackAround(const SDL_Rect& picture) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  const SDL_Rect around[] = {{0, 0, width, picture.y},
                             {0, picture.y + picture.h, width, height - picture.y - picture.h},
                             {0, picture.y, picture.x, picture.h},
                             {picture.x + picture.w, picture.y, width - picture.x - picture.w, picture.h}};
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderFillRects(renderer_.get(), around, 4);
}

// The picture at its size, worked out on the CPU and drawn pixel for pixel: a software renderer took
// three times as long to draw the frame at the factor and scale that down smoothly. The frame itself
// where the renderer can't make so large a texture, which then shows its pixels in uneven sizes.
SDL_Texture* WindowVideo::blendedPicture(const PictureFit& fit) {
  if (!blended_ || blendedSize_.x != fit.width || blendedSize_.y != fit.height) {
    blended_.reset(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, fit.width, fit.height));
    blendedSize_ = {fit.width, fit.height};
    blendedCurrent_ = false;
    if (!blended_) return framePicture();
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (!blendedCurrent_ && SDL_LockTexture(blended_.get(), nullptr, &pixels, &pitch) == 0) {
    sharpBilinear_.scaleInto(rgba_.get(), fit.width, fit.height, fit.factor, static_cast<std::uint8_t*>(pixels), pitch);
    SDL_UnlockTexture(blended_.get());
    blendedCurrent_ = true;
  }
  return blended_.get();
}

std::optional<FramePoint> WindowVideo::framePointAt(int x, int y) const {
  const double density = pixelDensity();
  const SDL_Rect target = areaOf(pictureFit());
  const SDL_Point pixel{static_cast<int>(x * density), static_cast<int>(y * density)};
  // Leaves out the right and bottom edges, so the results stay within 639 and 479, and an empty
  // target never reaches the divisions. With a target 1280 wide starting at 100, pixel 103 gives 3
  // * 640 / 1280 = 1.
  if (!SDL_PointInRect(&pixel, &target)) return std::nullopt;
  return FramePoint{(pixel.x - target.x) * frameWidth / target.w, (pixel.y - target.y) * frameHeight / target.h};
}

void WindowVideo::showTitleNote(const std::string& note) {
  SDL_SetWindowTitle(window_.get(), (title + std::string(": ") + note).c_str());
}

void WindowVideo::endTitleNote() { SDL_SetWindowTitle(window_.get(), title); }

void WindowVideo::toggleFullscreen() {
  SDL_Window* window = window_.get();
  // Asked first, because SDL's flag doesn't show this state and the window would otherwise be
  // covered again, losing its old bounds.
  if (windowedBounds_) {
    uncoverDisplay();
  } else if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0) {
    SDL_SetWindowFullscreen(window, 0);
  } else if (windowManagerDoesFullscreen(window)) {
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    coverDisplay();
  }
}

// Without a window manager the window covers the display by itself, and goes back where it was.
void WindowVideo::coverDisplay() {
  SDL_Rect windowed{};
  SDL_GetWindowPosition(window_.get(), &windowed.x, &windowed.y);
  SDL_GetWindowSize(window_.get(), &windowed.w, &windowed.h);
  // Should the display not tell its bounds, the window keeps its size and moves to the origin.
  SDL_Rect display{0, 0, windowed.w, windowed.h};
  SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_.get())), &display);
  SDL_SetWindowPosition(window_.get(), display.x, display.y);
  SDL_SetWindowSize(window_.get(), display.w, display.h);
  windowedBounds_ = windowed;
}

void WindowVideo::uncoverDisplay() {
  SDL_SetWindowSize(window_.get(), windowedBounds_->w, windowedBounds_->h);
  SDL_SetWindowPosition(window_.get(), windowedBounds_->x, windowedBounds_->y);
  // Cleared last, as the calls above read it; from here pictureFit() uses whole factors again.
  windowedBounds_.reset();
}
