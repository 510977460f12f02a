/*
 * Takes a title and three numbers and leaves the screen unchanged.
 */
#include "screen/title.h"

void showTitle(std::string_view, double, double, double) {}
