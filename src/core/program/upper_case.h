// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// A to Z for a to z, and the capitals of the few code page 437 letters that have one there.
std::string upperCase(std::string text);
