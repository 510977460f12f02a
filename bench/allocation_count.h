// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

// Calls of the global operator new in this process so far; the bench binary replaces it to count them.
std::size_t allocationCount();
