// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "screen/palette.h"

namespace {

// Measures how far apart the colours of the paper palette look and requires a minimum for those
// that share a picture. A colour goes from its sRGB channels to linear light and on to Lab, where
// distance takes the straight line between two points. The tests read paperPalette by colour
// number, with entry 0 as the paper.
struct Lab {
  double l;
  double a;
  double b;
};

// Undoes the sRGB curve, which is a straight line near black and a power above; the weighted sums
// in labOf hold only for linear light.
double linearChannel(std::uint8_t channel) {
  const double value = channel / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

using Matrix = std::array<std::array<double, 3>, 3>;

// Full sight, and Machado, Oliveira and Fernandes's (2009) dichromats at severity 1, in linear RGB.
struct Sight {
  const char* name;
  Matrix matrix;
};
// clang-format off
constexpr Sight sights[] = {
    {"full sight", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};
// clang-format on

// sRGB in CIE L*a*b* under D65 as `matrix` sees it, where a distance of about 2.3 is the least the
// eye tells apart.
Lab labOf(Rgb colour, const Matrix& matrix = sights[0].matrix) {
  const std::array<double, 3> linear{linearChannel(colour.r), linearChannel(colour.g), linearChannel(colour.b)};
  std::array<double, 3> seen{};
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j) seen[i] += matrix[i][j] * linear[j];
    seen[i] = std::clamp(seen[i], 0.0, 1.0);
  }
  const auto [r, g, b] = seen;
  const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : t * 24389 / 27 / 116 + 16.0 / 116; };
  const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
  const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
  const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
  return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

double distance(Rgb first, Rgb second, const Matrix& matrix = sights[0].matrix) {
  const Lab p = labOf(first, matrix);
  const Lab q = labOf(second, matrix);
  return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

// The contrast ratio of two colours by their relative luminance, from 1 (none) to 21 (black on white).
double contrast(Rgb first, Rgb second) {
  const auto luminance = [](Rgb colour) {
    return 0.2126 * linearChannel(colour.r) + 0.7152 * linearChannel(colour.g) + 0.0722 * linearChannel(colour.b);
  };
  const double one = luminance(first);
  const double other = luminance(second);
  return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

TEST(PaperPalette, ThePaperIsWhite) {
  const Rgb paper = paperPalette()[0];
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((std::array{paper.r, paper.g, paper.b}), (std::array<std::uint8_t, 3>{255, 255, 255}));
}

// Colour 8 draws both the axes and the fills, which lie under 7's lines: on the title's background
// 7 stands out at 7.99 and 8 at 2.49, and on paper 7 prints at 10.24 and 8 at 3.09.
TEST(PaperPalette, LightGreyStandsOutMoreThanDarkGrey) {
  auto frame = std::make_unique<Frame>();
  frame->background = 8;
  const struct {
    const char* where;
    std::array<Rgb, 16> palette;
  } looks[] = {{"screen", framePalette(*frame)}, {"paper", paperPalette()}};
  for (const auto& look : looks) {
    const Rgb background = look.palette[0];
    EXPECT_GT(contrast(look.palette[7], background), 2 * contrast(look.palette[8], background)) << look.where;
  }
}

// The numbers are palette indices; one listed twice would be at distance 0 from itself and fail.
struct Picture {
  const char* what;
  std::vector<int> colours;
};

// The colours that each picture puts side by side, the background among them.
const Picture pictures[] = {
    {"title: shadow, body, face and credit line", {0, 7, 3, 15}},
    {"menu bar: hot letters and words", {0, 11, 7}},
    {"mode 1: axes and fill, triangles, rectangles, marker, lines, letters", {0, 8, 7, 2, 4, 15, 10, 12, 11}},
    {"modes 2 to 4: axes and fill, the sequences and the base, lines, letters", {0, 8, 7, 15, 10, 12, 11}},
    {"mode 5: lines, circle, base and its fill, followers, labels, digit", {0, 8, 7, 9, 1, 10, 12, 15, 11}},
    {"the entry: prompt, messages, menu", {0, 15, 12, 11, 7}},
};

// The colours drawn as a line or as text.
constexpr std::size_t lineColours[] = {2, 4, 7, 8, 9, 10, 11, 12, 15};

struct Look {
  const char* name;
  std::array<Rgb, 16> palette;
};
const Look looks[] = {{"contrast", contrastPalette()}, {"paper", paperPalette()}};

// The least distance of two colours that one picture shows, as `sight` sees them.
double leastDistance(const std::array<Rgb, 16>& palette, const Sight& sight, std::string& where) {
  double least = 1e9;
  for (const Picture& picture : pictures) {
    for (std::size_t i = 0; i < picture.colours.size(); ++i) {
      for (std::size_t j = i + 1; j < picture.colours.size(); ++j) {
        const int first = picture.colours[i];
        const int second = picture.colours[j];
        const double apart = distance(palette[std::size_t(first)], palette[std::size_t(second)], sight.matrix);
        if (apart < least) {
          least = apart;
          where = std::string(picture.what) + ": colours " + std::to_string(first) + " and " + std::to_string(second);
        }
      }
    }
  }
  return least;
}

// Every two colours that one picture shows stay well apart: 25 for full sight, and 20 for each
// dichromat. The screen's palette stays as it is, at least 28.2 apart for full sight but only 6.3 for
// protanopia, 13.8 for deuteranopia and 14.7 for tritanopia.
TEST(Palettes, ColoursShownTogetherStayApart) {
  for (const Look& look : looks) {
    for (const Sight& sight : sights) {
      std::string where;
      const double least = leastDistance(look.palette, sight, where);
      EXPECT_GE(least, &sight == sights ? 25 : 20) << look.name << ", " << sight.name << ", " << where;
    }
  }
}

// A projector washes out what is dim: every line and text stands at least 3 : 1 on the background,
// where the screen's red (4) stands at 2.71 on black.
TEST(Palettes, LinesAndTextsStandOutFromTheBackground) {
  for (const Look& look : looks) {
    for (const std::size_t colour : lineColours) {
      EXPECT_GE(contrast(look.palette[colour], look.palette[0]), 3.0) << look.name << ", colour " << colour;
    }
  }
}

// On a grey copy A (10), S (15) and D (12) are told apart by lightness alone, and the axes and fills
// (8) lie lighter than all three.
TEST(PaperPalette, SequencesDifferInLightness) {
  const auto palette = paperPalette();
  constexpr std::size_t sequences[] = {10, 15, 12};
  for (const std::size_t one : sequences) {
    EXPECT_GT(labOf(palette[8]).l, labOf(palette[one]).l) << "colour " << one;
    for (const std::size_t other : sequences) {
      if (one < other) {
        EXPECT_GE(std::abs(labOf(palette[one]).l - labOf(palette[other]).l), 20) << one << ", " << other;
      }
    }
  }
}

// The contrast palette keeps the dark background whatever the frame's.
TEST(ContrastPalette, TheBackgroundIsDark) {
  auto frame = std::make_unique<Frame>();
  frame->background = 8;
  EXPECT_LE(labOf(paletteOf(PaletteName::contrast, *frame)[0]).l, 10);
}

}  // namespace
