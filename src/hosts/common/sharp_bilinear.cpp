// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/common/sharp_bilinear.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "screen/frame.h"

namespace {

// Mixes pixels two channels at a time, the second weighing `weight` 256ths: each channel's product
// stays within its 16 bits, so a 64-bit word mixes two RGBA pixels at once.
std::uint64_t mixPair(std::uint64_t first, std::uint64_t second, std::uint64_t weight) {
  constexpr std::uint64_t lanes = 0x00ff00ff00ff00ffu;
  constexpr std::uint64_t half = 0x0080008000800080u;
  const std::uint64_t keep = 256 - weight;
  const std::uint64_t low = ((first & lanes) * keep + (second & lanes) * weight + half) >> 8;
  const std::uint64_t high = (((first >> 8) & lanes) * keep + ((second >> 8) & lanes) * weight + half) >> 8;
  return (low & lanes) | ((high & lanes) << 8);
}

// Most neighbours are alike, and those cost no more than a copy.
std::uint32_t mix(std::uint32_t first, std::uint32_t second, std::uint32_t weight) {
  return first == second ? first : static_cast<std::uint32_t>(mixPair(first, second, weight));
}

std::uint32_t pixelAt(const std::uint8_t* row, int column) {
  std::uint32_t pixel;
  std::memcpy(&pixel, row + 4 * column, sizeof pixel);
  return pixel;
}

// Two rows of `width` pixels mixed, two pixels at a time, since most of them are alike above and below.
void blendRows(const std::uint32_t* above, const std::uint32_t* below, std::uint32_t weight, std::uint32_t* out,
               int width) {
  int x = 0;
  for (; x + 1 < width; x += 2) {
    std::uint64_t first;
    std::uint64_t second;
    std::memcpy(&first, above + x, sizeof first);
    std::memcpy(&second, below + x, sizeof second);
    const std::uint64_t mixed = first == second ? first : mixPair(first, second, weight);
    std::memcpy(out + x, &mixed, sizeof mixed);
  }
  for (; x < width; ++x) out[x] = mix(above[x], below[x], weight);
}

}  // namespace

// Each canvas pixel samples the enlarged picture at its centre, whose edge pixels repeat beyond it.
std::vector<SharpBilinear::Tap> SharpBilinear::tapsOf(int count, int frameCount, int factor) {
  std::vector<Tap> taps(static_cast<std::size_t>(count));
  const double step = static_cast<double>(frameCount) * factor / count;
  for (int i = 0; i < count; ++i) {
    const double sample = (i + 0.5) * step - 0.5;
    const double left = std::floor(sample);
    const int first = std::clamp(static_cast<int>(std::floor(left / factor)), 0, frameCount - 1);
    const int second = std::clamp(static_cast<int>(std::floor((left + 1) / factor)), 0, frameCount - 1);
    const auto weight = static_cast<std::uint32_t>(std::lround((sample - left) * 256));
    taps[static_cast<std::size_t>(i)] = {first, second, first == second ? 0 : weight};
  }
  return taps;
}

const std::uint32_t* SharpBilinear::line(const std::uint8_t* rgba, int row) {
  for (int slot = 0; slot < 2; ++slot) {
    if (lineRows_[slot] == row) return lines_.data() + slot * width_;
  }
  // Rows come in order, so the lower of the two kept is no longer needed.
  const int slot = lineRows_[0] < lineRows_[1] ? 0 : 1;
  lineRows_[slot] = row;
  std::uint32_t* line = lines_.data() + slot * width_;
  const std::uint8_t* frameRow = rgba + std::size_t{4} * frameWidth * row;
  for (int x = 0; x < width_; ++x) {
    const Tap& tap = columns_[static_cast<std::size_t>(x)];
    const std::uint32_t first = pixelAt(frameRow, tap.first);
    line[x] = tap.weight == 0 ? first : mix(first, pixelAt(frameRow, tap.second), tap.weight);
  }
  return line;
}

const std::uint8_t* SharpBilinear::scale(const std::uint8_t* rgba, int width, int height, int factor) {
  pixels_.resize(static_cast<std::size_t>(width) * height);
  auto* out = reinterpret_cast<std::uint8_t*>(pixels_.data());
  scaleInto(rgba, width, height, factor, out, width * 4);
  return out;
}

void SharpBilinear::scaleInto(const std::uint8_t* rgba, int width, int height, int factor, std::uint8_t* out,
                              int pitch) {
  if (width != width_ || height != height_ || factor != factor_) {
    width_ = width;
    height_ = height;
    factor_ = factor;
    columns_ = tapsOf(width, frameWidth, factor);
    rows_ = tapsOf(height, frameHeight, factor);
    lines_.resize(std::size_t{2} * width);
  }
  lineRows_[0] = lineRows_[1] = -1;
  for (int y = 0; y < height; ++y) {
    const Tap& tap = rows_[static_cast<std::size_t>(y)];
    const std::uint32_t* first = line(rgba, tap.first);
    auto* row = reinterpret_cast<std::uint32_t*>(out + static_cast<std::ptrdiff_t>(y) * pitch);
    if (tap.weight == 0) {
      std::memcpy(row, first, sizeof *row * static_cast<std::size_t>(width));
    } else {
      blendRows(first, line(rgba, tap.second), tap.weight, row, width);
    }
  }
}
