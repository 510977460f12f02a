#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "screen/raster.h"
#include "screen/screen.h"

namespace {

struct Stroke {
  PixelPoint from;
  PixelPoint to;
  int colour;
};

// A few strokes that come back again and again, as axis crosses and markers do: along both axes, steep,
// shallow, diagonal, short, with ends far outside the frame, and one that misses it.
constexpr std::array<Stroke, 17> strokes{{
    {{149, 443}, {149, -57}, 8},
    {{-351, 443}, {149, 443}, 8},
    {{149, 443}, {649, -57}, 8},
    {{0, 0}, {639, 479}, 7},
    {{10, 470}, {630, 300}, 8},
    {{300, -1e15}, {310, 1e15}, 8},
    {{-1e17, 3}, {1e17, 400}, 7},
    {{600, 5}, {20, 479}, 12},
    {{-50, -50}, {-10, 700}, 8},
    // Markers of a few pixels in all eight directions, across the frame's edges, and ends off the grid.
    {{300, 200}, {300, 197}, 7},
    {{300, 200}, {303, 203}, 7},
    {{2, 477}, {-3, 482}, 7},
    {{637, 1}, {642, -4}, 8},
    {{-5, 50}, {20, 50}, 7},
    {{100.5, 100}, {100.5, 110}, 7},
    {{200, 300}, {200.5, 300}, 7},
    {{400, 20}, {410, 30.5}, 8},
}};

// A single pixel anywhere would seldom hit a stroke.
void setPixelOnAStroke(std::mt19937& random, int colour) {
  const Stroke& stroke = strokes[std::uniform_int_distribution<std::size_t>(0, 4)(random)];
  const double t = std::uniform_real_distribution<double>(0, 1)(random);
  setPixel(stroke.from.x + t * (stroke.to.x - stroke.from.x), stroke.from.y + t * (stroke.to.y - stroke.from.y), colour);
}

enum Kind { line, circle, box, pixel, text, fill, scroll, clear };

// Everything else the surface can paint, each in a colour that may or may not be a stroke's. Fills,
// scrolls and clears make every stroke start over, so they come seldom.
void drawSomethingElse(std::mt19937& random) {
  std::uniform_int_distribution<int> x(-40, 680);
  std::uniform_int_distribution<int> y(-40, 520);
  std::uniform_int_distribution<int> colour(0, 15);
  std::discrete_distribution<int> kind({30, 20, 10, 15, 15, 2, 2, 1});
  switch (kind(random)) {
    case line:
      drawLine(x(random), y(random), x(random), y(random), colour(random));
      break;
    case circle:
      drawCircle(x(random), y(random), std::uniform_int_distribution<int>(0, 300)(random), colour(random));
      break;
    case box:
      drawBox(x(random), y(random), x(random), y(random), colour(random));
      break;
    case pixel:
      setPixelOnAStroke(random, colour(random));
      break;
    case text:
      setTextCursor(std::uniform_int_distribution<int>(1, 30)(random), std::uniform_int_distribution<int>(1, 80)(random));
      setColour(colour(random));
      printText(std::string(std::uniform_int_distribution<std::size_t>(1, 100)(random), '#'));
      break;
    case fill:
      fillArea(x(random), y(random), colour(random), colour(random));
      break;
    case scroll:
      setTextCursor(30, 1);
      endLine();
      break;
    case clear:
      clearScreen();
      break;
  }
}

Frame drawSequence(unsigned seed, bool remembered) {
  openGraphicsScreen();
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> which(0, strokes.size() - 1);
  for (int step = 0; step < 400; ++step) {
    const Stroke& stroke = strokes[which(random)];
    if (remembered) {
      rasterStroke(stroke.from, stroke.to, stroke.colour);
    } else {
      rasterLine(stroke.from, stroke.to, stroke.colour);
    }
    for (int others = std::uniform_int_distribution<int>(0, 4)(random); others > 0; --others) {
      drawSomethingElse(random);
    }
  }
  return screenFrame();
}

// A stroke drawn before repairs only where other writes went since; the frame must be what drawing every
// stroke whole leaves.
TEST(RememberedStrokeTest, LeavesWhatAWholeLineLeaves) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    const Frame whole = drawSequence(seed, false);
    const Frame repaired = drawSequence(seed, true);
    EXPECT_TRUE(repaired.pixels == whole.pixels) << "seed " << seed;
  }
}

}  // namespace
