/*
 * Keeps one shared state; a reset assigns to it, so references stay valid.
 */
#include "drawings/program_state.h"

namespace {
ProgramState state;
}

ProgramState& programState() { return state; }

void resetProgramState() { state = ProgramState{}; }
