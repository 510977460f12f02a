#pragma once

#include <string>
#include <vector>

// The command line `quolvane [--scale N] [--fullscreen]`: runs the program in a desktop window.
// The arguments exclude the program name; returns the exit status.
int runWindow(const std::vector<std::string>& arguments);
