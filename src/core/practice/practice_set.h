// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

#include "notation/numbers_text.h"
#include "triples/euclid_pair.h"
#include "triples/triple.h"

inline constexpr int firstSetNumber = 1;
inline constexpr int lastSetNumber = 9999;
inline constexpr int questionsPerSet = 10;

enum class QuestionKind { child, parent, step, way, mn, count, member, gap };

// What an answer must look like, so that anything else is refused rather than judged.
enum class AnswerForm { triple, number, pair, letter, way };

// One question, its texts in code page 437, and what judging needs. The texts write a triple as the
// pass lines do, its odd leg first; the triples below keep the steps' order, the legs in order.
struct PracticeQuestion {
  QuestionKind kind = QuestionKind::child;
  AnswerForm form = AnswerForm::triple;
  std::string text;
  // The right answer, as it is written, and why it is right.
  std::string answer;
  std::string reason;
  // The triples the question names: `from` for a child, a step and a way (3, 4, 5), `given` for the
  // others and for the end of a step or a way; `side`, the number a count or a member is about.
  Triple from;
  Triple given;
  Whole side;
  // The right answer: a triple (child, parent), letters (step, way), m and n, or a number (count, gap).
  Triple rightTriple;
  std::string rightLetters;
  EuclidPair rightPair;
  Whole rightNumber;
  // The triple an answer's drawing shows: the deepest the question names, or for a count or a member
  // the smallest that holds `side`.
  Triple drawn;
};

struct PracticeSet {
  int number = 0;
  std::array<PracticeQuestion, questionsPerSet> questions;
};

// The set of `number`, 1 to 9999: the same on every host, since it draws from std::mt19937, whose
// output the standard fixes. The questions' depths rise from 1–2 to 6–8, and the first half keeps its
// numbers below 1,000.
PracticeSet practiceSet(int number);

// The set that a date and time's text picks, its digits taken as one number.
int setNumberOfDate(const std::string& dateText);

// The keys that start the set of `number`: "U4711<Enter>".
std::string practiceKeys(int number);

// As the pass lines write a triple: its odd leg first.
std::string tripleText(const Triple& triple);
