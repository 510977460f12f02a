// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "screen/frame.h"

// The frame as an indexed PNG file at `scale`, and its text as a UTF-8 file. Each returns, on a
// failure, the line that says which file and why.
std::optional<std::string> writePngFile(const std::string& path, const Frame& frame, int scale);
std::optional<std::string> writeTextFile(const std::string& path, const TextShadow& shadow);
