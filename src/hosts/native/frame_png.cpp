// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/native/frame_png.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "screen/palette.h"

namespace {

using ColourMap = std::array<std::uint8_t, 3 * 16>;

ColourMap colourMapOf(const Frame& frame, PaletteName palette) {
  const auto colours = paletteOf(palette, frame);
  ColourMap colourMap{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    colourMap[3 * i] = colours[i].r;
    colourMap[3 * i + 1] = colours[i].g;
    colourMap[3 * i + 2] = colours[i].b;
  }
  return colourMap;
}

// Pixels are colour indices already; with 16 entries libpng packs them four bits each. The fast
// setting compresses less hard: the files are a little larger and written several times faster.
png_image imageOf(int scale) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(frameWidth * scale);
  image.height = static_cast<png_uint_32>(frameHeight * scale);
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.flags = PNG_IMAGE_FLAG_FAST;
  image.colormap_entries = 16;
  return image;
}

std::vector<std::uint8_t> scaledPixels(const Frame& frame, int scale) {
  const auto width = static_cast<std::size_t>(frameWidth * scale);
  std::vector<std::uint8_t> pixels(width * static_cast<std::size_t>(frameHeight * scale));
  auto out = pixels.begin();
  for (int y = 0; y < frameHeight; ++y) {
    const auto row = out;
    for (int x = 0; x < frameWidth; ++x) out = std::fill_n(out, scale, frame.pixels[std::size_t(y * frameWidth + x)]);
    for (int copy = 1; copy < scale; ++copy) out = std::copy_n(row, width, out);
  }
  return pixels;
}

}  // namespace

std::optional<std::string> encodeFramePng(const Frame& frame, PictureStyle style) {
  const int scale = style.scale;
  const ColourMap colourMap = colourMapOf(frame, style.palette);
  png_image image = imageOf(scale);
  const std::vector<std::uint8_t> scaled = scale == 1 ? std::vector<std::uint8_t>{} : scaledPixels(frame, scale);
  const std::uint8_t* pixels = scale == 1 ? frame.pixels.data() : scaled.data();
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  const auto buffer = std::make_unique_for_overwrite<char[]>(size);
  if (!png_image_write_to_memory(&image, buffer.get(), &size, 0, pixels, 0, colourMap.data())) return std::nullopt;
  return std::string(buffer.get(), size);
}
