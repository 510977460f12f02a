// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawings/draw_triple.h"

#include <utility>

#include "drawings/drawn_triple.h"
#include "drawings/mode_pictures.h"
#include "drawings/result_lines.h"
#include "drawings/walk.h"
#include "pages/menu.h"
#include "screen/screen.h"
#include "screen/sequence_colours.h"
#include "triples/steps.h"
#include "triples/tree_path.h"

namespace {

// Fixes the window of modes 1 to 3 from the given triple: world units per pixel, from the origin pixel
// and the pixel spans, which are fixed.
void setUpWindow(Screen& screen, int mode, const Triple& given, int shift) {
  const DrawnTriple t = drawnTriple(given, shift);
  if (mode == 1) {
    const double scale = (t.a + t.c) / 420;
    setWorldWindow(screen, -149 * scale, 443 * scale, 490 * scale, -36 * scale);
  } else if (mode == 2) {
    const double scale = t.b / 420;
    setWorldWindow(screen, -199 * scale, 443 * scale, 440 * scale, -36 * scale);
  } else if (mode == 3) {
    const double scale = (t.a + t.b) / 435;
    setWorldWindow(screen, -400 * scale, 240 * scale, 239 * scale, -239 * scale);
  } else if (mode == 4) {
    setUpMode4(screen, given, shift);
  }
}

// The pass's letter goes to the walk, and its colour code is returned.
int classify(Walk& walk, const Triple& t) {
  walk.letter = sequenceLetter(t, walk.parent);
  if (t.c == 5) {
    walk.letter = 'E';
    return seqColourOf('E');
  }
  walk.path.putInFront(walk.letter);
  return seqColourOf(walk.letter);
}

void drawPass(Screen& screen, Walk& walk, int mode, const Triple& t, int shift, int seqColour) {
  const Pass pass{drawnTriple(t, shift), walk.letter == 'E', walk.depth, seqColour};
  if (mode == 1) drawMode1(screen, pass, t, walk.prevEdge);
  if (mode == 2) drawMode2(screen, pass);
  if (mode == 3) drawMode3(screen, pass);
  if (mode == 4) drawMode4(screen, pass);
}

}  // namespace

DrawnWalk drawTriple(Screen& screen, Host& host, int mode, Whole a, Whole b, Whole c) {
  Walk walk;
  // Mode 5 clears the screen and draws the menu itself, before anything can be seen.
  if (mode != 5) {
    clearScreen(screen);
    showMenu(screen);
    setTextCursor(screen, 2, 1);
  }
  Triple triple{std::move(a), std::move(b), std::move(c)};
  const int shift = drawingShift(triple.c);
  setUpWindow(screen, mode, triple, shift);
  for (;;) {
    walk.parent = triple;
    stepBack(walk.parent);
    const int seqColour = classify(walk, triple);
    if (mode == 5) {
      drawMode5(screen);
      return {seqColour, false};
    }
    drawPass(screen, walk, mode, triple, shift, seqColour);
    printPassLine(screen, walk, triple, seqColour);
    if (walkEnds(screen, host, triple.c)) {
      closeWalk(screen, walk, mode);
      return {seqColour, true};
    }
    std::swap(triple, walk.parent);
    walk.depth += 1;
  }
}
