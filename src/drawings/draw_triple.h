#pragma once

// Clears the screen and draws the triple with all its ancestors in the current mode.
void drawTriple(double a, double b, double c);
