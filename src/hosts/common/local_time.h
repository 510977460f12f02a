// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The local time now, formatted by strftime.
std::string localTimeText(const char* format);
