// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "screen/frame.h"

// The screen's text rows as UTF-8 for the clipboard: each row that holds more than blanks, without
// its trailing blanks, ended by a newline.
std::string copiedText(const TextShadow& text);
