// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/native/frame_png.h"

#include <png.h>
#include <zlib.h>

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
  // Zeroed first, because libpng requires the opaque pointer to be null before a write.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(frameWidth * scale);
  image.height = static_cast<png_uint_32>(frameHeight * scale);
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.flags = PNG_IMAGE_FLAG_FAST;
  image.colormap_entries = 16;
  return image;
}

// Builds each row once and then repeats it. At scale 3 a pixel becomes 3 equal bytes, and the
// finished row is copied twice more below itself.
std::vector<std::uint8_t> scaledPixels(const Frame& frame, int scale) {
  const auto width = static_cast<std::size_t>(frameWidth * scale);
  std::vector<std::uint8_t> pixels(width * static_cast<std::size_t>(frameHeight * scale));
  auto out = pixels.begin();
  for (int y = 0; y < frameHeight; ++y) {
    // The vector has its full size from the start, so this iterator stays valid while out moves
    // on.
    const auto row = out;
    for (int x = 0; x < frameWidth; ++x) out = std::fill_n(out, scale, frame.pixels[std::size_t(y * frameWidth + x)]);
    for (int copy = 1; copy < scale; ++copy) out = std::copy_n(row, width, out);
  }
  return pixels;
}

// Each scale prints the same size: 20 dpi at scale 1, 160 dpi at scale 8, so 640 x 480 pixels are
// 32 x 24 inches (81 x 61 cm) on paper whatever the scale. The simplified API writes no pHYs, so the
// chunk goes in after IHDR, which is always the first 33 bytes.
std::string withResolution(std::string png, int scale) {
  const auto perMetre = static_cast<std::uint32_t>(scale * 20 / 0.0254 + 0.5);
  std::string chunk = {0, 0, 0, 9, 'p', 'H', 'Y', 's'};
  for (int axis = 0; axis < 2; ++axis) {
    for (int shift = 24; shift >= 0; shift -= 8) chunk += static_cast<char>((perMetre >> shift) & 0xff);
  }
  chunk += '\1';  // the unit is the metre
  const auto* typeAndData = reinterpret_cast<const Bytef*>(chunk.data() + 4);
  const auto crc = static_cast<std::uint32_t>(crc32(0, typeAndData, static_cast<uInt>(chunk.size() - 4)));
  for (int shift = 24; shift >= 0; shift -= 8) chunk += static_cast<char>((crc >> shift) & 0xff);
  constexpr std::size_t headerEnd = 8 + 25;
  png.insert(headerEnd, chunk);
  return png;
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
  return withResolution(std::string(buffer.get(), size), scale);
}
