// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/practice_set.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "screen/cp437.h"
#include "triples/steps.h"
#include "triples/tree_path.h"
#include "triples/triples_with.h"
#include "triples/work_budget.h"

namespace {

// A reason takes at most two rows of the screen.
constexpr std::size_t reasonRoom = 2 * 79;
// The questions at the front of a set that practiceSet draws again until handWorked accepts them:
// 5 of 10.
constexpr std::size_t handWorkedQuestions = questionsPerSet / 2;
constexpr int handWorkedLimit = 1000;

constexpr std::string_view childWords = "Welches Tripel macht "_cp437;
constexpr std::string_view parentWords = "Welches Tripel ist der Vorgänger von "_cp437;
constexpr std::string_view stepWords = "Welche Folge führt von "_cp437;
constexpr std::string_view wayWords = "Welcher Weg führt von "_cp437;
constexpr std::string_view gapWords = "Ergänze: "_cp437;
constexpr std::string_view squared = "²"_cp437;
constexpr std::string_view dot = " · "_cp437;

// The lowest and highest depth of each question's triple.
constexpr std::pair<int, int> depths[questionsPerSet] = {{1, 2}, {1, 2}, {2, 3}, {2, 3}, {3, 4},
                                                         {3, 5}, {4, 6}, {5, 7}, {6, 8}, {6, 8}};

// May hold at most questionsPerSet kinds, since kindsOfSet copies all of them into a set. Its
// length and order decide what a draw means, so a change here gives other sets for the same
// numbers.
constexpr QuestionKind allKinds[] = {QuestionKind::child,  QuestionKind::parent, QuestionKind::step,
                                     QuestionKind::way,    QuestionKind::mn,     QuestionKind::count,
                                     QuestionKind::member, QuestionKind::gap};

// A draw from 0 to bound - 1. The standard's distributions differ between libraries, so the reduction is
// our own: draws from the last part of the range that holds no whole `bound` are drawn again, so that
// every result is equally likely.
std::uint32_t below(std::mt19937& random, std::uint32_t bound) {
  constexpr std::uint64_t span = std::uint64_t{1} << 32;
  // For bound 3, 2^32 leaves the remainder 1, so the limit is 4294967295 and just that one draw is
  // repeated; kept, it would make 0 likelier than 1 and 2. A bound of 0 would divide by zero.
  const std::uint64_t limit = span - span % bound;
  for (;;) {
    const std::uint64_t draw = random();
    if (draw < limit) return static_cast<std::uint32_t>(draw % bound);
  }
}

// Both ends can come up: 3 and 5 draw below 3 and give 3, 4 or 5. `high` must not lie under `low`,
// or the bound would be 0 or wrap round to a huge one.
int between(std::mt19937& random, int low, int high) {
  return low + static_cast<int>(below(random, static_cast<std::uint32_t>(high - low + 1)));
}

// randomWay picks from these by a draw below 3, so that number must match the length; the order is
// also the one in which childrenText lists the children.
constexpr char stepLetters[] = {'A', 'S', 'D'};

// A primitive triple has exactly one odd leg, so a swap is enough to bring it to the front.
Triple oddLegFirst(const Triple& triple) { return triple.a % 2 == 1 ? triple : Triple{triple.b, triple.a, triple.c}; }

// The step changes its argument in place; the triple is taken by value, so the caller's stays as
// it was.
Triple childOf(Triple triple, char letter) {
  stepOf(letter)(triple);
  return triple;
}

Triple parentOf(Triple triple) {
  stepBack(triple);
  return triple;
}

// The letters run from the base triple outwards, the last being the step that makes the triple.
// The depth must be at least 1 for the questions that look at the last letter, and `depths` starts
// at 1.
std::string randomWay(std::mt19937& random, int depth) {
  std::string way;
  for (int step = 0; step < depth; ++step) way += stepLetters[below(random, 3)];
  return way;
}

// Replays the letters from the base triple; an empty way gives the base triple itself.
Triple endOfWay(std::string_view way) {
  Triple triple = baseTriple;
  for (const char letter : way) triple = childOf(triple, letter);
  return triple;
}

std::string joined(const std::vector<std::string>& items, std::string_view separator) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : std::string(separator)) + item;
  return text;
}

constexpr std::string_view more = "...";

// As many of the first items as fit the reason's room, and "..." for the rest.
std::string listWithin(const std::vector<std::string>& items, std::size_t room = reasonRoom) {
  const std::string all = joined(items, dot);
  if (all.size() <= room) return all;
  std::string text;
  for (const std::string& item : items) {
    std::string next = text + item + std::string(dot);
    // Room for the "..." is kept free at each item, so it still fits whichever item is the first
    // to be left out. If not even the first item fits, the text is "..." alone.
    if (next.size() + more.size() > room) break;
    text = std::move(next);
  }
  return text + std::string(more);
}

// "..." for the first items, then as many of the last ones as fit the reason's room.
std::string lastWithin(const std::vector<std::string>& items) {
  std::string text = joined(items, dot);
  // Each round drops one more item from the front and builds the text anew. With all of them
  // dropped only "..." and one dot remain, well within the room, so `first` never passes the end.
  for (std::size_t first = 1; text.size() > reasonRoom; ++first) {
    text = std::string(more) + std::string(dot) +
           joined({items.begin() + static_cast<std::ptrdiff_t>(first), items.end()}, dot);
  }
  return text;
}

std::string childrenText(const Triple& parent) {
  std::vector<std::string> children;
  for (const char letter : stepLetters)
    children.push_back(std::string(1, letter) + ": " + tripleText(childOf(parent, letter)));
  return joined(children, dot);
}

// Every primitive triple that holds `side`, the smallest first, the legs in order.
std::vector<Triple> triplesHolding(const Whole& side) {
  WorkBudget budget(oneSecondOfWork);
  const TriplesWith found = findTriples(side, budget);
  std::vector<Triple> triples;
  for (const TripleWith& row : found.rows(0, static_cast<std::size_t>(found.count()))) {
    const Triple& t = row.triple;
    // The smaller leg goes first here, but tripleText puts the odd one first: 8, 15, 17 is stored
    // that way and written from 15 on.
    triples.push_back(t.a < t.b ? t : Triple{t.b, t.a, t.c});
  }
  return triples;
}

std::string triplesText(const std::vector<Triple>& triples, std::string_view before = {}) {
  std::vector<std::string> texts;
  for (const Triple& triple : triples) texts.push_back(tripleText(triple));
  // `before` shares the reason's room: "alle: " takes 6 of the 158 characters and leaves 152 for
  // the list. It must not be longer than the room, or the difference would wrap round.
  return std::string(before) + listWithin(texts, reasonRoom - before.size());
}

PracticeQuestion asked(QuestionKind kind, AnswerForm form) {
  PracticeQuestion q;
  q.kind = kind;
  q.form = form;
  return q;
}

std::string squareText(const Whole& number) { return number.str() + std::string(squared); }

// Splits the way into its last letter, which is the step asked about, and the letters before it,
// which lead to the parent. The way must not be empty.
PracticeQuestion childQuestion(const std::string& way) {
  const char letter = way.back();
  const Triple parent = endOfWay(std::string_view(way).substr(0, way.size() - 1));
  const Triple child = childOf(parent, letter);
  PracticeQuestion q = asked(QuestionKind::child, AnswerForm::triple);
  q.text = std::string(childWords) + letter + " aus " + tripleText(parent) + "?";
  q.answer = tripleText(child);
  q.reason = childrenText(parent);
  q.from = parent;
  q.given = child;
  q.rightTriple = child;
  return q;
}

// The parent comes from stepping back, while the reason names the way's last letter; the two agree
// only as long as stepBack undoes exactly the step of that letter.
PracticeQuestion parentQuestion(const std::string& way) {
  const Triple triple = endOfWay(way);
  const Triple parent = parentOf(triple);
  PracticeQuestion q = asked(QuestionKind::parent, AnswerForm::triple);
  q.text = std::string(parentWords) + tripleText(triple) + "?";
  q.answer = tripleText(parent);
  q.reason = std::string(1, way.back()) + " macht " + tripleText(triple) + " aus " + tripleText(parent);
  q.given = triple;
  q.rightTriple = parent;
  return q;
}

// Built on childQuestion, whose parent, child and reason stay as they are; only what is asked and
// what answers it are replaced. A field added to childQuestion therefore turns up here too.
PracticeQuestion stepQuestion(const std::string& way) {
  PracticeQuestion q = childQuestion(way);
  q.kind = QuestionKind::step;
  q.form = AnswerForm::letter;
  q.text = std::string(stepWords) + tripleText(q.from) + " zu " + tripleText(q.given) + "?";
  q.answer = std::string(1, way.back());
  q.rightLetters = q.answer;
  return q;
}

PracticeQuestion wayQuestion(const std::string& way) {
  const Triple triple = endOfWay(way);
  PracticeQuestion q = asked(QuestionKind::way, AnswerForm::way);
  q.text = std::string(wayWords) + tripleText(baseTriple) + " zu " + tripleText(triple) + "?";
  q.answer = way;
  std::vector<std::string> steps{tripleText(baseTriple)};
  // Each prefix of the way is replayed from the base triple, so every step shows its letter and
  // the triple it makes. The repeated work stays small, as no way is longer than 8 letters.
  for (std::size_t length = 1; length <= way.size(); ++length) {
    steps.push_back(std::string(1, way[length - 1]) + ": " + tripleText(endOfWay(way.substr(0, length))));
  }
  // Cut from the front, not the end, so that a long way still shows the steps that reach the
  // triple asked about.
  q.reason = lastWithin(steps);
  q.from = baseTriple;
  q.given = triple;
  q.rightLetters = way;
  return q;
}

PracticeQuestion mnQuestion(const std::string& way) {
  const Triple triple = endOfWay(way);
  // Taken without a check, so the triple must have a pair, as each primitive one does. For 5, 12,
  // 13 it is 3 and 2, and the reason reads 9 - 4 = 5, 2 times 3 times 2 = 12, 9 + 4 = 13, with the
  // squares written as powers.
  const EuclidPair pair = *euclidPairOf(triple);
  const std::string m = pair.m.str();
  const std::string n = pair.n.str();
  PracticeQuestion q = asked(QuestionKind::mn, AnswerForm::pair);
  q.text = "Welche m, n ergeben " + tripleText(triple) + "?";
  q.answer = m + ", " + n;
  const Whole odd = pair.m * pair.m - pair.n * pair.n;
  q.reason = squareText(pair.m) + " - " + squareText(pair.n) + " = " + odd.str() + ", 2" + std::string(dot) + m +
             std::string(dot) + n + " = " + Whole(2 * pair.m * pair.n).str() + ", " + squareText(pair.m) + " + " +
             squareText(pair.n) + " = " + triple.c.str();
  q.given = triple;
  q.rightPair = pair;
  return q;
}

// Counts the triples by listing them: 5 is in 3, 4, 5 and in 5, 12, 13, so the answer is 2. The
// list must hold at least one, because its first becomes the drawing.
PracticeQuestion countQuestion(const Whole& side) {
  const std::vector<Triple> triples = triplesHolding(side);
  PracticeQuestion q = asked(QuestionKind::count, AnswerForm::number);
  q.text = "Wie viele primitive Tripel enthalten " + side.str() + "?";
  q.answer = std::to_string(triples.size());
  q.reason = triplesText(triples);
  q.side = side;
  q.rightNumber = triples.size();
  q.drawn = triples.front();
  return q;
}

PracticeQuestion memberQuestion(const Whole& side) {
  const std::vector<Triple> triples = triplesHolding(side);
  PracticeQuestion q = asked(QuestionKind::member, AnswerForm::triple);
  q.text = "Nenne ein primitives Tripel mit " + side.str() + ".";
  q.answer = tripleText(triples.front());
  q.reason = triplesText(triples, "alle: ");
  q.side = side;
  // Only the first triple of the list, though others may hold the side as well; `side` keeps the
  // number that was asked for.
  q.rightTriple = triples.front();
  q.drawn = triples.front();
  return q;
}

// `gap` is 0, 1 or 2, for the odd leg, the even leg or the hypotenuse. For 5, 12, 13 and gap 1 the
// question shows 5, ?, 13, the answer is 12 and the reason goes through 25 + 144 = 169.
PracticeQuestion gapQuestion(const std::string& way, int gap) {
  const Triple triple = oddLegFirst(endOfWay(way));
  const Whole* sides[] = {&triple.a, &triple.b, &triple.c};
  std::string written[] = {triple.a.str(), triple.b.str(), triple.c.str()};
  written[gap] = "?";
  PracticeQuestion q = asked(QuestionKind::gap, AnswerForm::number);
  q.text = std::string(gapWords) + written[0] + ", " + written[1] + ", " + written[2];
  q.answer = sides[gap]->str();
  const Whole aa = triple.a * triple.a;
  const Whole bb = triple.b * triple.b;
  q.reason = squareText(triple.a) + " + " + squareText(triple.b) + " = " + aa.str() + " + " + bb.str() + " = " +
             Whole(aa + bb).str() + " = " + squareText(triple.c);
  q.given = triple;
  q.rightNumber = *sides[gap];
  return q;
}

// Draws the way first and then, for count, member and gap alone, one side. How much is drawn thus
// depends on the kind, and another draw or another order would change the rest of the set.
PracticeQuestion question(QuestionKind kind, std::mt19937& random, int depth) {
  const std::string way = randomWay(random, depth);
  const Triple triple = endOfWay(way);
  switch (kind) {
    case QuestionKind::child: return childQuestion(way);
    case QuestionKind::parent: return parentQuestion(way);
    case QuestionKind::step: return stepQuestion(way);
    case QuestionKind::way: return wayQuestion(way);
    case QuestionKind::mn: return mnQuestion(way);
    // The array holds pointers into `triple`, which outlives the call, and the draw picks one of
    // its three sides.
    case QuestionKind::count: return countQuestion(*std::array{&triple.a, &triple.b, &triple.c}[below(random, 3)]);
    case QuestionKind::member: return memberQuestion(*std::array{&triple.a, &triple.b, &triple.c}[below(random, 3)]);
    case QuestionKind::gap: return gapQuestion(way, between(random, 0, 2));
  }
  return {};
}

// The hypotenuse is the longest side, so testing it bounds the legs too. A triple with c = 0
// passes.
bool smallerThan(const Triple& triple, int limit) { return triple.c < limit; }

// Every number the question names and its answer's triple.
bool handWorked(const PracticeQuestion& q) {
  return smallerThan(q.from, handWorkedLimit) && smallerThan(q.given, handWorkedLimit) &&
         smallerThan(q.rightTriple, handWorkedLimit) && smallerThan(q.drawn, handWorkedLimit);
}

// Each kind once, then two more, in a shuffled order.
std::array<QuestionKind, questionsPerSet> kindsOfSet(std::mt19937& random) {
  std::array<QuestionKind, questionsPerSet> kinds{};
  std::copy(std::begin(allKinds), std::end(allKinds), kinds.begin());
  // The places after the first eight are drawn freely, so these may repeat a kind and even each
  // other.
  for (std::size_t i = std::size(allKinds); i < kinds.size(); ++i)
    kinds[i] = allKinds[below(random, std::size(allKinds))];
  // Swaps each place, from the last down, with one drawn from those up to and including itself,
  // which makes every order equally likely. std::shuffle would not do, as libraries may use the
  // generator differently in it.
  for (std::size_t i = kinds.size() - 1; i > 0; --i)
    std::swap(kinds[i], kinds[below(random, static_cast<std::uint32_t>(i + 1))]);
  return kinds;
}

}  // namespace

std::string tripleText(const Triple& triple) { return numbersText(oddLegFirst(triple)); }

std::string practiceKeys(int number) { return "U" + std::to_string(number) + "<Enter>"; }

PracticeSet practiceSet(int number) {
  // One generator, seeded with the number, feeds the kinds and then each question in turn, so the
  // same number gives the same set again.
  std::mt19937 random(static_cast<std::mt19937::result_type>(number));
  PracticeSet set{number, {}};
  const auto kinds = kindsOfSet(random);
  for (std::size_t i = 0; i < set.questions.size(); ++i) {
    PracticeQuestion& q = set.questions[i];
    // A question with too large a triple is replaced by one of the same kind with a new depth and
    // way. The generator runs on, so the next try differs. The limit must leave small enough
    // triples at these depths, or the loop would not end.
    do {
      q = question(kinds[i], random, between(random, depths[i].first, depths[i].second));
    } while (i < handWorkedQuestions && !handWorked(q));
    // Count and member questions bring their own drawing, as they have no given triple; the others
    // show the given one.
    if (q.drawn.c == 0) q.drawn = q.given;
  }
  return set;
}

int setNumberOfDate(const std::string& dateText) {
  std::uint64_t number = 0;
  for (const char character : dateText) {
    if (character >= '0' && character <= '9')
      number = (number * 10 + static_cast<unsigned>(character - '0')) % lastSetNumber;
  }
  // The remainder starts at 0, so the result runs from firstSetNumber to firstSetNumber +
  // lastSetNumber - 1; a text without digits gives firstSetNumber.
  return static_cast<int>(number) + firstSetNumber;
}
