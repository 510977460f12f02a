// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/practice_answers.h"

#include <optional>
#include <vector>

#include "program/entry_rules.h"
#include "program/upper_case.h"
#include "screen/cp437.h"
#include "triples/typed_number.h"

namespace {

// Turns typed practice answers into a verdict, with a reason where there is one. judgeAnswer sends
// the letter and way forms through PathReading, and the others through entryNumbers and
// oneNumberOf. A text that lacks the question's form is refused with that form's line, on which
// the asking loop puts the same question again; only a well-formed answer can be right or wrong.
// Nothing is kept between calls.
constexpr std::string_view numberForm = "Antwort: eine ganze Zahl"_cp437;
constexpr std::string_view pairForm = "Antwort: zwei ganze Zahlen m, n"_cp437;
constexpr std::string_view tripleForm = "Antwort: drei ganze Zahlen a, b, c"_cp437;
constexpr std::string_view letterForm = "Antwort: ein Buchstabe, A, S oder D"_cp437;
constexpr std::string_view wayForm = "Antwort: ein Weg aus A, S und D"_cp437;
constexpr std::string_view notPrimitive = ") ist nicht primitiv"_cp437;
constexpr std::string_view times = " · ("_cp437;
constexpr std::string_view mAboveN = "m muss größer als n sein"_cp437;
constexpr std::string_view noTriple = " ist kein Tripel: a² + b² = c² gilt nicht"_cp437;
constexpr std::string_view leadsTo = " führt zu "_cp437;

std::string_view formOf(AnswerForm form) {
  switch (form) {
    case AnswerForm::number: return numberForm;
    case AnswerForm::pair: return pairForm;
    case AnswerForm::triple: return tripleForm;
    case AnswerForm::letter: return letterForm;
    case AnswerForm::way: return wayForm;
  }
  return {};
}

// The whole numbers typed, when there are `count` of them and nothing else.
std::optional<std::vector<Whole>> wholeNumbers(std::string_view typed, std::size_t count) {
  const std::vector<std::string_view> texts = entryNumbers(typed);
  // "3,,5" gives three texts, the middle one empty, so a matching count does not yet mean three
  // numbers; each text still has to parse.
  if (texts.size() != count) return std::nullopt;
  std::vector<Whole> numbers;
  for (const std::string_view text : texts) {
    auto number = oneNumberOf(text);
    if (!number) return std::nullopt;
    numbers.push_back(std::move(*number));
  }
  return numbers;
}

// The reason is dropped for a right answer, so callers may pass one without testing first.
Judgement rightWhen(bool right, std::string why = {}) {
  return right ? Judgement{Verdict::right, {}} : Judgement{Verdict::wrong, std::move(why)};
}

bool sameTriple(const Triple& typed, const Triple& right) {
  return typed.c == right.c &&
         ((typed.a == right.a && typed.b == right.b) || (typed.a == right.b && typed.b == right.a));
}

// Needs exactly three numbers, which the count in judgeNumbers ensures. A common factor is caught
// before the comparison: 6, 8, 10 is wrong with factor 2 and the reduced 3, 4, 5 as its reason.
Judgement judgeTriple(const PracticeQuestion& question, const std::vector<Whole>& numbers) {
  const Triple typed{numbers[0], numbers[1], numbers[2]};
  const auto entry = tripleOfABC(numbers[0].str(), numbers[1].str(), numbers[2].str());
  if (!entry) return {Verdict::wrong, numbersText(typed) + std::string(noTriple)};
  if (entry->commonFactor != 1) {
    return {Verdict::wrong, numbersText(typed) + " = " + entry->commonFactor.str() + std::string(times) +
                                numbersText(entry->reduced) + std::string(notPrimitive)};
  }
  // Such a question has many right answers: with side 5, both 3, 4, 5 and 5, 12, 13 pass, as only
  // primitive triples get this far.
  if (question.kind == QuestionKind::member) {
    const Whole& side = question.side;
    return rightWhen(typed.a == side || typed.b == side || typed.c == side);
  }
  return rightWhen(sameTriple(typed, question.rightTriple));
}

Judgement judgeNumbers(const PracticeQuestion& question, std::string_view typed) {
  const std::size_t count = question.form == AnswerForm::number ? 1 : question.form == AnswerForm::pair ? 2 : 3;
  const auto numbers = wholeNumbers(typed, count);
  if (!numbers) return {Verdict::refused, std::string(formOf(question.form))};
  if (count == 3) return judgeTriple(question, *numbers);
  if (count == 1) return rightWhen((*numbers)[0] == question.rightNumber);
  const Whole& m = (*numbers)[0];
  const Whole& n = (*numbers)[1];
  // The order typed counts: where 3, 2 is right, 2, 3 is wrong and gets the reason; 5, 2 is wrong
  // without one.
  return rightWhen(m == question.rightPair.m && n == question.rightPair.n, m <= n ? std::string(mAboveN) : "");
}

Judgement judgeLetters(const PracticeQuestion& question, std::string_view typed) {
  const std::string_view letters = trimmed(typed);
  PathReading path;
  for (const char character : letters) path.take(character);
  const bool oneLetter = letters.size() == 1 || question.form == AnswerForm::way;
  // A path that took no characters is whole too, so emptiness needs its own test, which also keeps
  // shown[0] below on a real letter. A blank between letters, as in "A S", breaks the path.
  if (letters.empty() || !path.whole() || !oneLetter) return {Verdict::refused, std::string(formOf(question.form))};
  const std::string shown = upperCase(std::string(letters));
  if (question.form == AnswerForm::letter) return rightWhen(shown[0] == question.rightLetters[0]);
  // A way is judged by the triple it reaches from 3, 4, 5, not by comparing letters.
  return rightWhen(path.triple() == question.given, shown + std::string(leadsTo) + tripleText(path.triple()));
}

}  // namespace

Judgement judgeAnswer(const PracticeQuestion& question, std::string_view typed) {
  if (question.form == AnswerForm::letter || question.form == AnswerForm::way) return judgeLetters(question, typed);
  return judgeNumbers(question, typed);
}
