// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "screen/frame.h"
#include "screen/palette.h"

// How a frame becomes a picture: each pixel a scale x scale block, in the colours of a palette.
struct PictureStyle {
  int scale = 1;
  PaletteName palette = PaletteName::screen;
};

// The frame as an indexed PNG whose 16 palette entries are the style's colours and whose pixel values
// are the frame's colour indices. Nothing if libpng fails, which only running out of memory makes it do.
std::optional<std::string> encodeFramePng(const Frame& frame, PictureStyle style);
