// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawings/draw_triple.h"

#include <utility>

#include "drawings/drawn_triple.h"
#include "drawings/labels.h"
#include "drawings/mode_digit.h"
#include "drawings/mode_pictures.h"
#include "drawings/modes.h"
#include "drawings/result_lines.h"
#include "drawings/walk.h"
#include "notation/sequence_colours.h"
#include "pages/menu.h"
#include "screen/frame.h"
#include "screen/screen.h"
#include "triples/steps.h"
#include "triples/tree_path.h"

namespace {

// World units per pixel from the mode's span of the given triple, and the window from the origin pixel
// to the frame's edges.
void setModeWindow(Screen& screen, const ModeDrawing& drawing, const Triple& given, int shift) {
  const double scale = drawing.span(given, shift) / drawing.spanPixels;
  const int left = -drawing.originColumn;
  const int bottom = drawing.originRow - lastRow;
  setWorldWindow(screen, left * scale, drawing.originRow * scale, (left + lastColumn) * scale, bottom * scale);
}

// The pass's parent and the letter of its sequence go to the walk; returns the sequence's colour code.
int classify(Walk& walk, const Triple& t) {
  walk.parent = t;
  stepBack(walk.parent);
  walk.letter = t.c == 5 ? 'E' : sequenceLetter(t, walk.parent);
  if (walk.letter != 'E') walk.path.putInFront(walk.letter);
  return seqColourOf(walk.letter);
}

// Draws the passes from the given triple back to the base, or up to a pressed key, and lists them;
// returns the colour code of the last one.
int walkBack(Screen& screen, Host& host, const ModeDrawing& drawing, Triple triple, int shift) {
  Walk walk;
  for (;;) {
    const int seqColour = classify(walk, triple);
    drawing.drawPass(screen, {drawnTriple(triple, shift), triple, walk.letter == 'E', walk.depth, seqColour},
                     walk.edge);
    printPassLine(screen, walk, triple, seqColour);
    if (walkEnds(screen, host, triple.c)) {
      printPath(screen, walk);
      return seqColour;
    }
    std::swap(triple, walk.parent);
    walk.depth += 1;
  }
}

}  // namespace

DrawnWalk drawTriple(Screen& screen, Host& host, int mode, const Triple& triple) {
  const ModeDrawing& drawing = modeDrawing(mode);
  clearScreen(screen);
  showMenu(screen);
  setTextCursor(screen, 2, 1);
  const int shift = drawingShift(triple.c);
  setModeWindow(screen, drawing, triple, shift);
  if (drawing.drawBefore) drawing.drawBefore(screen, triple, shift);
  DrawnWalk drawn;
  if (drawing.drawPass) {
    drawn = {walkBack(screen, host, drawing, triple, shift), true};
  } else {
    // Without a walk the current command stays, so that a key outside the command set runs it again.
    Walk walk;
    drawn = {classify(walk, triple), false};
  }
  printModeDigit(screen, mode);
  printLabels(screen, drawing.labels);
  return drawn;
}
