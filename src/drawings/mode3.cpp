/*
 * Draws nothing: a mode 3 pass leaves the picture unchanged.
 */
#include "drawings/mode_pictures.h"

void drawMode3(double, double, double, double) {}
