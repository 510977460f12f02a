/*
 * Both routines have empty bodies, so calling them changes nothing on the surface.
 */
#include "screen/vector_font.h"

void loadGlyphs() {}

void drawText(std::string_view, double) {}
