// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <vector>

#include "practice/practice_set.h"

struct Screen;

// Where practice writes: the answer's line, and the row of a refusal or the verdict with the rows of
// its reason below it.
inline constexpr int practiceAnswerRow = 7;
inline constexpr int practiceVerdictRow = 10;
inline constexpr int rightColour = 10;

// The question `index` (from 0) of the set on a clear page, the cursor at the start of the answer's line.
void showPracticeQuestion(Screen& screen, int setNumber, int index, const PracticeQuestion& question);
// A refused answer's line below the question; the cursor and the colour stay.
void showPracticeRefusal(Screen& screen, std::string_view line);
// "Richtig", or "Leider nicht", the right answer, what was wrong with the typed one (`why`, may be
// empty) and the reason; then what Enter and Esc do.
void showPracticeVerdict(Screen& screen, const PracticeQuestion& question, bool right, std::string_view why);
// The score, and the numbers (from 1) of the questions that were missed.
void showPracticeScore(Screen& screen, int setNumber, const std::vector<int>& missed);
