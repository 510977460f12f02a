// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

// The path that stands for standard output.
inline constexpr std::string_view standardOutputPath = "-";

// Writes `bytes` to `path` whole or not at all. A regular file, or one that does not exist yet, is
// written to a temporary file in the same folder and renamed into place; a device or a pipe is
// written directly; "-" is standard output. On a failure, returns the OS's reason.
std::optional<std::string> writeOutputFile(const std::string& path, std::string_view bytes);
