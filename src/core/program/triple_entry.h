// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Asks on row 29 for m,n or for a,b,c and, if they make a primitive triple, shows it, waits for Enter,
// makes it the current triple and draws it. A refused or cancelled entry leaves everything but row 29
// as it was.
void enterTriple();
