// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "screen/frame.h"
#include "screen/palette.h"

inline constexpr std::size_t rgbaFrameBytes = std::size_t{frameWidth} * frameHeight * 4;

// The frame in the colours it shows now, row by row, four bytes a pixel (red, green, blue, 255),
// for hosts that hand true-colour pixels on. `rgba` holds rgbaFrameBytes.
void frameToRgba(const Frame& frame, std::uint8_t* rgba);
// The same in the colours of `palette`, such as the paper's.
void frameToRgba(const Frame& frame, const std::array<Rgb, 16>& palette, std::uint8_t* rgba);
