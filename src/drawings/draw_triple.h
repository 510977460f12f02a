#pragma once

#include <string_view>

// Clears the screen and draws the triple with all its ancestors in the current mode.
void drawTriple(double a, double b, double c);

// World units per pixel of the last drawing's window (pixels per unit in mode 5).
double& windowScale();

// `text` with every occurrence of `part` taken out, searched from the left without overlaps.
// Writes into `out` (at least text.size() long) and returns the part used.
std::string_view removeAll(std::string_view text, std::string_view part, char* out);
