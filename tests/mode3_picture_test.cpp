// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_facts.h"

namespace {

using namespace pictureFacts;

// Checks the pixels of mode 3, whose squares all share the origin as their centre at pixel (400,
// 240). The window makes the outer square's side, a + b of the largest triple, 435 pixels long.
// The scripts draw the base alone, then an A child around it, then that child with the walk
// stopped before the base.
WorldWindow mode3Window(double a, double b) { return windowAround((a + b) / 435, 400, 240); }

TEST(ModeThreePicture, SquaresOfOnePassFitIntoTheNext) {
  // The outer square reaches (a + b) / 2 from the centre and the central one half the difference
  // of a and b. For 3, 4 these are 3.5 and 0.5; for the child 5, 12 they are 8.5 and 3.5, so its
  // central square is the base's outer square. The point (3.5, 2) on that shared side therefore
  // tells the passes apart: 7 once the base is drawn, 10 when the walk stopped before it.
  expectPictures({
      {"3",
       mode3Window(3, 4),
       {
           {"outer corner upper right", 3.5, 3.5, 7},
           {"outer corner lower left", -3.5, -3.5, 7},
           {"outer corner upper left", -3.5, 3.5, 7},
           {"outer corner lower right", 3.5, -3.5, 7},
           {"outer right side", 3.5, 2, 7},
           {"outer top side", -2, 3.5, 7},
           {"central square's top", 0, 0.5, 7},
           {"central square's right", 0.5, -0.2, 7},
           {"tilted corner on the bottom side", -0.5, -3.5, 7},
           {"tilted corner on the right side", 3.5, -0.5, 7},
           {"lower left diagonal", -2, -1.5, 7, 0, 0, false, 1},
           {"upper left diagonal", -1.5, 2, 7, 0, 0, false, 1},
           {"upper right diagonal", 2, 1.5, 7, 0, 0, false, 1},
           {"lower right diagonal", 1.5, -2, 7, 0, 0, false, 1},
           {"marker centre", 0, 0, 7},
           {"marker lower arm", 0, 0, 7, 0, 3},
           {"marker left arm", 0, 0, 7, -3, 0},
           {"central square empty beside the marker", 0.25, -0.25, 0},
           {"fill point in the lower left corner triangle", -2, -2, 8},
           {"corner triangle inside", -3, -3, 8},
           {"fill stops at the diagonal", -1.5, -1.5, 0},
           {"upper right corner triangle not filled", 3, 3, 0},
           {"inside the tilted square not filled", 1.5, 1.5, 0},
       }},
      {"A3",
       mode3Window(5, 12),
       {
           {"A child's outer corner", 8.5, 8.5, 10},
           {"A child's outer corner lower left", -8.5, -8.5, 10},
           {"A child's left side", -8.5, 0, 10},
           {"A child's rectangle side beyond the base", 3.5, 6, 10},
           {"A child's tilted corner", -3.5, -8.5, 10},
           {"A child's tilted corner on the right side", 8.5, -3.5, 10},
           {"A child's upper right diagonal", 6, 2.5, 10, 0, 0, false, 1},
           {"its central square is the base's outer square", 3.5, 2, 7},
           {"base's outer corner", -3.5, -3.5, 7},
           {"base marker", 0, 0, 7},
           {"base fill", -3, -3, 8},
       }},
      {"3[A ]",
       mode3Window(5, 12),
       {
           {"a key stops the walk after the A child", 8.5, 8.5, 10},
           {"central square keeps the A child's colour", 3.5, 2, 10},
           {"no marker", 0, 0, 0},
           {"no fill", -3, -3, 0},
       }},
  });
}

}  // namespace
