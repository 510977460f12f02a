// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawings/program_state.h"

namespace {
ProgramState state;
}

ProgramState& programState() { return state; }

void resetProgramState() { state = ProgramState{}; }
