#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "screen/damage_log.h"
#include "screen/raster.h"
#include "screen/screen.h"
#include "screen/surface_state.h"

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

// A run is claimed whole, up to the pixels that close it, so the claimed runs of a row are parted by
// border pixels of the picture: at most half a row's width of them. Static, so a fill never allocates.
std::array<Span, frameWidth / 2 * frameHeight> spans;

// While a fill runs, its claimed runs are painted in the border colour: one comparison then tells an open
// pixel from a closed one, and the pixels of other colours, the fill colour among them, stay open.
struct Fill {
  std::uint8_t* pixels;
  std::uint8_t border;
  std::size_t spanCount;
};

std::uint8_t* rowStart(const Fill& fill, int row) { return fill.pixels + static_cast<std::ptrdiff_t>(row) * frameWidth; }

// Where the first nonzero byte of a nonzero word lies, counted in memory order.
int firstNonZeroByte(std::uint64_t word) {
  if constexpr (std::endian::native == std::endian::little) {
    return std::countr_zero(word) / 8;
  } else {
    return std::countl_zero(word) / 8;
  }
}

// The first column from `column` before `end` that is open, or `end`; eight pixels at a time.
int firstOpen(const std::uint8_t* line, int column, int end, std::uint8_t border) {
  const std::uint64_t borderBytes = 0x0101010101010101 * border;
  for (; column + 8 <= end; column += 8) {
    std::uint64_t word;
    std::memcpy(&word, line + column, sizeof word);
    if (const std::uint64_t differing = word ^ borderBytes) return column + firstNonZeroByte(differing);
  }
  while (column < end && line[column] == border) ++column;
  return column;
}

int firstClosed(const std::uint8_t* line, int column, std::uint8_t border) {
  const void* found = std::memchr(line + column, border, static_cast<std::size_t>(frameWidth - column));
  return found ? static_cast<int>(static_cast<const std::uint8_t*>(found) - line) : frameWidth;
}

// Claims the whole open run through the open pixel at `column` and queues it; returns its last column.
int claimRun(Fill& fill, int row, int column, const Span& parent) {
  std::uint8_t* line = rowStart(fill, row);
  int first = column;
  while (first > 0 && line[first - 1] != fill.border) --first;
  const int end = firstClosed(line, column, fill.border);
  std::memset(line + first, fill.border, static_cast<std::size_t>(end - first));
  spans[fill.spanCount++] = {static_cast<std::uint16_t>(row), static_cast<std::uint16_t>(first),
                             static_cast<std::uint16_t>(end - 1), parent.row, parent.first, parent.last};
  return end - 1;
}

// Claims every open run of `row` that touches the columns first to last, as children of `span`.
void claimRunsTouching(Fill& fill, int row, int first, int last, const Span& span) {
  if (row < 0 || row >= frameHeight) return;
  const std::uint8_t* line = rowStart(fill, row);
  for (int column = first; (column = firstOpen(line, column, last + 1, fill.border)) <= last;) {
    column = claimRun(fill, row, column, span) + 1;
  }
}

// Toward its parent's row a run only looks past the parent's ends.
void claimNeighbours(Fill& fill, const Span& span) {
  for (const int row : {span.row - 1, span.row + 1}) {
    if (row == span.parentRow) {
      claimRunsTouching(fill, row, span.first, std::min<int>(span.last, span.parentFirst - 1), span);
      claimRunsTouching(fill, row, std::max<int>(span.first, span.parentLast + 1), span.last, span);
    } else {
      claimRunsTouching(fill, row, span.first, span.last, span);
    }
  }
}

}  // namespace

// A scanline fill over a queue of claimed runs; it takes in every pixel 4-connected to the seed that is not
// of the border colour, and paints them in the fill colour once the queue is done.
void fillArea(double x, double y, double fill, double border) {
  const PixelPoint seed = worldToPixel(x, y);
  if (!(seed.x >= 0 && seed.x < frameWidth && seed.y >= 0 && seed.y < frameHeight)) return;
  const int seedRow = static_cast<int>(seed.y);
  const int seedColumn = static_cast<int>(seed.x);
  Fill area{surface().frame.pixels.data(), static_cast<std::uint8_t>(lowColourBits(border)), 0};
  if (rowStart(area, seedRow)[seedColumn] == area.border) return;
  // The seed's run stands as its own parent, a row no neighbour has.
  const auto seedRowBits = static_cast<std::uint16_t>(seedRow);
  claimRun(area, seedRow, seedColumn, Span{seedRowBits, 0, 0, seedRowBits, 0, 0});
  for (std::size_t next = 0; next < area.spanCount; ++next) claimNeighbours(area, spans[next]);
  const auto fillColour = static_cast<std::uint8_t>(lowColourBits(fill));
  for (std::size_t i = 0; i < area.spanCount; ++i) {
    std::memset(rowStart(area, spans[i].row) + spans[i].first, fillColour, spans[i].last - spans[i].first + 1u);
  }
  noteDamage(surface().damage, {0, 0, frameWidth - 1, frameHeight - 1}, fillColour);
}
