// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/window/window_icon.h"

#include <png.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "hosts/window/sdl_deleter.h"

// The icon as PNG bytes, built into the program from the committed 64 px icon (packaging/icons).
extern const unsigned char windowIconPng[];
extern const std::size_t windowIconPngSize;

void setWindowIcon(SDL_Window* window) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, windowIconPng, windowIconPngSize)) return;
  png.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) return;
  const int width = static_cast<int>(png.width);
  const int height = static_cast<int>(png.height);
  const std::unique_ptr<SDL_Surface, SdlDeleter<SDL_FreeSurface>> icon(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
  if (icon) SDL_SetWindowIcon(window, icon.get());
}
