// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's exit statuses, as --help and the man page list them. The window and the headless
// run give 2 and 3 each a meaning of their own.
inline constexpr int exitDone = 0;
// Headless: a file could not be read or written.
inline constexpr int exitFileFailed = 1;
// A bad option or key script.
inline constexpr int exitUsage = 2;
// No display the window can use: told like bad usage, since --headless is the way out.
inline constexpr int exitNoDisplay = exitUsage;
// Headless: the walk limit ended the run while keys of the script were still unread.
inline constexpr int exitWalkLimit = 3;
// The display refused the window.
inline constexpr int exitNoWindow = 3;
// The window program that quolvane starts for a window is missing or cannot be run.
inline constexpr int exitNoWindowProgram = 4;
// The display went away under the window.
inline constexpr int exitDisplayGone = 5;
