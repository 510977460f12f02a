// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "screen/circle_raster.h"
#include "screen/line_raster.h"
#include "screen/rounding.h"
#include "screen/screen.h"
#include "screen/visible_range.h"
#include "screen/world_window.h"

namespace {

// The frame index of a point, or nothing when it lies outside the frame.
std::optional<std::size_t> frameIndex(PixelPoint point) {
  const PixelRange column = visibleRange(point.x, point.x, frameWidth);
  const PixelRange row = visibleRange(point.y, point.y, frameHeight);
  if (column.empty() || row.empty()) return std::nullopt;
  // Pixels lie row by row, so column 3 of row 2 is 2 * 640 + 3 = 1283.
  return static_cast<std::size_t>(row.first) * frameWidth + static_cast<std::size_t>(column.first);
}

void lineAndMove(Screen& screen, PixelPoint from, PixelPoint to, int colour) {
  rasterLine(screen.frame, from, to, lowColourBits(colour));
  // The cursor takes the unclipped end even when nothing was drawn, so a following line from the
  // cursor starts at the true point, not at the frame's edge.
  screen.graphicsCursor = to;
}

}  // namespace

void setPixel(Screen& screen, double x, double y, int colour) {
  const PixelPoint point = worldToPixel(screen.window, x, y);
  // Moved before the frame test, so a point outside the frame still moves the cursor.
  screen.graphicsCursor = point;
  if (const auto index = frameIndex(point)) {
    screen.frame.pixels[*index] = static_cast<std::uint8_t>(lowColourBits(colour));
  }
}

// Reading a pixel also moves the graphics cursor, which is why the screen is not const here.
int pixelColour(Screen& screen, double x, double y) {
  const PixelPoint point = worldToPixel(screen.window, x, y);
  screen.graphicsCursor = point;
  const auto index = frameIndex(point);
  return index ? screen.frame.pixels[*index] : -1;
}

double graphicsCursorX(const Screen& screen) { return screen.graphicsCursor.x; }

void drawLine(Screen& screen, double x1, double y1, double x2, double y2, int colour) {
  lineAndMove(screen, worldToPixel(screen.window, x1, y1), worldToPixel(screen.window, x2, y2), colour);
}

void drawLineFromCursor(Screen& screen, double x2, double y2, int colour) {
  // The cursor is already in pixels and skips the window mapping, so a window set since the last
  // stroke changes only where the line ends.
  lineAndMove(screen, screen.graphicsCursor, worldToPixel(screen.window, x2, y2), colour);
}

void drawBox(Screen& screen, double x1, double y1, double x2, double y2, int colour) {
  const PixelPoint first = worldToPixel(screen.window, x1, y1);
  const PixelPoint second = worldToPixel(screen.window, x2, y2);
  screen.graphicsCursor = second;
  // Checked for the whole box, since rasterLine judges each side alone: with only second.x
  // infinite, the side at first.x would still have finite ends and be drawn.
  if (!isFinite(first) || !isFinite(second)) return;
  const int boxColour = lowColourBits(colour);
  rasterLine(screen.frame, first, {second.x, first.y}, boxColour);
  rasterLine(screen.frame, {second.x, first.y}, second, boxColour);
  rasterLine(screen.frame, second, {first.x, second.y}, boxColour);
  rasterLine(screen.frame, {first.x, second.y}, first, boxColour);
}

void drawCircle(Screen& screen, double x, double y, double radius, int colour) {
  const PixelPoint centre = worldToPixel(screen.window, x, y);
  screen.graphicsCursor = centre;
  // The horizontal scale alone sets the pixel radius, and fabs drops the sign: radius -10.3 at
  // scale 2 gives 20.6, rounded to 21.
  rasterCircle(screen.frame, centre, roundHalfAway(std::fabs(radius * worldToPixelScaleX(screen.window))),
               lowColourBits(colour));
}
