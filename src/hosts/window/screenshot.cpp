#include "hosts/window/screenshot.h"

#include <filesystem>
#include <iostream>
#include <string>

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

void saveScreenshot(const Frame& frame) {
  const std::filesystem::path name = freeName();
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(name, error);
  const std::string shown = (error ? name : path).string();
  if (writeFramePng(frame, name.string())) {
    report(std::cerr, "saved the screen as " + shown);
  } else {
    report(std::cerr, "cannot write " + shown + "; check that the current folder is writable");
  }
}
