// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "triples/work_budget.h"

struct Screen;
class Host;

// About a frame's time of factoring in the page, the slowest host.
inline constexpr std::uint64_t workBetweenKeyChecks = 16384;

// Factoring shows the host the screen now and then, which gives the page its turn, and stops once a key
// waits; the key is left for the caller.
WorkHook keyStopsWork(const Screen& screen, Host& host);
