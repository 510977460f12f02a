// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// make_icon TITLE.png SIZE OUT.png: the first letter of the title screen's word, on its background,
// as a square RGBA icon of SIZE x SIZE pixels.

#include <png.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int exitFailed = 1;
constexpr int exitUsage = 2;
// Samples per icon pixel along each axis; their mean smooths the strokes when scaling down.
constexpr int samples = 4;

using Pixel = std::array<std::uint8_t, 4>;  // red, green, blue, alpha

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  // No bounds check: x and y must lie inside the image, so sampleAt tests the letter's box before
  // it calls this.
  Pixel at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

// Columns left to right and rows top to bottom, the ends excluded.
struct Box {
  int left;
  int top;
  int right;
  int bottom;

  bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Reads in two steps: the first gives the size the buffer needs, the second decodes into it.
// Setting the format in between makes libpng convert whatever the file holds to four bytes a
// pixel, the layout of Pixel. Nothing is returned if either step fails.
std::optional<Image> readPng(const char* path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path)) return std::nullopt;
  png.format = PNG_FORMAT_RGBA;
  Image image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
  image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  // A row stride of 0 means rows packed without gaps, as Image::at expects.
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
  return image;
}

bool writePng(const Image& image, const char* path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&png, path, 0, image.pixels.data(), 0, nullptr) != 0;
}

bool rowBlank(const Image& image, int y, Pixel background) {
  for (int x = 0; x < image.width; ++x) {
    if (image.at(x, y) != background) return false;
  }
  return true;
}

bool columnBlank(const Image& image, int x, int top, int bottom, Pixel background) {
  for (int y = top; y < bottom; ++y) {
    if (image.at(x, y) != background) return false;
  }
  return true;
}

// The title word is the topmost thing on the screen; its first letter ends at the first blank column.
std::optional<Box> firstLetter(const Image& image) {
  // The top left pixel is taken as the background, and the blank tests compare with it exactly,
  // alpha included.
  const Pixel background = image.at(0, 0);
  int top = 0;
  while (top < image.height && rowBlank(image, top, background)) ++top;
  int bottom = top;
  while (bottom < image.height && !rowBlank(image, bottom, background)) ++bottom;
  if (top == bottom) return std::nullopt;
  // Some pixel in these rows differs from the background, so the scan for the left edge stops
  // inside the image without a width check.
  int left = 0;
  while (columnBlank(image, left, top, bottom, background)) ++left;
  int right = left;
  while (right < image.width && !columnBlank(image, right, top, bottom, background)) ++right;
  return Box{left, top, right, bottom};
}

// Around the letter the background goes on, hiding its neighbours.
Pixel sampleAt(const Image& image, const Box& letter, int x, int y) {
  // The sampled square is larger than the letter and can reach past the image's edges, even to
  // negative coordinates; those samples end here, before any pixel is read.
  if (!letter.holds(x, y)) return image.at(0, 0);
  return image.at(x, y);
}

// Averages samples x samples points of the square for one icon pixel, channel by channel. The sums
// need more than a byte: 16 samples of 255 make 4,080, which divides back to 255.
Pixel meanColour(const Image& image, const Box& letter, const Box& square, int size, int iconX, int iconY) {
  const int side = square.right - square.left;
  std::array<unsigned, 4> sums{};
  for (int sy = 0; sy < samples; ++sy) {
    for (int sx = 0; sx < samples; ++sx) {
      // Multiplying before dividing keeps the fraction of a step. With side 40 and size 16, the
      // last sample is 63 * 40 / 64 = 39, still inside the square.
      const int x = square.left + (iconX * samples + sx) * side / (size * samples);
      const int y = square.top + (iconY * samples + sy) * side / (size * samples);
      const Pixel colour = sampleAt(image, letter, x, y);
      for (std::size_t channel = 0; channel < sums.size(); ++channel) sums[channel] += colour[channel];
    }
  }
  Pixel mean{};
  for (std::size_t channel = 0; channel < mean.size(); ++channel) {
    mean[channel] = static_cast<std::uint8_t>(sums[channel] / (samples * samples));
  }
  return mean;
}

Image scaled(const Image& image, const Box& letter, int size) {
  // The square is a quarter longer than the letter's longer side and centred on it, which leaves a
  // margin. A letter from 100 to 140 across and 20 to 80 down gives side 75, left 82 and top 12.
  const int side = std::max(letter.right - letter.left, letter.bottom - letter.top) * 5 / 4;
  const int left = (letter.left + letter.right - side) / 2;
  const int top = (letter.top + letter.bottom - side) / 2;
  const Box square{left, top, left + side, top + side};
  Image icon{size, size, std::vector<Pixel>(static_cast<std::size_t>(size) * static_cast<std::size_t>(size))};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      icon.pixels[static_cast<std::size_t>(y * size + x)] = meanColour(image, letter, square, size, x, y);
    }
  }
  return icon;
}

std::optional<int> iconSize(const std::string& text) {
  try {
    std::size_t used = 0;
    const int size = std::stoi(text, &used);
    // stoi stops at the first character that is not a digit, so the used count turns away text
    // such as 64px. Text without a number, or one too large for int, throws and also ends as
    // nothing.
    if (used == text.size() && size >= 16 && size <= 1024) return size;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  // argc is tested first, so argv[2] is read only when all three arguments are there.
  const std::optional<int> size = argc == 4 ? iconSize(argv[2]) : std::nullopt;
  if (!size) {
    std::fprintf(stderr, "usage: make_icon TITLE.png SIZE OUT.png, with SIZE from 16 to 1024\n");
    return exitUsage;
  }
  const auto title = readPng(argv[1]);
  if (!title) {
    std::fprintf(stderr, "make_icon: cannot read %s as a PNG; render it with quolvane --headless --frames\n",
                 argv[1]);
    return exitFailed;
  }
  const auto letter = firstLetter(*title);
  if (!letter) {
    std::fprintf(stderr, "make_icon: %s shows nothing but its background; give it the title screen\n", argv[1]);
    return exitFailed;
  }
  // The output is written only after the title was read and a letter found, so earlier failures
  // leave an existing icon as it was.
  if (!writePng(scaled(*title, *letter, *size), argv[3])) {
    std::fprintf(stderr, "make_icon: cannot write %s; check that its folder exists and is writable\n", argv[3]);
    return exitFailed;
  }
  return 0;
}
