/*
 * Declares the routine that writes the menu words starting at the top left cell.
 */
#pragma once

void showMenu();
