/*
 * Carries the window host's settings from the argument parser, which yields either them or a
 * UsageError, to the code opening the window.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "hosts/headless/headless_options.h"

struct WindowOptions {
  int scale = 0;  // 0: the largest factor that fits the desktop
  bool fullscreen = false;
  bool help = false;
};

inline constexpr int largestScale = 8;

std::variant<WindowOptions, UsageError> parseWindowOptions(const std::vector<std::string>& arguments);

extern const char* const windowUsage;
