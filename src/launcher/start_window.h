// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Replaces this process with the window program, which lies beside the program and off PATH, and
// hands it the arguments. Returns only when that fails, with the exit status after telling why.
int startWindow(char** argv);
