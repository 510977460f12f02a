// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "screen/palette.h"

namespace {

struct Lab {
  double l;
  double a;
  double b;
};

double linearChannel(std::uint8_t channel) {
  const double value = channel / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// sRGB in CIE L*a*b* under D65, where a distance of about 2.3 is the least the eye tells apart.
Lab labOf(Rgb colour) {
  const double r = linearChannel(colour.r);
  const double g = linearChannel(colour.g);
  const double b = linearChannel(colour.b);
  const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : t * 24389 / 27 / 116 + 16.0 / 116; };
  const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
  const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
  const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
  return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

double distance(Rgb first, Rgb second) {
  const Lab p = labOf(first);
  const Lab q = labOf(second);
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
  EXPECT_EQ((std::array{paper.r, paper.g, paper.b}), (std::array<std::uint8_t, 3>{255, 255, 255}));
}

// Colour 8 draws both the axes and the fills, which lie under 7's lines: on the title's background
// 7 stands out at 7.99 and 8 at 2.49, and on paper 7 prints at 8.06 and 8 at 2.46.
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

struct Picture {
  const char* what;
  std::vector<int> colours;
};

// Every two colours that one picture shows, the paper among them, stay well apart in print.
TEST(PaperPalette, ColoursShownTogetherStayApart) {
  const Picture pictures[] = {
      {"title: shadow, body, face and credit line", {0, 7, 3, 15}},
      {"menu bar: hot letters and words", {0, 11, 7}},
      {"mode 1: axes and fill, triangles, rectangles, marker, lines, letters", {0, 8, 7, 2, 4, 15, 10, 12, 11}},
      {"modes 2 to 4: axes and fill, the sequences and the base, lines, letters", {0, 8, 7, 15, 10, 12, 11}},
      {"mode 5: lines, circle, base and its fill, followers, labels, digit", {0, 8, 7, 9, 1, 10, 12, 15, 11}},
      {"the entry: prompt, messages, menu", {0, 15, 12, 11, 7}},
  };
  constexpr double leastApart = 25;
  const auto palette = paperPalette();
  for (const Picture& picture : pictures) {
    for (std::size_t i = 0; i < picture.colours.size(); ++i) {
      for (std::size_t j = i + 1; j < picture.colours.size(); ++j) {
        const int first = picture.colours[i];
        const int second = picture.colours[j];
        EXPECT_GE(distance(palette[std::size_t(first)], palette[std::size_t(second)]), leastApart)
            << picture.what << ": colours " << first << " and " << second;
      }
    }
  }
}

}  // namespace
