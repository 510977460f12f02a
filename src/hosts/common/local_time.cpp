// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/common/local_time.h"

#include <ctime>

// strftime returns the length it wrote, or 0 when the result needs more than 64 bytes, which gives
// an empty string.
std::string localTimeText(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64];
  return std::string(text, std::strftime(text, sizeof text, format, &local));
}
