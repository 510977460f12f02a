// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawings/draw_triple.h"

#include <utility>

#include "drawings/drawn_triple.h"
#include "drawings/mode_pictures.h"
#include "drawings/program_state.h"
#include "drawings/result_lines.h"
#include "drawings/walk.h"
#include "pages/menu.h"
#include "screen/screen.h"
#include "triples/steps.h"
#include "triples/tree_path.h"

namespace {

// Fixes the window of modes 1 to 3 from the given triple: world units per pixel, from the origin pixel
// and the pixel spans, which are fixed.
void setUpWindow(double mode, const Triple& given, int shift) {
  const DrawnTriple t = drawnTriple(given, shift);
  if (mode == 1) {
    const double scale = (t.a + t.c) / 420;
    setWorldWindow(-149 * scale, 443 * scale, 490 * scale, -36 * scale);
  } else if (mode == 2) {
    const double scale = t.b / 420;
    setWorldWindow(-199 * scale, 443 * scale, 440 * scale, -36 * scale);
  } else if (mode == 3) {
    const double scale = (t.a + t.b) / 435;
    setWorldWindow(-400 * scale, 240 * scale, 239 * scale, -239 * scale);
  } else if (mode == 4) {
    setUpMode4(given, shift);
  }
}

void classify(Walk& walk, const Triple& t) {
  double& seqColour = programState().seqColour;
  walk.letter = sequenceLetter(t, walk.parent);
  seqColour = walk.letter == 'S' ? 7 : walk.letter == 'A' ? 2 : 4;
  if (t.c == 5) {
    walk.letter = 'E';
    seqColour = -1;
  } else {
    walk.path.putInFront(walk.letter);
  }
}

void drawPass(Walk& walk, double mode, const Triple& t, int shift) {
  const Pass pass{drawnTriple(t, shift), walk.letter == 'E', walk.depth, programState().seqColour};
  if (mode == 1) drawMode1(pass, t, walk.prevEdge);
  if (mode == 2) drawMode2(pass);
  if (mode == 3) drawMode3(pass);
  if (mode == 4) drawMode4(pass);
}

}  // namespace

void drawTriple(Whole a, Whole b, Whole c) {
  const double mode = programState().mode;
  Walk walk;
  // Mode 5 clears the screen and draws the menu itself, before anything can be seen.
  if (mode != 5) {
    clearScreen();
    showMenu();
    setTextCursor(2, 1);
  }
  Triple triple{std::move(a), std::move(b), std::move(c)};
  const int shift = drawingShift(triple.c);
  setUpWindow(mode, triple, shift);
  for (;;) {
    walk.parent = triple;
    stepBack(walk.parent.a, walk.parent.b, walk.parent.c);
    classify(walk, triple);
    if (mode == 5) {
      drawMode5();
      return;
    }
    drawPass(walk, mode, triple, shift);
    printPassLine(walk, triple);
    if (walkEnds(triple.c)) break;
    std::swap(triple, walk.parent);
    walk.depth += 1;
  }
  closeWalk(walk);
}
