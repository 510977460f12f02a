// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/headless/headless_session.h"

namespace {

// FNV-1a: enough to tell any changed pixel, palette entry or character.
std::uint64_t hashBytes(const std::uint8_t* bytes, std::size_t count, std::uint64_t hash = 14695981039346656037ull) {
  for (std::size_t i = 0; i < count; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  return hash;
}

std::string hexHash(std::uint64_t hash) {
  std::ostringstream text;
  text << std::hex << std::setw(16) << std::setfill('0') << hash;
  return text.str();
}

// The frame's pixels and its colour 0, then the text rows, as one line per script.
std::string goldenLine(const std::string& script) {
  const HeadlessResult result = runKeyScript(script);
  const Frame& frame = result.frame;
  const std::uint64_t pixels = hashBytes(&frame.background, 1, hashBytes(frame.pixels.data(), frame.pixels.size()));
  std::string text;
  for (const std::string& line : result.textLines) text += line + "\n";
  const std::uint64_t rows = hashBytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  return std::to_string(result.exitStatus) + " " + hexHash(pixels) + " " + hexHash(rows);
}

std::vector<std::string> fileLines(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// Every script of the list must still give the frame and text it gave when the list was recorded.
// A change that is meant to alter pictures records the list again from golden-actual.txt.
TEST(GoldenFrames, EveryScriptGivesTheRecordedFrameAndText) {
  const std::string folder = QUOLVANE_GOLDEN_DIR;
  const auto scripts = fileLines(folder + "/scripts.txt");
  const auto expected = fileLines(folder + "/expected.txt");
  ASSERT_FALSE(scripts.empty());
  std::ofstream actual("golden-actual.txt");
  int changed = 0;
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    const std::string line = goldenLine(scripts[i]);
    actual << line << "\n";
    const bool same = i < expected.size() && expected[i] == line;
    if (!same && ++changed <= 10) ADD_FAILURE() << "script '" << scripts[i] << "' now gives " << line;
  }
  EXPECT_EQ(changed, 0) << "of " << scripts.size() << " scripts; the new list is golden-actual.txt in the test folder";
}

}  // namespace
