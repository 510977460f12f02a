// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/common/picture_fit.h"

#include <algorithm>

#include "screen/frame.h"

namespace {

// Below this share of the height a whole factor leaves too wide a black frame around the picture.
constexpr int wholeShareTenths = 9;

PictureFit centred(int width, int height, int pictureWidth, int pictureHeight, int factor, bool blended) {
  return {(width - pictureWidth) / 2, (height - pictureHeight) / 2, pictureWidth, pictureHeight, factor, blended};
}

int fittingFactor(int width, int height) { return std::min(width / frameWidth, height / frameHeight); }

}  // namespace

PictureFit wholeFactorFit(int width, int height) {
  const int factor = std::max(1, fittingFactor(width, height));
  return centred(width, height, frameWidth * factor, frameHeight * factor, factor, false);
}

PictureFit filledFit(int width, int height) {
  const bool heightBound = width * frameHeight >= height * frameWidth;
  const int areaWidth = heightBound ? height * frameWidth / frameHeight : width;
  const int areaHeight = heightBound ? height : width * frameHeight / frameWidth;
  const int whole = fittingFactor(width, height);
  if (whole >= 1 && whole * frameHeight * 10 >= areaHeight * wholeShareTenths) return wholeFactorFit(width, height);
  // Up to the next whole factor, or none on a space smaller than the frame, then down to the area.
  return centred(width, height, areaWidth, areaHeight, whole + 1, true);
}
