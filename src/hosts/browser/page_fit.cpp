// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <emscripten/emscripten.h>

#include "hosts/common/picture_fit.h"

// The page's layout asks where the picture goes in a space of width x height device pixels, by the
// rule the window's fullscreen follows. `fit` receives x, y, width, height, factor and blended.
extern "C" EMSCRIPTEN_KEEPALIVE void quolvane_fitPicture(int width, int height, int* fit) {
  const PictureFit picture = filledFit(width, height);
  const int values[] = {picture.x, picture.y, picture.width, picture.height, picture.factor, picture.blended};
  for (const int value : values) *fit++ = value;
}
