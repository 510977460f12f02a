// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "triples/work_budget.h"

struct Screen;
class Host;

// About a frame's time of factoring in the page, the slowest host.
inline constexpr std::uint64_t workBetweenKeyChecks = 16384;
// Past about half a second's work, row 29 says that the work goes on and how to stop it.
inline constexpr std::uint64_t workBeforeWorkingLine = oneSecondOfWork / 2;
inline constexpr int workingLineRow = 29;

// Factoring shows the host the screen now and then, which gives the page its turn, and stops once a key
// waits; the key is left for the caller, which also writes over the working line.
WorkHook keyStopsWork(Screen& screen, Host& host);
