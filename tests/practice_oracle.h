// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tree's own steps and the N list make of a practice answer, worked out apart from the code
// that asks and judges: from the triples a question names and the words of its text.
#include <boost/multiprecision/integer.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "practice/practice_set.h"
#include "triples/steps.h"
#include "triples/triples_with.h"
#include "triples/work_budget.h"

namespace oracle {

inline Triple stepped(Triple triple, char letter) {
  switch (letter) {
    case 'A': stepA(triple); break;
    case 'S': stepS(triple); break;
    default: stepD(triple);
  }
  return triple;
}

inline Triple back(Triple triple) {
  stepBack(triple);
  return triple;
}

inline bool sameTriple(const Triple& x, const Triple& y) {
  return x.c == y.c && ((x.a == y.a && x.b == y.b) || (x.a == y.b && x.b == y.a));
}

inline std::string written(const Triple& triple) {
  return triple.b.str() + "," + triple.a.str() + " , " + triple.c.str();
}

inline TriplesWith nList(const Whole& number) {
  WorkBudget budget(oneSecondOfWork);
  return findTriples(number, budget);
}

// The letter of a child question: "... macht S aus ...".
inline char childLetter(const PracticeQuestion& q) { return q.text[q.text.find("macht ") + 6]; }

// The way out from `from` to `to`, found by stepping back from `to` and asking which step comes back.
inline std::string wayBetween(const Triple& from, Triple to) {
  std::string way;
  while (!sameTriple(to, from) && to.c > from.c) {
    const Triple parent = back(to);
    for (const char letter : {'A', 'S', 'D'}) {
      if (sameTriple(stepped(parent, letter), to)) way.insert(way.begin(), letter);
    }
    to = parent;
  }
  return way;
}

// The numbers of "Ergänze: x, ?, z", 0 for the gap.
inline std::vector<Whole> gapNumbers(const PracticeQuestion& q) {
  std::vector<Whole> numbers;
  std::string_view text(q.text);
  text.remove_prefix(text.find(':') + 1);
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view part = text.substr(start, comma - start);
    numbers.push_back(part.find('?') != std::string_view::npos ? Whole(0) : Whole(std::string(part.substr(1))));
    start = comma + 1;
  }
  return numbers;
}

inline Whole gapNumber(const PracticeQuestion& q) {
  const std::vector<Whole> n = gapNumbers(q);
  if (n[2] == 0) return boost::multiprecision::sqrt(Whole(n[0] * n[0] + n[1] * n[1]));
  return boost::multiprecision::sqrt(Whole(n[2] * n[2] - (n[0] == 0 ? n[1] * n[1] : n[0] * n[0])));
}

// m and n, found by trying every m with m² below c.
inline std::pair<Whole, Whole> mnOf(const Triple& t) {
  for (Whole m = 2; m * m < t.c; ++m) {
    const Whole nn = t.c - m * m;
    const Whole n = boost::multiprecision::sqrt(nn);
    if (n * n == nn && n < m && sameTriple({m * m - nn, 2 * m * n, t.c}, t)) return {m, n};
  }
  return {};
}

// A right answer, typed as a student might: legs swapped, letters in lower case, blanks about.
inline std::string rightAnswer(const PracticeQuestion& q) {
  switch (q.kind) {
    case QuestionKind::child: return written(stepped(q.from, childLetter(q)));
    case QuestionKind::parent: return written(back(q.given));
    case QuestionKind::step:
    case QuestionKind::way: {
      std::string way = wayBetween(q.from, q.given);
      for (char& letter : way) letter = static_cast<char>(letter - 'A' + 'a');
      return " " + way + " ";
    }
    case QuestionKind::mn: {
      const auto [m, n] = mnOf(q.given);
      return m.str() + " " + n.str();
    }
    case QuestionKind::count: return std::to_string(nList(q.side).count());
    case QuestionKind::member: {
      const TriplesWith list = nList(q.side);
      return written(list.rows(list.count() - 1, 1).front().triple);
    }
    case QuestionKind::gap: return gapNumber(q).str();
  }
  return {};
}

// The numbers and letters typed, split at commas and blanks.
inline std::vector<std::string> tokens(std::string_view typed) {
  std::vector<std::string> parts;
  std::string part;
  for (const char character : std::string(typed) + " ") {
    if (character == ',' || character == ' ') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += character;
    }
  }
  return parts;
}

inline std::optional<Whole> wholeOf(const std::string& text) {
  if (text.empty() || text.size() > 40 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return Whole(text);
}

inline std::optional<Triple> primitiveOf(const std::vector<std::string>& parts) {
  if (parts.size() != 3) return std::nullopt;
  const auto a = wholeOf(parts[0]), b = wholeOf(parts[1]), c = wholeOf(parts[2]);
  if (!a || !b || !c || *a == 0 || *b == 0 || *a * *a + *b * *b != *c * *c || gcd(*a, *b) != 1) return std::nullopt;
  return Triple{*a, *b, *c};
}

// Whether the steps and the N list take `typed` as the answer to `q`.
inline bool takes(const PracticeQuestion& q, std::string_view typed) {
  const std::vector<std::string> parts = tokens(typed);
  const auto number = parts.size() == 1 ? wholeOf(parts[0]) : std::nullopt;
  switch (q.kind) {
    case QuestionKind::child:
    case QuestionKind::parent: {
      const auto triple = primitiveOf(parts);
      const Triple right = q.kind == QuestionKind::child ? stepped(q.from, childLetter(q)) : back(q.given);
      return triple && sameTriple(*triple, right);
    }
    case QuestionKind::member: {
      const auto triple = primitiveOf(parts);
      return triple && (triple->a == q.side || triple->b == q.side || triple->c == q.side);
    }
    case QuestionKind::step:
    case QuestionKind::way: {
      if (parts.size() != 1) return false;
      Triple triple = q.from;
      for (const char character : parts[0]) {
        const char letter = static_cast<char>(character & ~0x20);
        if (letter != 'A' && letter != 'S' && letter != 'D') return false;
        triple = stepped(triple, letter);
      }
      return sameTriple(triple, q.given) && (q.kind == QuestionKind::way || parts[0].size() == 1);
    }
    case QuestionKind::mn: {
      if (parts.size() != 2) return false;
      const auto m = wholeOf(parts[0]), n = wholeOf(parts[1]);
      return m && n && *m > *n && sameTriple({*m * *m - *n * *n, 2 * *m * *n, *m * *m + *n * *n}, q.given);
    }
    case QuestionKind::count: return number && *number == nList(q.side).count();
    case QuestionKind::gap: return number && *number == gapNumber(q);
  }
  return false;
}

}  // namespace oracle
