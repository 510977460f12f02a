#include "screen/menu.h"

void showMenu() {}
