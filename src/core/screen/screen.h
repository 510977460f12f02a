// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host.h"
#include "screen/frame.h"
#include "screen/world_window.h"

// The text cursor. Rows and columns count from 1; its home, where clearScreen puts it, is row 1, column 1.
struct TextCursor {
  int row = 1;
  int column = 1;
};

// Where clearScreen puts the graphics cursor: the frame's centre.
inline constexpr PixelPoint graphicsHome{frameWidth / 2, frameHeight / 2};

// The flood fill's working memory, made with the screen so that no fill allocates; fill.cpp defines it.
struct FillWork;
struct FillWorkDeleter {
  void operator()(FillWork* work) const;
};
std::unique_ptr<FillWork, FillWorkDeleter> newFillWork();

// The screen surface: one 640 x 480 frame of colour indices with a 30 x 80 text grid painted into it,
// the cursors, the colours and the world window. Every routine that draws, prints or waits for a key
// is handed one, so two screens live side by side. A new Screen is the graphics screen as it opens:
// all colour 0, graphics cursor at home, drawing scale 4.
struct Screen {
  Frame frame;
  TextShadow text;
  TextCursor textCursor;
  int textColour = 15;
  // In pixels, unclipped: it may stand anywhere, even at a non-finite value.
  PixelPoint graphicsCursor = graphicsHome;
  int drawingScale = 4;
  int drawingColour = 15;
  WorldWindow window;
  std::unique_ptr<FillWork, FillWorkDeleter> fillWork = newFillWork();
};

// Colour arguments keep their low four bits, so -1 draws as 15. Texts are code page 437.
inline int lowColourBits(int colour) { return colour & 15; }

void clearScreen(Screen& screen);
void setColour(Screen& screen, int foreground);
void setColour(Screen& screen, int foreground, int background);

// Rows and columns out of the grid are held at its edge.
void setTextCursor(Screen& screen, int row, int column);
void printText(Screen& screen, std::string_view text);
// The cursor and the colour set, then the text printed.
void printAt(Screen& screen, int row, int column, int colour, std::string_view text);
void endLine(Screen& screen);
void nextZone(Screen& screen);
int textRow(const Screen& screen);
// The keys a line entry acts on; it waits on through keys without a character and other control
// characters.
struct LineKey {
  enum class Kind { character, erase, enter, cancel };
  Kind kind;
  char character = 0;
};
LineKey waitLineKey(const Screen& screen, Host& host);
// The cells from `start` up to the screen's last but one: an echo that fills them never scrolls.
int cellsBeforeLastCell(TextCursor start);
// Paints `wanted` over `shown`, the echo that starts at `start`, from the first cell where they
// differ, blanks what `shown` had beyond it, and leaves the text cursor after it.
void repaintEcho(Screen& screen, TextCursor start, std::string_view shown, std::string_view wanted);
// Echoes the typed line after the prompt until Enter, as far as it fits before the screen's last
// cell; nothing when Esc cancels it.
std::optional<std::string> inputLine(Screen& screen, Host& host, std::string_view prompt);

void setWorldWindow(Screen& screen, double x1, double y1, double x2, double y2);
void setPixel(Screen& screen, double x, double y, int colour);
// -1 outside the frame.
int pixelColour(Screen& screen, double x, double y);
double graphicsCursorX(const Screen& screen);
void drawLine(Screen& screen, double x1, double y1, double x2, double y2, int colour);
// A line whose first point is the graphics cursor.
void drawLineFromCursor(Screen& screen, double x2, double y2, int colour);
void drawBox(Screen& screen, double x1, double y1, double x2, double y2, int colour);
void drawCircle(Screen& screen, double x, double y, double radius, int colour);
void fillArea(Screen& screen, double x, double y, int fill, int border);
void drawCommands(Screen& screen, std::string_view commands);
