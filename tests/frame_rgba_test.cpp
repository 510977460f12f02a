// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "screen/frame_rgba.h"

namespace {

struct RgbaCase {
  const char* what;
  std::uint8_t index;
  std::array<std::uint8_t, 4> rgba;
};

// Colour 0 shows the frame's background entry (8: dark blue); only the low four bits of an index count.
TEST(FrameToRgba, PixelsInTheColoursTheyShow) {
  const RgbaCase cases[] = {
      {"colour 0 as the background entry", 0, {0, 0, 85, 255}},
      {"light red", 12, {255, 85, 85, 255}},
      {"white", 15, {255, 255, 255, 255}},
      {"high bits ignored", 0x1F, {255, 255, 255, 255}},
  };
  Frame frame;
  frame.background = 8;
  for (std::size_t i = 0; i < std::size(cases); ++i) frame.pixels[i * 1000] = cases[i].index;
  std::vector<std::uint8_t> rgba(rgbaFrameBytes);
  frameToRgba(frame, rgba.data());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::uint8_t* pixel = rgba.data() + i * 1000 * 4;
    EXPECT_EQ((std::array{pixel[0], pixel[1], pixel[2], pixel[3]}), cases[i].rgba) << cases[i].what;
  }
}

}  // namespace
