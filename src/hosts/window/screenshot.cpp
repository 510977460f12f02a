// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/window/screenshot.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "hosts/common/local_time.h"
#include "hosts/common/report.h"
#include "hosts/native/frame_png.h"
#include "hosts/native/temporary_file.h"

namespace {

// Screenshots of one second are numbered -2, -3 ...; past this many something is wrong.
constexpr int mostNamesASecond = 1000;

struct Saved {
  std::string name;
  std::optional<std::string> failure;
  // The current folder refused the temporary file.
  bool folderFailed = false;
};

std::string lastReason() { return std::strerror(errno); }

// The first free name of this second. A name that is taken, by a symbolic link too, is passed by:
// the file is only ever given a name where nothing is.
Saved saveAsNewFile(const std::string& png) {
  const std::string stem = "quolvane-" + localTimeText("%Y%m%d-%H%M%S");
  Saved saved{stem + ".png", std::nullopt};
  TemporaryFile file(".");
  if (file.failure()) return {saved.name, file.failure(), true};
  if (fchmod(file.descriptor(), newFileMode()) != 0) return {saved.name, lastReason()};
  file.write(png);
  if (file.failure()) return {saved.name, file.failure()};
  for (int number = 2;; ++number) {
    const int error = file.placeNew(saved.name);
    if (error == 0) return saved;
    if (error != EEXIST || number > mostNamesASecond) return {saved.name, std::strerror(error)};
    saved.name = stem + "-" + std::to_string(number) + ".png";
  }
}

// Where it went, as stderr names it.
std::string shownFolder() {
  std::error_code error;
  const auto folder = std::filesystem::current_path(error);
  return error ? std::string("the current folder") : folder.string();
}

}  // namespace

std::string saveScreenshot(const Frame& frame, PaletteName palette) {
  const auto png = encodeFramePng(frame, {.scale = 1, .palette = palette});
  const Saved saved = png ? saveAsNewFile(*png) : Saved{"quolvane.png", "libpng could not encode the picture"};
  if (!saved.failure) {
    report(std::cerr, "saved the screen as " + (std::filesystem::path(shownFolder()) / saved.name).string());
    return "saved " + saved.name;
  }
  const std::string what = saved.folderFailed ? "in " + shownFolder() : saved.name;
  report(std::cerr,
         "cannot write " + what + " (" + *saved.failure + "); check that the current folder is writable and has room");
  return "cannot save " + saved.name + ": " + *saved.failure;
}
