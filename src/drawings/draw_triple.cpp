/*
 * Walks from a triple back to 3, 4, 5, drawing and printing one pass for each triple on the way,
 * until c is 5 or a key ends it. A pass finds the parent, classifies the step against it, draws,
 * prints, and then makes the parent the current triple. This order matters: the classification
 * reads the parent, and the drawing reads the colour that the classification leaves in the program
 * state. Mode 5 leaves after its first classification and skips the closing lines.
 */
#include "drawings/draw_triple.h"

#include <cmath>
#include <utility>

#include "drawings/mode_pictures.h"
#include "drawings/result_lines.h"
#include "drawings/walk.h"
#include "drawings/program_state.h"
#include "screen/menu.h"
#include "screen/screen.h"

namespace {

// Fixes the window of modes 1 to 3 from the given triple: world units per pixel, from the origin pixel
// and the pixel spans, which are fixed.
void setUpWindow(double mode, double a, double b, double c) {
  if (mode == 1) {
    // The first pass reaches up to a + c, which takes 420 pixels.
    const double scale = (a + c) / 420;
    setWorldWindow(-149 * scale, 443 * scale, 490 * scale, -36 * scale);
  } else if (mode == 2) {
    const double scale = b / 420;
    setWorldWindow(-199 * scale, 443 * scale, 440 * scale, -36 * scale);
  } else if (mode == 3) {
    const double scale = (a + b) / 435;
    setWorldWindow(-400 * scale, 240 * scale, 239 * scale, -239 * scale);
  } else if (mode == 4) {
    setUpMode4(a, b, c);
  }
}

// Undoes a step of any letter: 5, 12, 13 has x = 8 and y = 1, so c = 9 - 4 = 5 and the legs are |5
// - 8| = 3 and |5 - 1| = 4.
Triple parentOf(double a, double b, double c) {
  const double x = c - a;
  const double y = c - b;
  Triple parent;
  parent.c = y + x - std::sqrt(2 * x * y);
  parent.a = std::fabs(parent.c - x);
  parent.b = std::fabs(parent.c - y);
  if (parent.b < parent.a) std::swap(parent.a, parent.b);
  return parent;
}

void classify(Walk& walk, double a, double b, double c) {
  double& seqColour = programState().seqColour;
  if (b - a == walk.parent.b - walk.parent.a) {
    walk.letter = 'S';
    seqColour = 7;
  } else if (c - b == walk.parent.c - walk.parent.b) {
    walk.letter = 'A';
    seqColour = 2;
  } else {
    walk.letter = 'D';
    seqColour = 4;
  }
  // The parent computed for 3, 4, 5 is 0, 1, 1, which passes the test for S, so the base must be
  // set afterwards. Its letter stays out of the path.
  if (c == 5) {
    walk.letter = 'E';
    seqColour = -1;
  } else {
    walk.path.putInFront(walk.letter);
  }
}

void drawPass(Walk& walk, double mode, double a, double b, double c) {
  const double seqColour = programState().seqColour;
  if (mode == 1) drawMode1(a, b, c, walk.depth, seqColour, walk.prevEdge);
  if (mode == 2) drawMode2(a, b, c, seqColour);
  if (mode == 3) drawMode3(a, b, c, seqColour);
  if (mode == 4) drawMode4(a, b, c, seqColour);
}

}  // namespace

void drawTriple(double a, double b, double c) {
  const double mode = programState().mode;
  Walk walk;
  // Mode 5 clears the screen and draws the menu itself, before anything can be seen.
  if (mode != 5) {
    clearScreen();
    showMenu();
    setTextCursor(2, 1);
  }
  setUpWindow(mode, a, b, c);
  for (;;) {
    walk.parent = parentOf(a, b, c);
    classify(walk, a, b, c);
    if (mode == 5) {
      drawMode5();
      return;
    }
    drawPass(walk, mode, a, b, c);
    printPassLine(walk, a, b, c);
    if (walkEnds(c)) break;
    a = walk.parent.a;
    b = walk.parent.b;
    c = walk.parent.c;
    walk.depth += 1;
  }
  closeWalk(walk);
}
