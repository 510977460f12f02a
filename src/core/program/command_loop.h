// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct Program;

// Reads keys and runs commands until Q or the host's stop; the first pass runs E without reading a key.
void runCommandLoop(Program& program);
