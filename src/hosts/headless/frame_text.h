#pragma once

#include <string>

#include "hosts/common/text_lines.h"
#include "screen/frame.h"

// The screen's text lines as the text file holds them, each ended by a newline.
std::string frameText(const TextShadow& shadow);
