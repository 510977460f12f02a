// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// From now on, when the X server goes away under the window, one line says so and the program ends
// with exitDisplayGone, instead of Xlib's own text and the status of a file error; and a message SDL
// sends to a window that has meanwhile closed no longer ends the program.
void endWhenTheDisplayGoes();
