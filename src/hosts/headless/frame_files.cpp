// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/headless/frame_files.h"

#include "hosts/common/text_lines.h"
#include "hosts/headless/output_file.h"
#include "hosts/native/frame_png.h"
#include "program/shown_description.h"

// Each function builds the whole content in memory, passes it to writeOutputFile and turns any
// failure into a line for the user. A picture that cannot be encoded returns before anything is
// opened, so a file already at the path keeps its content.
std::optional<std::string> writePngFile(const std::string& path, const Frame& frame, PictureStyle style) {
  const auto png = encodeFramePng(frame, style);
  if (!png) return outputFailureLine(path, WriteFailure{"libpng could not encode the picture", std::nullopt});
  return outputFailureLine(path, writeOutputFile(path, *png));
}

std::optional<std::string> writeTextFile(const std::string& path, const TextShadow& shadow) {
  return outputFailureLine(path, writeOutputFile(path, frameText(shadow)));
}

std::optional<std::string> writeDescriptionFile(const std::string& path, const ShownPage& shown) {
  // Both sentences go out in a single write, each ended by a newline.
  const std::string lines =
      shownDescription(shown, Language::german) + "\n" + shownDescription(shown, Language::english) + "\n";
  return outputFailureLine(path, writeOutputFile(path, lines));
}
