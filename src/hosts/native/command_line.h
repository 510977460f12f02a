// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "screen/palette.h"

struct WindowOptions {
  int scale = 0;  // 0: the 4:3 picture that fills 90 % of the desktop
  bool fullscreen = false;
  PaletteName palette = PaletteName::screen;
};

// The file name that stands for standard input (--keys-file) or standard output (--png, --text,
// --describe, --worksheet).
inline constexpr std::string_view standardStreamPath = "-";

struct HeadlessOptions {
  std::optional<std::string> keys;
  std::optional<std::string> keysFile;
  std::optional<std::string> pngFile;
  std::optional<std::string> textFile;
  std::optional<std::string> describeFile;
  std::optional<std::string> framesDirectory;
  // The worksheet of a practice set, and the page its link opens.
  std::optional<std::string> worksheetFile;
  int setNumber = 0;
  std::optional<std::string> link;
  std::optional<std::string> date;  // as the program shows it: mm-dd-yyyy
  double walkLimit = 100000;
  int scale = 1;                              // --png and --frames pictures, each pixel a scale x scale block
  PaletteName palette = PaletteName::screen;  // of the --png and --frames pictures
};

// The command line ends before the program starts: its usage text, its version, or a usage error.
struct CommandLineExit {
  int status;
  std::string out;
  std::string err;
};

using CommandLine = std::variant<WindowOptions, HeadlessOptions, CommandLineExit>;

// The arguments after the program name, in one grammar for the window and the headless run.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);
