// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/path_text.h"

#include <algorithm>

#include "notation/whole_number_text.h"

namespace {

std::string runsText(const RunPath& path) {
  std::string text;
  for (const Run& run : path) {
    text += run.letter;
    if (run.count > 1) text += "*" + run.count.str();
  }
  return text;
}

// "...(count)", the count in the exponent form where its digits would crowd out the letters.
std::string countTail(const Whole& count, std::size_t width) {
  std::string tail = "...(" + count.str() + ")";
  if (tail.size() + 1 <= width) return tail;
  return "...(" + std::string(wholeNumberText(count, 9, 6).view().substr(1)) + ")";
}

// As many of the first letters as leave room for the count.
std::string firstLetters(const RunPath& path, std::size_t room) {
  std::string letters;
  for (const Run& run : path) {
    if (letters.size() == room) break;
    const std::size_t left = room - letters.size();
    letters.append(run.count < left ? run.count.convert_to<std::size_t>() : left, run.letter);
  }
  return letters;
}

}  // namespace

std::string pathText(const RunPath& path, std::size_t width) {
  const Whole depth = depthOf(path);
  if (depth <= width) return lettersOf(path);
  std::string runs = runsText(path);
  if (runs.size() <= width) return runs;
  const std::string tail = countTail(depth, width);
  return firstLetters(path, width - std::min(width, tail.size())) + tail;
}

std::string digitsText(std::string_view digits, std::size_t width) {
  if (digits.size() <= width) return std::string(digits);
  const std::string tail = countTail(digits.size(), width);
  return std::string(digits.substr(0, width - std::min(width, tail.size()))) + tail;
}
