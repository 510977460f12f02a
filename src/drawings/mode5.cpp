/*
 * Draws nothing; in mode 5 drawTriple returns right after this call.
 */
#include "drawings/mode_pictures.h"

void drawMode5() {}
