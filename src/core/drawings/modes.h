// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>

#include "drawings/labels.h"
#include "drawings/mode_pictures.h"
#include "triples/triple.h"

struct Screen;

// What sets one display mode apart; drawTriple reads its row.
struct ModeDrawing {
  // The world window: `span` world units of the given triple over `spanPixels` pixels, with the world
  // origin on pixel (originColumn, originRow).
  double (*span)(const Triple& given, int shift);
  double spanPixels;
  int originColumn;
  int originRow;
  // What the mode draws before its walk, or nothing.
  void (*drawBefore)(Screen& screen, const Triple& given, int shift);
  // One pass of the walk, with the edge it lines up with and leaves; nothing for a mode without a walk.
  void (*drawPass)(Screen& screen, const Pass& pass, Whole& edge);
  // The fixed labels and the hint line, printed after the mode digit.
  std::span<const Label> labels;
  // What the picture shows, in German and in English, for a description in words.
  std::string_view germanName;
  std::string_view englishName;
};

// Mode 1 to modeCount.
const ModeDrawing& modeDrawing(int mode);
