#include "drawings/mode_pictures.h"

void setUpMode4(double, double, double) {}

void drawMode4(double, double, double, double) {}
