/*
 * Writes a frame to a file as a 4-bit palette PNG through libpng. The file is opened first, then
 * the header, the 16 colours and the rows go out in the order the format needs, and the result is
 * true only if encoding and closing both succeed.
 */
#include "hosts/headless/frame_png.h"

#include <png.h>

#include <array>
#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

bool encode(const Frame& frame, std::FILE* file) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // libpng reports an error by jumping back here, so the structs are freed on this path as well.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, frameWidth, frameHeight, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::array<png_color, 16> palette{};
  const auto colours = framePalette(frame);
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = {colours[i].r, colours[i].g, colours[i].b};
  png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_write_info(png, info);
  std::array<png_byte, frameWidth / 2> row{};
  for (int y = 0; y < frameHeight; ++y) {
    const std::uint8_t* pixels = frame.pixels.data() + y * frameWidth;
    for (int x = 0; x < frameWidth; x += 2) {
      // Two pixels share a byte, the left one in the high half: colours 3 and 12 give 0x3C.
      row[static_cast<std::size_t>(x / 2)] = static_cast<png_byte>((pixels[x] & 15) << 4 | (pixels[x + 1] & 15));
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool writeFramePng(const Frame& frame, const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  const bool encoded = encode(frame, file.get());
  // Closing flushes buffered bytes and can fail; release() keeps FileCloser from closing again.
  return std::fclose(file.release()) == 0 && encoded;
}
