// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/headless/frame_files.h"
#include "hosts/headless/headless_session.h"
#include "test_helpers.h"

namespace {

std::string hexHash(std::uint64_t hash) {
  std::ostringstream text;
  text << std::hex << std::setw(16) << std::setfill('0') << hash;
  return text.str();
}

// The exit status, the digest of the frame's pixels and its colour 0, and the digest of the text rows.
std::string digestOf(const HeadlessResult& result) {
  const Frame& frame = result.frame;
  const std::uint64_t pixels = hashBytes(&frame.background, 1, hashBytes(frame.pixels.data(), frame.pixels.size()));
  std::string text;
  for (const std::string& line : result.textLines) text += line + "\n";
  const std::uint64_t rows = hashBytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  return std::to_string(result.exitStatus) + " " + hexHash(pixels) + " " + hexHash(rows);
}

// A line of the list: the digest, its three fields parted by blanks, then a blank and the script, which
// may hold blanks of its own.
struct GoldenLine {
  std::string digest;
  std::string script;
};

std::vector<GoldenLine> goldenLines(const std::string& path) {
  std::ifstream file(path);
  std::vector<GoldenLine> lines;
  for (std::string line; std::getline(file, line);) {
    std::size_t end = 0;
    for (int field = 0; field < 3 && end != std::string::npos; ++field) end = line.find(' ', end + (field > 0));
    if (end == std::string::npos) {
      lines.push_back({line, ""});
    } else {
      lines.push_back({line.substr(0, end), line.substr(end + 1)});
    }
  }
  return lines;
}

// Every script of the list must still give the frame and text it gave when the list was recorded. A
// changed one leaves its frame and text in the build's tests/golden-actual/ to look at; a change that is
// meant to alter pictures records the list again from frames.txt there.
TEST(GoldenFrames, EveryScriptGivesTheRecordedFrameAndText) {
  const auto lines = goldenLines(std::string(QUOLVANE_GOLDEN_DIR) + "/frames.txt");
  ASSERT_FALSE(lines.empty());
  const std::filesystem::path folder = QUOLVANE_GOLDEN_ACTUAL_DIR;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream actual(folder / "frames.txt");
  int changed = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const HeadlessResult result = runKeyScript(lines[i].script);
    const std::string digest = digestOf(result);
    actual << digest << (lines[i].script.empty() ? "" : " ") << lines[i].script << "\n";
    if (digest == lines[i].digest || ++changed > 10) continue;
    const std::string stem = (folder / ("line-" + std::to_string(i + 1))).string();
    const auto failure = writePngFile(stem + ".png", result.frame, {});
    const auto textFailure = writeTextFile(stem + ".txt", result.text);
    ADD_FAILURE() << "line " << i + 1 << ", script '" << lines[i].script << "', now gives " << digest << ": see "
                  << stem << ".png and " << stem << ".txt" << (failure ? "; " + *failure : "")
                  << (textFailure ? "; " + *textFailure : "");
  }
  EXPECT_EQ(changed, 0) << "of " << lines.size() << " scripts; the new list is " << (folder / "frames.txt").string();
}

}  // namespace
