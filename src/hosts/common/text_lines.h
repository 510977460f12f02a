// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "screen/frame.h"

// The text shadow as 30 UTF-8 lines without trailing blanks; a cell never written is a blank.
std::vector<std::string> frameTextLines(const TextShadow& shadow);

// The same lines as the text file holds them, each ended by a newline.
std::string frameText(const TextShadow& shadow);
