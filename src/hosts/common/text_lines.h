#pragma once

#include <string>
#include <vector>

#include "screen/frame.h"

// The text shadow as 30 UTF-8 lines without trailing blanks; a cell never written is a blank.
std::vector<std::string> textLines(const TextShadow& shadow);
