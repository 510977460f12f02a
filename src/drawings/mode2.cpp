/*
 * Draws nothing: a mode 2 pass leaves the picture unchanged.
 */
#include "drawings/mode_pictures.h"

void drawMode2(double, double, double, double) {}
