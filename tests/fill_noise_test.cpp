// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "screen/screen.h"
#include "test_helpers.h"

namespace {

// The plainest 4-connected flood fill, one pixel at a time, as the reference.
Pixels referenceFill(Pixels pixels, int seedX, int seedY, std::uint8_t fill, std::uint8_t border) {
  std::vector<bool> reached(pixels.size());
  std::vector<int> pending{seedY * frameWidth + seedX};
  if (pixels[static_cast<std::size_t>(pending[0])] == border) return pixels;
  reached[static_cast<std::size_t>(pending[0])] = true;
  while (!pending.empty()) {
    const int index = pending.back();
    pending.pop_back();
    const int x = index % frameWidth;
    const int y = index / frameWidth;
    for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
      if (nx < 0 || nx >= frameWidth || ny < 0 || ny >= frameHeight) continue;
      const auto next = static_cast<std::size_t>(ny * frameWidth + nx);
      if (reached[next] || pixels[next] == border) continue;
      reached[next] = true;
      pending.push_back(static_cast<int>(next));
    }
  }
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (reached[i]) pixels[i] = fill;
  }
  return pixels;
}

// Odd colours, so never the border colour 4, with border pixels at the given density.
void paintNoise(Screen& screen, std::mt19937& random, double density, std::uint8_t border) {
  std::bernoulli_distribution isBorder(density);
  std::uniform_int_distribution<int> colour(0, 15);
  for (int y = 0; y < frameHeight; ++y) {
    for (int x = 0; x < frameWidth; ++x) setPixel(screen, x, y, isBorder(random) ? border : colour(random) | 1);
  }
}

// Random colours with border pixels at densities around the one where the border starts to enclose
// regions: many short runs a row, and passages that turn back on themselves.
TEST(FillNoiseTest, FillsWhatAPixelByPixelFloodFillReaches) {
  std::mt19937 random(7);
  for (const double density : {0.2, 0.35, 0.4, 0.45, 0.5, 0.6}) {
    const std::uint8_t border = 4;
    Screen screen;
    paintNoise(screen, random, density, border);
    const int seedX = 320;
    const int seedY = 240;
    setPixel(screen, seedX, seedY, 9);
    const Pixels expected = referenceFill(screen.frame.pixels, seedX, seedY, 9, border);
    fillArea(screen, seedX, seedY, 9, border);
    EXPECT_TRUE(screen.frame.pixels == expected) << "border density " << density;
  }
}

// The scans at their limits: seeds in the corners and on the side columns, sparse borders whose region
// takes in every row and both side columns, and a fill in the border colour, which closes each run as it
// is painted. The fills follow each other, so a mark one of them left behind would show in the next.
TEST(FillNoiseTest, FillsUpToTheFrameEdgesAndInTheBorderColour) {
  struct Case {
    const char* name;
    double density;
    int seedX;
    int seedY;
    std::uint8_t fill;
  };
  const Case cases[] = {
      {"seed in the top left corner", 0.3, 0, 0, 9},
      {"seed in the bottom right corner", 0.3, 639, 479, 9},
      {"seed on the left column", 0.4, 0, 240, 9},
      {"seed on the right column", 0.4, 639, 100, 9},
      {"sparse border", 0.1, 320, 240, 9},
      {"fill in the border colour", 0.35, 320, 240, 4},
      {"fill in the border colour, sparse border", 0.1, 639, 0, 4},
  };
  std::mt19937 random(11);
  const std::uint8_t border = 4;
  Screen screen;
  for (const Case& c : cases) {
    paintNoise(screen, random, c.density, border);
    setPixel(screen, c.seedX, c.seedY, 9);
    const Pixels expected = referenceFill(screen.frame.pixels, c.seedX, c.seedY, c.fill, border);
    fillArea(screen, c.seedX, c.seedY, c.fill, border);
    EXPECT_TRUE(screen.frame.pixels == expected) << c.name;
  }
}

}  // namespace
