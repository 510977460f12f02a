// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawings/modes.h"

#include <array>

#include "drawings/drawn_triple.h"
#include "pages/mode_count.h"
#include "screen/cp437.h"
#include "triples/steps.h"

namespace {

constexpr Label mode1Labels[] = {{29, 28, "Je 8 Tripel bilden Rechteck (2a*2b) für Grafik!"_cp437}};

constexpr Label mode4Labels[] = {
    {22, 43, "Vorschau"_cp437},
    {26, 43, "Aktuell =>"_cp437},
    {6, 48, "30°"_cp437},
    {17, 48, "45°"_cp437},
};

// The world units of the given triple that span a mode's window: mode 1 lays out 2a x 2b rectangles
// around (c, c), mode 2 a cross of arms b, mode 3 squares of side a + b, mode 4 the S child's triangle,
// which reaches 352 pixels above the origin, and mode 5 shows 40 pixels a unit for every triple.
double aPlusC(const Triple& given, int shift) { return drawnNumber(given.a, shift) + drawnNumber(given.c, shift); }
double legB(const Triple& given, int shift) { return drawnNumber(given.b, shift); }
double aPlusB(const Triple& given, int shift) { return drawnNumber(given.a, shift) + drawnNumber(given.b, shift); }
double unit(const Triple&, int) { return 1; }

double sChildB(const Triple& given, int shift) {
  Triple child = given;
  stepS(child);
  return drawnNumber(child.b, shift);
}

// Span, pixels it takes, origin column and row; what comes before the walk, each pass, the labels; the
// picture's name in German and English.
constexpr auto modes = std::to_array<ModeDrawing>({
    {aPlusC, 420, 149, 443, nullptr, drawMode1, mode1Labels, "Rechtecke 2a × 2b", "rectangles 2a × 2b"},
    {legB, 420, 199, 443, nullptr, drawMode2, {}, "Kreuz aus zwei Rechtecken", "cross of two rectangles"},
    {aPlusB,
     435,
     400,
     240,
     nullptr,
     drawMode3,
     {},
     "Quadrate c², (a + b)² und (b − a)²",
     "squares c², (a + b)² and (b − a)²"},
    {sChildB, 352, 529, 375, drawPreviews, drawMode4, mode4Labels, "Vorschau und Größenvergleich",
     "preview and size comparison"},
    {unit, 40, 320, 245, drawUnitCircle, nullptr, {}, "Konstruktion am Einheitskreis", "unit-circle construction"},
});
static_assert(modes.size() == modeCount, "one drawing for each mode");

}  // namespace

const ModeDrawing& modeDrawing(int mode) { return modes.at(static_cast<std::size_t>(mode - 1)); }
