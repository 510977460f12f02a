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
#include "screen/surface_state.h"
#include "screen/visible_range.h"
#include "screen/world_window.h"

namespace {

// The frame index of a point, or nothing when it lies outside the frame.
std::optional<std::size_t> frameIndex(PixelPoint point) {
  const PixelRange column = visibleRange(point.x, point.x, frameWidth);
  const PixelRange row = visibleRange(point.y, point.y, frameHeight);
  if (column.empty() || row.empty()) return std::nullopt;
  return static_cast<std::size_t>(row.first) * frameWidth + static_cast<std::size_t>(column.first);
}

void moveCursor(PixelPoint point) {
  surface().cursorX = point.x;
  surface().cursorY = point.y;
}

void lineAndMove(PixelPoint from, PixelPoint to, double colour) {
  rasterLine(from, to, lowColourBits(colour));
  moveCursor(to);
}

}  // namespace

void setPixel(double x, double y, double colour) {
  const PixelPoint point = worldToPixel(x, y);
  moveCursor(point);
  if (const auto index = frameIndex(point)) surface().frame.pixels[*index] = static_cast<std::uint8_t>(lowColourBits(colour));
}

double pixelColour(double x, double y) {
  const PixelPoint point = worldToPixel(x, y);
  moveCursor(point);
  const auto index = frameIndex(point);
  return index ? surface().frame.pixels[*index] : -1;
}

double graphicsCursorX() { return surface().cursorX; }

void drawLine(double x1, double y1, double x2, double y2, double colour) {
  lineAndMove(worldToPixel(x1, y1), worldToPixel(x2, y2), colour);
}

void drawLineFromCursor(double x2, double y2, double colour) {
  lineAndMove({surface().cursorX, surface().cursorY}, worldToPixel(x2, y2), colour);
}

void drawBox(double x1, double y1, double x2, double y2, double colour) {
  const PixelPoint first = worldToPixel(x1, y1);
  const PixelPoint second = worldToPixel(x2, y2);
  moveCursor(second);
  if (!isFinite(first) || !isFinite(second)) return;
  const int boxColour = lowColourBits(colour);
  rasterLine(first, {second.x, first.y}, boxColour);
  rasterLine({second.x, first.y}, second, boxColour);
  rasterLine(second, {first.x, second.y}, boxColour);
  rasterLine({first.x, second.y}, first, boxColour);
}

void drawCircle(double x, double y, double radius, double colour) {
  const PixelPoint centre = worldToPixel(x, y);
  moveCursor(centre);
  rasterCircle(centre, roundHalfAway(std::fabs(radius * worldToPixelScaleX())), lowColourBits(colour));
}
