// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "screen/palette.h"

namespace {

struct Register {
  const char* name;
  int entry;
  std::array<std::uint8_t, 3> rgb;
};

// The EGA's 16 palette registers as it starts, each with the entry of 64 it holds and that entry's colour.
// clang-format off
constexpr Register defaultRegisters[] = {
    {"black",         0, {0, 0, 0}},       {"blue",           1, {0, 0, 170}},
    {"green",         2, {0, 170, 0}},     {"cyan",           3, {0, 170, 170}},
    {"red",           4, {170, 0, 0}},     {"magenta",        5, {170, 0, 170}},
    {"brown",        20, {170, 85, 0}},    {"light grey",     7, {170, 170, 170}},
    {"dark grey",    56, {85, 85, 85}},    {"light blue",    57, {85, 85, 255}},
    {"light green",  58, {85, 255, 85}},   {"light cyan",    59, {85, 255, 255}},
    {"light red",    60, {255, 85, 85}},   {"light magenta", 61, {255, 85, 255}},
    {"yellow",       62, {255, 255, 85}},  {"white",         63, {255, 255, 255}},
};
// clang-format on

std::array<std::uint8_t, 3> channels(Rgb colour) { return {colour.r, colour.g, colour.b}; }

// The window, the page and the pictures all paint from this one table, so only the registers can tell
// it is right.
TEST(ScreenPalette, ColoursAreTheEgaDefaultRegisters) {
  const auto palette = framePalette(*std::make_unique<Frame>());
  for (std::size_t colour = 0; colour < palette.size(); ++colour) {
    const Register& expected = defaultRegisters[colour];
    EXPECT_EQ(channels(palette[colour]), expected.rgb) << "colour " << colour << ", " << expected.name;
    EXPECT_EQ(channels(egaColour(expected.entry)), expected.rgb) << "entry " << expected.entry << ", " << expected.name;
  }
}

}  // namespace
