// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/headless/headless_session.h"
#include "test_helpers.h"

namespace {

// Pixels set right of each row's text: what the mode drew.
int drawnPixelsOffText(const HeadlessResult& result) {
  int drawn = 0;
  for (int row = 0; row < textRows; ++row) {
    const std::string& line = result.textLines.at(static_cast<std::size_t>(row));
    // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
    // skipped, so "ü" is two bytes but one cell.
    const auto cells = std::count_if(line.begin(), line.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
    for (int y = row * cellHeight; y < (row + 1) * cellHeight; ++y) {
      // Each pixel row is counted only from the column after the text, so the letters' own pixels
      // cannot pass for a drawing. A line must not be wider than the frame, or the range would be
      // reversed.
      const auto first = result.frame.pixels.begin() + y * frameWidth;
      drawn += static_cast<int>(
          std::count_if(first + cells * cellWidth, first + frameWidth, [](auto pixel) { return pixel != 0; }));
    }
  }
  return drawn;
}

// 200 S steps gave the last finite doubles, 201 infinities and 202 NaN; 450 S steps take c past 10^308,
// where a drawing divides its numbers by a power of two.
TEST(DeepTriples, DrawnAndWalkedBackInEveryMode) {
  for (const char mode : {'1', '2', '3', '4'}) {
    for (const int steps : {200, 201, 202, 450}) {
      const std::string name = std::to_string(steps) + " S steps in mode " + mode;
      // The limit of 1000 lies well above the 450 polls of the longest walk here, so an error
      // means that a walk went astray.
      const HeadlessResult result = runKeyScript(walkOutScript(std::string(1, mode), 'S', steps), "2024-03-05", 1000);
      ASSERT_EQ(result.exitStatus, 0) << name << ": " << result.errors;
      EXPECT_EQ(result.errors, "") << name << ": the walk must reach 3, 4, 5 before the limit";
      // Guards against a drawing that quietly vanishes, which the status and the text would not
      // show.
      EXPECT_GT(drawnPixelsOffText(result), 0) << name;
      for (const std::string& line : result.textLines) {
        EXPECT_EQ(line.find("∞"), std::string::npos) << name << ": " << line;
        EXPECT_EQ(line.find("NaN"), std::string::npos) << name << ": " << line;
      }
    }
  }
}

// The walk keeps nothing per pass; tools/measure-memory shows that its memory stays flat.
TEST(LongWalk, AMillionPassesWalkBackToTheBase) {
  // A walk polls once per step, 999,999 times here, which is one fewer than the limit of 1e6.
  const HeadlessResult result = runKeyScript("N2000001,2000002000000,2000002000001<Enter><Enter>", "2024-03-05", 1e6);
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.textLines.at(1), "A 2000001 2000002000000 2000002000001 =>");
  // The count "(999999)..." takes 11 of the row's 80 columns, which leaves 69 letters.
  EXPECT_EQ(result.textLines.at(28), "(999999)..." + std::string(69, 'A'));
}

TEST(KeysFile, AnyBytesGiveKeysOrOneLineWithStatusTwo) {
  struct BytesCase {
    const char* name;
    std::string bytes;
    int exitStatus;
    const char* errorPart;
  };
  // Starting at 255 puts a byte that can never begin a UTF-8 sequence at offset 0, so the expected
  // message is fixed.
  std::string everyByte;
  for (int byte = 255; byte >= 0; --byte) everyByte += static_cast<char>(byte);
  // Byte offsets count from 0 and script characters from 1, so the second byte of "A\x01" is
  // character 2. Bytes with a NUL need an explicit length, or the string would end at it.
  const BytesCase cases[] = {
      {"line ends are skipped", "S\r\nA\n", 0, ""},
      {"a byte that starts no sequence", "AB\xFF", 2, "invalid UTF-8 at byte offset 2"},
      {"a sequence cut short by the end", "S\xC3", 2, "invalid UTF-8 at byte offset 1"},
      {"an overlong sequence", std::string("\xC0\x80", 2), 2, "invalid UTF-8 at byte offset 0"},
      {"a surrogate", "SS\xED\xA0\x80", 2, "invalid UTF-8 at byte offset 2"},
      {"a continuation byte alone", "S\x80S", 2, "invalid UTF-8 at byte offset 1"},
      {"a NUL byte", std::string("A\0B", 3), 2, "at script character 2"},
      {"a control character", "A\x01", 2, "at script character 2"},
      {"every byte, highest first", everyByte, 2, "invalid UTF-8 at byte offset 0"},
  };
  HeadlessOptions options;
  // A name of its own: the sanitizer suite runs this test at the same time.
  std::string path = testing::TempDir() + "quolvane_trust_keys_XXXXXX";
  // mkstemp writes the unique name into path and creates the file, so path must be final before it
  // is copied into the options. Only the name is needed, hence the descriptor is closed at once.
  close(mkstemp(path.data()));
  options.keysFile = path;
  for (const BytesCase& test : cases) {
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // runHeadless opens the file. Opening it also empties what the last case wrote, and binary
    // mode keeps the line ends as given.
    std::ofstream(*options.keysFile, std::ios::binary) << test.bytes;
    std::ostringstream err;
    EXPECT_EQ(runHeadless(options, err), test.exitStatus) << test.name;
    const std::string errors = err.str();
    if (std::string(test.errorPart).empty()) {
      EXPECT_EQ(errors, "") << test.name;
    } else {
      EXPECT_NE(errors.find(test.errorPart), std::string::npos) << test.name << ": " << errors;
      EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << test.name << ": " << errors;
    }
  }
  // The loop uses EXPECT rather than ASSERT, so a failed case still gets here and the file is
  // removed.
  std::remove(path.c_str());
}

}  // namespace
