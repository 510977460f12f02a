// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

// The frame drawn at a whole factor and scaled down smoothly to the canvas's size, worked out in one
// pass. Only a pixel's edges are blended, so most canvas pixels take one frame pixel as it is, which
// costs a fraction of what a smoothing of the whole enlarged picture does, in a browser or a software
// renderer.
class SharpBilinear {
 public:
  // The RGBA frame as width x height RGBA pixels, from the frame enlarged by `factor`.
  const std::uint8_t* scale(const std::uint8_t* rgba, int width, int height, int factor);
  // The same into `out`, whose rows lie `pitch` bytes apart, such as a texture's.
  void scaleInto(const std::uint8_t* rgba, int width, int height, int factor, std::uint8_t* out, int pitch);

 private:
  // Where a canvas column or row samples the enlarged frame: between two frame pixels, the second
  // weighing `weight` 256ths.
  struct Tap {
    int first;
    int second;
    std::uint32_t weight;
  };

  // The taps of `count` canvas pixels across `frameCount` frame pixels.
  static std::vector<Tap> tapsOf(int count, int frameCount, int factor);
  // Frame row `row` resampled across the canvas, kept while the next canvas row needs it.
  const std::uint32_t* line(const std::uint8_t* rgba, int row);

  int width_ = 0;
  int height_ = 0;
  int factor_ = 0;
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  // Two frame rows resampled, and which rows they hold.
  std::vector<std::uint32_t> lines_;
  int lineRows_[2] = {-1, -1};
  // What scale returns; scaleInto leaves it empty.
  std::vector<std::uint32_t> pixels_;
};
