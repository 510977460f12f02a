#pragma once

#include <SDL.h>

// Gives the window the program's icon: the title's first letter, as the build renders it.
void setWindowIcon(SDL_Window* window);
