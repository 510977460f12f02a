/*
 * Runs the headless program on input at its limits: triples grown past the exact range until they
 * turn into infinity and NaN, a walk that never returns to the base, and key files of arbitrary
 * bytes. The first two go through runKeyScript, where the walk limit is what ends the last walk;
 * the third writes a temporary file and calls runHeadless on it. Text rows, the exit status and
 * the error text are compared, and for the overflow cases also whether anything was drawn.
 */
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

namespace {

// Pixels set in the rows that hold no text: what the mode drew.
int drawnPixelsOffText(const HeadlessResult& result) {
  int drawn = 0;
  for (int row = 0; row < textRows; ++row) {
    // Glyphs set pixels too, so a row with text is left out; otherwise the pass lines would count
    // as a drawing.
    if (!result.textLines.at(static_cast<std::size_t>(row)).empty()) continue;
    // A text row covers cellHeight lines of frameWidth pixels, stored one after another.
    const auto first = result.frame.pixels.begin() + row * cellHeight * frameWidth;
    drawn += static_cast<int>(std::count_if(first, first + cellHeight * frameWidth, [](auto pixel) { return pixel != 0; }));
  }
  return drawn;
}

// The mode, then S steps of which each but the last is cut short by a key; the last walk runs on
// to the walk limit, since a triple past the exact range never gets back to 3, 4, 5.
std::string sSteps(char mode, int count) {
  // For mode 1 and a count of 3 this gives 1[SX][SX]S.
  std::string script(1, mode);
  for (int i = 1; i < count; ++i) script += "[SX]";
  return script + "S";
}

TEST(PastTheExactRange, InfinityAndNaNPrintAsTextAndDrawNothing) {
  struct RangeCase {
    const char* name;
    char mode;
    int steps;
    std::vector<std::string> rowsFromTwo;
    bool drawn;
  };
  const std::string finite = "S 4.53462313947237048E+153 4.53462313947237048E+153 6.41292554409268924E+153 =>";
  // Shared by the 202-step case of mode 4; at 201 steps the +S line still ends in ∞ and is written
  // out there.
  const std::vector<std::string> nanPreviews = {"  +S NaN  NaN  NaN", "  +D NaN  NaN  NaN", "  +A NaN  NaN  NaN"};
  const RangeCase cases[] = {
      {"200 steps are still finite and drawn", '1', 200, {finite}, true},
      {"201 steps overflow, mode 1", '1', 201, {"D ∞ ∞ ∞ =>", ""}, false},
      {"201 steps overflow, mode 2", '2', 201, {"D ∞ ∞ ∞ =>", ""}, false},
      {"201 steps overflow, mode 3", '3', 201, {"D ∞ ∞ ∞ =>", ""}, false},
      {"201 steps overflow, mode 4",
       '4',
       201,
       {"  +S NaN  NaN  ∞", "  +D NaN  NaN  NaN", "  +A NaN  NaN  NaN", "D ∞ ∞ ∞ =>", ""},
       false},
      {"202 steps give NaN, which lists no pass line, mode 1", '1', 202, {""}, false},
      {"202 steps give NaN, mode 2", '2', 202, {""}, false},
      {"202 steps give NaN, mode 3", '3', 202, {""}, false},
      {"202 steps give NaN, mode 4", '4', 202, {nanPreviews[0], nanPreviews[1], nanPreviews[2], ""}, false},
      {"250 steps", '1', 250, {""}, false},
  };
  for (const RangeCase& test : cases) {
    // The limit of 30 ends the last walk, which would otherwise go on for ever.
    const HeadlessResult result = runKeyScript(sSteps(test.mode, test.steps), "2024-03-05", 30);
    ASSERT_EQ(result.exitStatus, 0) << test.name << ": " << result.errors;
    for (std::size_t i = 0; i < test.rowsFromTwo.size(); ++i) {
      // Entry 0 is row 2, at index 1 of textLines. An empty last entry checks that nothing follows
      // the listed rows.
      EXPECT_EQ(result.textLines.at(i + 1), test.rowsFromTwo[i]) << test.name << ", row " << i + 2;
    }
    EXPECT_EQ(drawnPixelsOffText(result) > 0, test.drawn) << test.name;
  }
}

// The walk keeps nothing per pass; tools/measure-memory shows that its memory stays flat.
TEST(EndlessWalk, AMillionPassesRunToTheWalkLimit) {
  const HeadlessResult result = runKeyScript(std::string(21, 'S'), "2024-03-05", 1e6);
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_NE(result.errors.find("--walk-limit"), std::string::npos) << result.errors;
  // The legs of an exact S triple differ by one, yet both print as 41961001862379592. The triple
  // is past the exact range, so its walk cannot end at 3, 4, 5.
  EXPECT_EQ(result.textLines.at(1), "S 41961001862379592 41961001862379592 59341817924539920 =>");
}

TEST(KeysFile, AnyBytesGiveKeysOrOneLineWithStatusTwo) {
  struct BytesCase {
    const char* name;
    std::string bytes;
    int exitStatus;
    const char* errorPart;
  };
  std::string everyByte;
  // Starts at 255, a byte that is never valid in UTF-8, so the error must be at offset 0.
  for (int byte = 255; byte >= 0; --byte) everyByte += static_cast<char>(byte);
  // Byte offsets count from 0 and name the first byte of the bad sequence; script characters count
  // from 1. The NUL case passes its length, since a plain literal would end at the NUL.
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
  // mkstemp creates the file and replaces the X's in path, so the name may be copied into options
  // only afterwards. The descriptor is closed because the file is reopened by name.
  close(mkstemp(path.data()));
  options.keysFile = path;
  for (const BytesCase& test : cases) {
    // The temporary stream empties the file, writes and closes at the end of this statement,
    // before runHeadless reads it. Binary mode keeps the bytes as given.
    std::ofstream(*options.keysFile, std::ios::binary) << test.bytes;
    std::ostringstream err;
    EXPECT_EQ(runHeadless(options, err), test.exitStatus) << test.name;
    const std::string errors = err.str();
    // An empty errorPart needs its own branch: find would match it in any text, while here no
    // error output is allowed at all.
    if (std::string(test.errorPart).empty()) {
      EXPECT_EQ(errors, "") << test.name;
    } else {
      EXPECT_NE(errors.find(test.errorPart), std::string::npos) << test.name << ": " << errors;
      EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << test.name << ": " << errors;
    }
  }
  std::remove(path.c_str());
}

}  // namespace
