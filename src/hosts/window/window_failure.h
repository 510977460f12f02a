// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The window could not be opened; `message` is the one line for stderr.
struct WindowFailure {
  int exitStatus;
  std::string message;
};
