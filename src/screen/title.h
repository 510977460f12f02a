/*
 * Declares the title call, which takes the text and three colours.
 */
#pragma once

#include <string_view>

void showTitle(std::string_view title, double shadowColour, double bodyColour, double faceColour);
