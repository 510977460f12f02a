// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "hosts/native/command_line.h"

// Runs the program in a desktop window; returns the exit status.
int runWindow(const WindowOptions& options);
