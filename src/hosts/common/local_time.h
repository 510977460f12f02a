#pragma once

#include <string>

// The local time now, formatted by strftime.
std::string localTimeText(const char* format);
