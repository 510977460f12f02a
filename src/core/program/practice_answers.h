// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "practice/practice_set.h"

enum class Verdict { right, wrong, refused };

// For a refused answer, the line that says what the question takes; for a wrong one, what is wrong with
// it beyond its not being the right answer, or nothing.
struct Judgement {
  Verdict verdict;
  std::string why;
};

// The answer typed to `question`, read by the entry's own parsers but judged as typed: one number is a
// number, m and n keep their order, letters are the answer, and an a,b,c keeps its common factor.
Judgement judgeAnswer(const PracticeQuestion& question, std::string_view typed);
