// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "screen/screen.h"
#include "screen/visible_range.h"
#include "screen/world_window.h"

namespace {

// A run of one row that the fill has claimed, first to last column, and the run next to it that it was
// found from: within that run's columns the parent row holds nothing left to claim.
struct Span {
  std::uint16_t row;
  std::uint16_t first;
  std::uint16_t last;
  std::uint16_t parentRow;
  std::uint16_t parentFirst;
  std::uint16_t parentLast;
};

}  // namespace

struct FillWork {
  // A run is claimed whole, up to the pixels that close it, so the claimed runs of a row are parted by
  // border pixels of the picture: at most half a row's width of them.
  std::array<Span, frameWidth / 2 * frameHeight> spans;
  // The first pixel of each claimed run, which names the run; all clear again once a fill is done. A run
  // is painted as it is claimed, so each pixel is written once and only this mark tells it from an open
  // one (painted in the border colour it reads as closed, which serves as well).
  std::bitset<frameWidth * frameHeight> claimedRuns;
};

void FillWorkDeleter::operator()(FillWork* work) const { delete work; }

// Left uninitialised but for the marks, which a bitset starts clear: a fill writes each span before it
// reads it.
std::unique_ptr<FillWork, FillWorkDeleter> newFillWork() {
  return std::unique_ptr<FillWork, FillWorkDeleter>(new FillWork);
}

namespace {

struct Fill {
  std::uint8_t* pixels;
  std::uint8_t border;
  std::uint8_t colour;
  std::uint64_t borderBytes;
  FillWork& work;
  std::size_t spanCount;
};

std::size_t pixelIndex(int row, int column) { return static_cast<std::size_t>(row) * frameWidth + column; }
std::uint8_t* rowStart(const Fill& fill, int row) { return fill.pixels + pixelIndex(row, 0); }

// Where the first nonzero byte of a nonzero word lies, counted in memory order.
int firstNonZeroByte(std::uint64_t word) {
  if constexpr (std::endian::native == std::endian::little) {
    return std::countr_zero(word) / 8;
  } else {
    return std::countl_zero(word) / 8;
  }
}

// The first column from `column` before `end` that is not of the border colour, or `end`; eight pixels
// at a time.
int firstOpen(const Fill& fill, const std::uint8_t* line, int column, int end) {
  for (; column + 8 <= end; column += 8) {
    std::uint64_t word;
    std::memcpy(&word, line + column, sizeof word);
    if (const std::uint64_t differing = word ^ fill.borderBytes) return column + firstNonZeroByte(differing);
  }
  while (column < end && line[column] == fill.border) ++column;
  return column;
}

int firstClosed(const Fill& fill, const std::uint8_t* line, int column) {
  const void* found = std::memchr(line + column, fill.border, static_cast<std::size_t>(frameWidth - column));
  return found ? static_cast<int>(static_cast<const std::uint8_t*>(found) - line) : frameWidth;
}

// Claims the run through the open pixel at `column` unless it is claimed already: paints it and queues it
// as a child of `parent`. Returns the closed column after the run. Only border pixels end a run, painted
// or not, so a run found again has the same first pixel.
int claimRunAt(Fill& fill, int row, int column, const Span& parent) {
  std::uint8_t* line = rowStart(fill, row);
  int first = column;
  while (first > 0 && line[first - 1] != fill.border) --first;
  const int end = firstClosed(fill, line, column);
  if (!fill.work.claimedRuns[pixelIndex(row, first)]) {
    fill.work.claimedRuns[pixelIndex(row, first)] = true;
    std::memset(line + first, fill.colour, static_cast<std::size_t>(end - first));
    fill.work.spans[fill.spanCount++] = {static_cast<std::uint16_t>(row),
                                         static_cast<std::uint16_t>(first),
                                         static_cast<std::uint16_t>(end - 1),
                                         parent.row,
                                         parent.first,
                                         parent.last};
  }
  return end;
}

// Claims every run of `row` that touches the columns first to last, as children of `parent`.
void claimRunsTouching(Fill& fill, int row, int first, int last, const Span& parent) {
  const std::uint8_t* line = rowStart(fill, row);
  for (int column = first; column <= last && (column = firstOpen(fill, line, column, last + 1)) <= last;) {
    column = claimRunAt(fill, row, column, parent) + 1;
  }
}

// Toward its parent's row a run only looks past the parent's ends. Those ranges are mostly empty, and
// are left out before the call: the calls are much of a run's cost.
void claimRow(Fill& fill, const Span& span, int row) {
  if (row != span.parentRow) {
    claimRunsTouching(fill, row, span.first, span.last, span);
    return;
  }
  if (span.first < span.parentFirst) {
    claimRunsTouching(fill, row, span.first, std::min<int>(span.last, span.parentFirst - 1), span);
  }
  if (span.last > span.parentLast) {
    claimRunsTouching(fill, row, std::max<int>(span.first, span.parentLast + 1), span.last, span);
  }
}

// The rows above and below a run, where they lie in the frame.
void claimNeighbourRows(Fill& fill, const Span& span) {
  const PixelRange rows = visibleRange(span.row - 1, span.row + 1, frameHeight);
  for (int row = rows.first; row <= rows.last; ++row) {
    if (row != span.row) claimRow(fill, span, row);
  }
}

}  // namespace

// A scanline fill over a queue of claimed runs; it paints every pixel 4-connected to the seed that is not of
// the border colour.
void fillArea(Screen& screen, double x, double y, int fill, int border) {
  const PixelPoint seed = worldToPixel(screen.window, x, y);
  const PixelRange seedColumn = visibleRange(seed.x, seed.x, frameWidth);
  const PixelRange seedRow = visibleRange(seed.y, seed.y, frameHeight);
  if (seedColumn.empty() || seedRow.empty()) return;
  const auto borderColour = static_cast<std::uint8_t>(lowColourBits(border));
  Fill area{screen.frame.pixels.data(),
            borderColour,
            static_cast<std::uint8_t>(lowColourBits(fill)),
            std::uint64_t{0x0101010101010101} * borderColour,
            *screen.fillWork,
            0};
  if (rowStart(area, seedRow.first)[seedColumn.first] == area.border) return;
  // The seed's run stands as its own parent, a row no neighbour has.
  const auto seedRowBits = static_cast<std::uint16_t>(seedRow.first);
  claimRunsTouching(area, seedRow.first, seedColumn.first, seedColumn.first,
                    Span{seedRowBits, 0, 0, seedRowBits, 0, 0});
  const auto& spans = area.work.spans;
  for (std::size_t next = 0; next < area.spanCount; ++next) claimNeighbourRows(area, spans[next]);
  for (std::size_t i = 0; i < area.spanCount; ++i) {
    area.work.claimedRuns[pixelIndex(spans[i].row, spans[i].first)] = false;
  }
}
