#pragma once

#include <string>

#include "screen/frame.h"

// The frame as an indexed PNG whose 16 palette entries are the colours as they show now.
bool writeFramePng(const Frame& frame, const std::string& path);
