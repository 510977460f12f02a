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

inline constexpr std::string_view commandSet = "EASDRCMLITQB+-12345";

ProgramState& programState();
// Back to the values before start-up, so that one process can run the program again.
void resetProgramState();
