// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the 640 x 480 frame shows in an area of width x height pixels, centred on black.
struct PictureFit {
  int x;
  int y;
  int width;
  int height;
  // The frame is drawn at this whole factor, pixel for pixel; when blended, that picture is then
  // scaled down smoothly to width x height, so that only the edges of its pixels are mixed.
  int factor;
  bool blended;

  friend bool operator==(const PictureFit&, const PictureFit&) = default;
};

// The largest whole factor that fits, but at least 1: pixels stay sharp, whatever is left is black.
PictureFit wholeFactorFit(int width, int height);

// The largest 4:3 area the space holds, unless a whole factor covers at least 90 % of its height.
PictureFit filledFit(int width, int height);
