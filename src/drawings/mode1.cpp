#include "drawings/mode_pictures.h"

void drawMode1(double, double, double, double, double, double&) {}
