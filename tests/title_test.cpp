// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "program/program.h"
#include "drawings/program_state.h"
#include "screen/screen.h"
#include "screen/surface_state.h"
#include "pages/title.h"
#include "screen/vector_font.h"

namespace {

// Records the frames and pauses and answers a fixed date; whenever the program waits for a key, Q is pressed.
class ClockHost : public Host {
 public:
  std::string date = "03-05-2024";
  std::vector<double> pauses;
  std::vector<Frame> frames;
  bool pressed = false;
  void present(const Frame& frame) override { frames.push_back(frame); }
  bool keyWaiting() override { return pressed; }
  std::string readKey() override { return std::exchange(pressed, false) ? "Q" : ""; }
  void waitForKey() override { pressed = true; }
  void pause(double ticks) override { pauses.push_back(ticks); }
  std::string dateText() override { return date; }
};

int pixelAt(const Frame& frame, int x, int y) { return frame.pixels[static_cast<std::size_t>(y * frameWidth + x)]; }

int pixelAt(int x, int y) { return pixelAt(screenFrame(), x, y); }

std::string rowText(int row, int firstColumn, int lastColumn) {
  std::string text;
  for (int column = firstColumn; column <= lastColumn; ++column) {
    const TextCell& cell = screenText()[static_cast<std::size_t>((row - 1) * textColumns + column - 1)];
    text += cell.written ? static_cast<char>(cell.character) : '~';
  }
  return text;
}

class TitleTest : public testing::Test {
 protected:
  void SetUp() override {
    attachHost(host);
    openGraphicsScreen();
    loadGlyphs();
  }
  ClockHost host;
};

struct Copy {
  int x;
  int baseRow;
  int colour;
};

TEST_F(TitleTest, ShadowBodyAndFaceStartOnTheirDiagonal) {
  showTitle("quolvane", 7, 3, 15);
  // The left stroke of "q" runs from 1 to 5 units above the base line, at the copy's start column.
  std::vector<Copy> copies{{43, 281, 7}};
  for (int i = 0; i <= 10; ++i) copies.push_back({44 + i, 280 - i, 3});
  copies.push_back({55, 269, 15});
  for (const Copy& copy : copies) {
    for (int y = copy.baseRow - 60; y <= copy.baseRow - 12; ++y) {
      ASSERT_EQ(pixelAt(copy.x, y), copy.colour) << "column " << copy.x << " row " << y;
    }
  }
  for (int y = 0; y < frameHeight; ++y) ASSERT_EQ(pixelAt(42, y), 0) << "row " << y;
  EXPECT_EQ(pixelAt(55, 208), 0);

  EXPECT_EQ(surface().cursorX, 55 + 576);
  EXPECT_EQ(surface().cursorY, 269);
  EXPECT_EQ(surface().drawingScale, 4);
  EXPECT_EQ(surface().textColour, 15);
  EXPECT_EQ(screenFrame().background, 8) << "colour 0 shows dark blue";
  EXPECT_EQ(host.pauses, std::vector<double>{36});
}

TEST_F(TitleTest, CreditLineCarriesTheMonthAndYear) {
  const std::string credit = "       Ewald Tannrik              (ohne Adresse)               Kopie ";
  ASSERT_EQ(credit.size(), 69u);
  struct Case {
    const char* date;
    const char* stamp;
  };
  const Case cases[] = {{"03-05-2024", "03-24"}, {"12-31-1999", "12-99"}, {"01-01-2100", "01-00"}};
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.date);
    host.date = testCase.date;
    SetUp();
    showTitle("quolvane", 7, 3, 15);
    EXPECT_EQ(rowText(22, 1, 80), credit + testCase.stamp + "~~~~~~");
    EXPECT_EQ(textRow(), 22);
    EXPECT_EQ(surface().textColumn, 75);
  }
}

TEST_F(TitleTest, StartUpShowsTheTitleOnDarkBlueInItsFirstTwoFrames) {
  resetProgramState();
  runProgram();
  ASSERT_GE(host.frames.size(), 3u);
  EXPECT_EQ(host.pauses, (std::vector<double>{36, 36}));
  for (const Frame& frame : {host.frames[0], host.frames[1]}) {
    EXPECT_EQ(frame.background, 8);
    EXPECT_EQ(pixelAt(frame, 55, 230), 15) << "the face of the title";
    int creditPixels = 0;
    for (int y = 336; y < 352; ++y) {
      for (int x = 0; x < frameWidth; ++x) creditPixels += pixelAt(frame, x, y) == 15;
    }
    EXPECT_GT(creditPixels, 0) << "the credit line";
  }
}

}  // namespace
