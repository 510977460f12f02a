// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "hosts/headless/headless_session.h"
#include "screen/frame.h"

// Pixel facts about a drawing, given in the world coordinates of its window. In a namespace of its own,
// since the core has a WorldWindow too.
namespace pictureFacts {

struct WorldWindow {
  double xMin, xMax, yMin, yMax;
};

// The window whose world origin sits on pixel (originColumn, originRow), `scale` world units per pixel.
inline WorldWindow windowAround(double scale, double originColumn, double originRow) {
  return {-originColumn * scale, (lastColumn - originColumn) * scale, -(lastRow - originRow) * scale,
          originRow * scale};
}

// A pixel the picture must show in `colour` (or, when `lacks`, must not), at a world point plus a pixel
// offset. `reach` widens the place by that many pixels each way, for lines that are not upright.
struct PixelFact {
  const char* what;
  double x, y;
  int colour;
  int dx = 0;
  int dy = 0;
  bool lacks = false;
  int reach = 0;
};

// A world coordinate that falls on a half pixel rounds either way, so both pixels qualify.
inline std::vector<int> pixelsAt(double exact) {
  const double below = std::floor(exact);
  if (std::fabs(exact - below - 0.5) < 1e-6) return {static_cast<int>(below), static_cast<int>(below) + 1};
  return {static_cast<int>(std::round(exact))};
}

inline std::set<int> coloursAt(const Frame& frame, const WorldWindow& window, const PixelFact& fact) {
  const double column = (fact.x - window.xMin) * lastColumn / (window.xMax - window.xMin);
  const double row = lastRow - (fact.y - window.yMin) * lastRow / (window.yMax - window.yMin);
  std::set<int> colours;
  for (int x : pixelsAt(column)) {
    for (int y : pixelsAt(row)) {
      for (int ry = -fact.reach; ry <= fact.reach; ++ry) {
        for (int rx = -fact.reach; rx <= fact.reach; ++rx) {
          const int px = x + fact.dx + rx;
          const int py = y + fact.dy + ry;
          if (px < 0 || px >= frameWidth || py < 0 || py >= frameHeight) continue;
          colours.insert(frame.pixels[static_cast<std::size_t>(py * frameWidth + px)]);
        }
      }
    }
  }
  return colours;
}

inline void expectFacts(const Frame& frame, const WorldWindow& window, const std::vector<PixelFact>& facts) {
  for (const PixelFact& fact : facts) {
    const std::set<int> colours = coloursAt(frame, window, fact);
    std::string seen;
    for (int colour : colours) seen += std::to_string(colour) + " ";
    EXPECT_NE(colours.count(fact.colour) > 0, fact.lacks)
        << fact.what << " at (" << fact.x << ", " << fact.y << "): wanted " << (fact.lacks ? "no " : "") << "colour "
        << fact.colour << ", found " << seen;
  }
}

// The colours other than 0 painted in one text cell; row and column count from 1.
inline std::set<int> cellColours(const Frame& frame, int row, int column) {
  std::set<int> colours;
  for (int y = (row - 1) * cellHeight; y < row * cellHeight; ++y) {
    for (int x = (column - 1) * cellWidth; x < column * cellWidth; ++x) {
      const int colour = frame.pixels[static_cast<std::size_t>(y * frameWidth + x)];
      if (colour != 0) colours.insert(colour);
    }
  }
  return colours;
}

// A drawing reached by a key script, with the window it was drawn in and what it must show.
struct PictureCase {
  const char* keys;
  WorldWindow window;
  std::vector<PixelFact> facts;
};

inline void expectPictures(const std::vector<PictureCase>& cases) {
  for (const PictureCase& test : cases) {
    SCOPED_TRACE(std::string("keys \"") + test.keys + "\"");
    const HeadlessResult result = runKeyScript(test.keys);
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    expectFacts(result.frame, test.window, test.facts);
  }
}

}  // namespace pictureFacts
