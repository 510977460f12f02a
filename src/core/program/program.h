// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Start-up and the command loop; returns when the user ends the program with Q.
// The host must be attached to the screen surface first.
void runProgram();
