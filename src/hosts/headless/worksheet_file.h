// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

// The worksheet of practice set `setNumber`, its link to `pageLink` or, when that is empty, the set's
// keys; on a failure, the line that says which file and why.
std::optional<std::string> writeWorksheetFile(const std::string& path, int setNumber, const std::string& pageLink);
