// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct Program;

// U: asks for a set's number, then asks its ten questions, judges each answer, draws each question's
// triple on Enter, and gives the score. Esc, at any wait, or the host's stop ends it; the program's
// triple and mode stay as they were, and the caller shows them again.
void practise(Program& program);
