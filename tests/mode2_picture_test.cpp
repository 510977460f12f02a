// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_facts.h"

namespace {

using namespace pictureFacts;

// Checks the pixels of mode 2, where a wide and a tall rectangle of one triple form a cross around
// the origin. The scripts cover the base alone, an A child with the base inside it, and a walk
// stopped after the child. In each window b of the largest triple spans 420 pixels from the origin
// at pixel (199, 443).
WorldWindow mode2Window(double b) { return windowAround(b / 420, 199, 443); }

TEST(ModeTwoPicture, CrossOutlineWithChordsOrTheBaseTriangle) {
  // For the A child with b = 12 a unit is 35 pixels, so the inner corner (5, 5) falls on pixel
  // (374, 268). Chord facts have a reach of 1: a wanted chord needs one matching pixel around the
  // point, an unwanted one must be absent from them all. The rising chord climbs 17 over 17, which
  // puts x = 9 at y = -12 + 14 = 2.
  expectPictures({
      {"2",
       mode2Window(4),
       {
           {"triangle edge covers the y axis", 0, 2, 7},
           {"triangle's upper edge", 1.5, 4, 7},
           {"fill point", 1, 3, 8},
           {"triangle inside", 0.4, 3.6, 8},
           {"fill stays in the triangle, below the hypotenuse", 2, 1.5, 0},
           {"no rising chord", 2, 1, 8, 0, 0, true, 1},
           {"no falling chord", 0.5, 0.5, 8, 0, 0, true, 1},
           {"outline from the inner corner up", 3, 3.5, 7},
           {"outline's top, left of the y axis", -1, 4, 7},
           {"outline's right side", 4, 1.5, 7},
           {"outline back to the inner corner", 3.5, 3, 7},
           {"x axis", -1, 0, 8},
           {"y axis below the triangle", 0, -0.2, 8},
       }},
      {"A2",
       mode2Window(12),
       {
           {"rising chord (-5, -12)-(12, 5)", 9, 2, 8, 0, 0, false, 1},
           {"falling chord (-5, 12)-(12, -5)", 6, 1, 8, 0, 0, false, 1},
           {"outline up from (5, 5) in 8 + 2", 5, 8, 10},
           {"outline's top", 2, 12, 10},
           {"outline's right side", 12, 2.5, 10},
           {"outline's lower edge of the arm", 8, 5, 10},
           {"inner corner", 5, 5, 10},
           {"no inner side of the wide rectangle", 3, 5, 0},
           {"no inner side of the tall rectangle", 5, 3, 0},
           {"base pass draws its triangle inside", 0, 2, 7},
           {"base triangle filled", 1, 3, 8},
           {"base outline", 4, 1.5, 7},
       }},
      {"2[A ]",
       mode2Window(12),
       {
           {"a key stops the walk after the A child", 5, 8, 10},
           {"its chord", 9, 2, 8, 0, 0, false, 1},
           {"no base triangle over the y axis", 0, 2, 8},
           {"no base fill", 1, 3, 0},
       }},
  });
}

}  // namespace
