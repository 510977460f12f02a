#pragma once

#include <string>

#include "hosts/common/text_lines.h"
#include "screen/frame.h"

bool writeFrameText(const TextShadow& shadow, const std::string& path);
