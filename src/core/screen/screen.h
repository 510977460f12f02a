// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "screen/frame.h"
#include "screen/host.h"

// The screen surface: one 640 x 480 frame of colour indices with a 30 x 80 text grid painted into it.
// Rows and columns count from 1. Colour arguments keep their low four bits, so -1 draws as 15.
// Texts are code page 437.

// Connects the surface to the host that presents frames and feeds keys. Must come before any wait.
void attachHost(Host& host);

void openGraphicsScreen();
void clearScreen();
void setColour(double foreground);
void setColour(double foreground, double background);

void setTextCursor(double row, double column);
void printText(std::string_view text);
void printNumber(double value);
void endLine();
void nextZone();
double textRow();
// Echoes the typed line after the prompt until Enter; nothing when Esc cancels it.
std::optional<std::string> inputLine(std::string_view prompt);

std::string readKey();
// Waits until a key waits, then reads it: the command loop's and the line entry's wait.
std::string waitKey();
void pause(double seconds);
std::string dateText();

void setWorldWindow(double x1, double y1, double x2, double y2);
void setPixel(double x, double y, double colour);
double pixelColour(double x, double y);
double graphicsCursorX();
void drawLine(double x1, double y1, double x2, double y2, double colour);
// A line whose first point is the graphics cursor.
void drawLineFromCursor(double x2, double y2, double colour);
void drawBox(double x1, double y1, double x2, double y2, double colour);
void drawCircle(double x, double y, double radius, double colour);
void fillArea(double x, double y, double fill, double border);
void drawCommands(std::string_view commands);

const Frame& screenFrame();
const TextShadow& screenText();

// Number texts as printNumber writes them, without its closing blank.
struct NumberText {
  char characters[40]{};
  int length = 0;
  std::string_view view() const { return {characters, static_cast<std::size_t>(length)}; }
};
NumberText formatNumber(double value, int significantDigits);
