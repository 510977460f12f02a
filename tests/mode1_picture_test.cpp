// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_facts.h"

namespace {

using namespace pictureFacts;

// Runs key scripts that end in mode 1 and checks single pixels of the pictures they leave. Each
// case pairs a script with the world window its picture should have and a list of facts, which
// expectPictures turns into pixel lookups. The window puts the origin on pixel (149, 443) and lets
// a + c of the largest triple drawn span 420 pixels, so a wrong scale makes facts fail as well as
// a wrong line does.
WorldWindow mode1Window(double a, double c) { return windowAround((a + c) / 420, 149, 443); }

TEST(ModeOnePicture, RectanglesTurnToLineUpWithThePassBefore) {
  // A rectangle is centred on (c, c) and reaches b and a to its sides. For 3, 4, 5 the wide form
  // runs from 1 to 9 and from 2 to 8, the tall one from 2 to 8 and from 1 to 9. The D child 8, 15,
  // 17 starts at x = 17 - 15 = 2 and y = 17 - 8 = 9, where the tall base has its left and top
  // sides. Shared sides are expected in the base's colour 7, since the base is drawn after its
  // child.
  expectPictures({
      {"",
       mode1Window(3, 5),
       {
           {"rectangle corner on the circle", 1, 2, 7},
           {"rectangle corner", 9, 8, 7},
           {"left side", 1, 3, 7},
           {"right side", 9, 6.5, 7},
           {"bottom side", 3, 2, 7},
           {"top side covers the triangle's upper edge", 3, 8, 7},
           {"triangle's vertical edge in seqColour, so -1 as 15", 5, 6.5, 15},
           {"fill point", 4, 7, 8},
           {"triangle inside", 4.5, 7.6, 8},
           {"fill stays in the triangle", 7, 4, 0},
           {"horizontal through the centre, left of the y axis", -2, 5, 8},
           {"horizontal between axis and rectangle", 0.5, 5, 8},
           {"y axis", 0, 3, 8},
           {"x axis", 3, 0, 8},
           {"marker centre", 5, 5, 7},
           {"marker right arm", 5, 5, 7, 3, 0},
           {"marker upper arm covers the triangle edge", 5, 5, 7, 0, -3},
           {"marker left arm covers the horizontal", 5, 5, 7, -3, 0},
       }},
      {"A",
       mode1Window(5, 13),
       {
           {"A child's left side on x = 1", 1, 15, 10},
           {"A child's bottom, right of the base rectangle", 15, 8, 10},
           {"A child's triangle in seqColour 2", 13, 15.5, 2},
           {"A child's fill", 13 - 5.0 / 3, 18 - 5.0 / 3, 8},
           {"base keeps the wide form: left side on the shared line", 1, 5, 7},
           {"base's top side covers the A child's bottom", 3, 8, 7},
           {"base's right side", 9, 5, 7},
           {"no tall side", 3, 6, 0},
           {"no triangle fill in the later pass", 4, 7, 0},
           {"no horizontal in the later pass", -2, 5, 0},
       }},
      {"D",
       mode1Window(8, 17),
       {
           {"D child's bottom", 20, 9, 12},
           {"D child's triangle in seqColour 4", 17, 21, 4},
           {"base turns tall: left side on x = 2", 2, 5, 7},
           {"tall right side", 8, 5, 7},
           {"tall top covers the D child's bottom", 5, 9, 7},
           {"tall bottom", 5, 1, 7},
           {"no wide left side", 1, 5, 0},
           {"no wide top side", 3, 8, 0},
       }},
      {"S",
       mode1Window(20, 29),
       {
           {"S child's left side", 8, 30, 15},
           {"S child's bottom", 30, 9, 15},
           {"S child's triangle in seqColour 7", 29, 40, 7},
           {"S child's fill", 29 - 20.0 / 3, 49 - 20.0 / 3, 8},
           {"base turns tall: right side on the S child's left side", 8, 5, 7},
           {"shared corner drawn last by the base", 8, 9, 7},
           {"tall left side", 2, 5, 7},
           {"no wide right side", 9, 5, 0},
       }},
      {"[A ]",
       mode1Window(5, 13),
       {
           {"a key stops the walk after the A child", 1, 15, 10},
           {"no base rectangle", 1, 5, 0},
           {"no base rectangle's right side", 9, 5, 0},
           {"no base marker", 5, 5, 7, 0, 0, true},
       }},
  });
}

}  // namespace
