#pragma once

#include <string>
#include <string_view>

#include "triples/triple.h"

struct ProgramState {
  Triple triple{0, 0, 0};
  double mode = 1;
  double seqColour = 0;
  std::string currentCommand = "E";
  std::string keyText;
};

// N asks for m,n: no cursor, function or editing key reads as N (Left reads as K).
inline constexpr std::string_view commandSet = "EASDRCMLITQB+-12345N";

ProgramState& programState();
// Back to the values before start-up, so that one process can run the program again.
void resetProgramState();
