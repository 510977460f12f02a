// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/window/screenshot.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "hosts/common/local_time.h"
#include "hosts/common/report.h"
#include "hosts/native/frame_png.h"

namespace {

std::filesystem::path freeName() {
  const std::string stem = "quolvane-" + localTimeText("%Y%m%d-%H%M%S");
  std::filesystem::path name = stem + ".png";
  for (int number = 2; std::filesystem::exists(name); ++number) name = stem + "-" + std::to_string(number) + ".png";
  return name;
}

}  // namespace

std::string saveScreenshot(const Frame& frame) {
  const std::filesystem::path name = freeName();
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(name, error);
  const std::string shown = (error ? name : path).string();
  errno = 0;
  if (writeFramePng(frame, name.string())) {
    report(std::cerr, "saved the screen as " + shown);
    return "saved " + name.string();
  }
  // libpng leaves the reason of a failed open or write in errno.
  const std::string reason = errno != 0 ? std::strerror(errno) : "libpng failed";
  report(std::cerr,
         "cannot write " + shown + " (" + reason + "); check that the current folder is writable and has room");
  return "cannot save " + name.string() + ": " + reason;
}
