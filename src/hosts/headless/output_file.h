// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "hosts/native/command_line.h"

struct WriteFailure {
  // The OS's reason.
  std::string reason;
  // The folder, when it is what refused: it takes no temporary file.
  std::optional<std::string> folder;
};

// Writes `bytes` to `path` whole or not at all. A regular file, or one that does not exist yet, is
// written to a temporary file in the same folder and renamed into place, with the owner and the
// permission bits of the file it replaces; a file the user may not write is refused as the OS would
// refuse it. A symbolic link is followed, whether its file is there yet or not, and stays. A device
// or a pipe is written directly; "-" is standard output.
std::optional<WriteFailure> writeOutputFile(const std::string& path, std::string_view bytes);

// The line that says which file failed and why; nothing when it was written.
std::optional<std::string> outputFailureLine(const std::string& path, const std::optional<WriteFailure>& failure);
