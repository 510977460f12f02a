#include "hosts/native/frame_png.h"

#include <png.h>

#include <array>
#include <cstdint>

#include "screen/palette.h"

bool writeFramePng(const Frame& frame, const std::string& path) {
  const auto colours = framePalette(frame);
  std::array<std::uint8_t, 3 * colours.size()> colourMap{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    colourMap[3 * i] = colours[i].r;
    colourMap[3 * i + 1] = colours[i].g;
    colourMap[3 * i + 2] = colours[i].b;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = frameWidth;
  image.height = frameHeight;
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = colours.size();
  // Pixels are colour indices already; with 16 entries libpng packs them four bits each.
  return png_image_write_to_file(&image, path.c_str(), 0, frame.pixels.data(), frameWidth, colourMap.data()) != 0;
}
