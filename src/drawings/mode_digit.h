#pragma once

// The mode number without its blank, in colour 11, directly after the menu word "Modus".
void printModeDigit();
