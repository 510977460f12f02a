// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/facts_page.h"

#include <string_view>
#include <utility>
#include <vector>

#include "notation/colour_roles.h"
#include "notation/sequence_colours.h"
#include "notation/whole_number_text.h"
#include "pages/flowing_text.h"
#include "pages/joined.h"
#include "pages/key_stops_work.h"
#include "pages/path_text.h"
#include "pages/prime_pieces.h"
#include "screen/cp437.h"
#include "screen/frame.h"
#include "triples/triple_facts.h"

namespace {

// By the order of Side and of MnRule.
std::string_view sideName(Side side) { return std::string_view("abc").substr(static_cast<std::size_t>(side), 1); }

// An entry gives the new m, then the new n, in terms of the pair the step starts from. From m, n =
// 2, 1 the three make 3, 2, then 5, 2, then 4, 1. The text is chosen by the enum's value alone, so
// a change to the order of MnRule needs the same change here.
std::string_view ruleText(MnRule rule) {
  constexpr std::string_view rules[] = {"2m - n, m", "2m + n, m", "m + 2n, n"};
  return rules[static_cast<std::size_t>(rule)];
}

// The label and the triple's numbers, a comma after them.
FlowLine tripleLine(std::string_view label, const Triple& triple, int colour) {
  // The numbers need no separators, since wholeText starts its text with a blank. The comma sits
  // in the same piece as c, so that a row break between pieces can't part them.
  return {{std::string(label), colour},
          {wholeText(triple.a), colour},
          {wholeText(triple.b), colour},
          {joined(wholeText(triple.c), ","_cp437), colour}};
}

// Where a number takes the exponent form it is rounded, and what it stands in is only about so.
bool shownWhole(std::string_view text) { return text.find('E') == std::string_view::npos; }
// The sign has a blank before it and none after: the number's text that follows brings its own.
std::string_view equals(bool exact) { return exact ? " ="_cp437 : " ≈"_cp437; }
// " = 30" or " ≈ 1.2E+30", the number's text made once: a deep triple's takes long.
std::string equalsText(const Whole& value) {
  const std::string text = wholeText(value);
  return joined(equals(shownWhole(text)), text);
}

// At m, n = 2, 1 the line for a reads "a = m² - n² = 2² - 1² = 3". The two signs after the formula
// are chosen apart: the middle one by whether m and n are whole, the last by whether the side
// itself is. The product for b cuts the leading blanks off m and n with substr(1), so that it
// reads 2*2*1.
FlowGroup sides(const TripleFacts& facts) {
  const Triple& t = facts.triple;
  const std::string m = wholeText(facts.pair.m);
  const std::string n = wholeText(facts.pair.n);
  const std::string_view mAndN = equals(shownWhole(m) && shownWhole(n));
  const int colour = letterColour(facts.parent ? facts.parent->letter : 'E');
  return {
      {{std::string("Steckbrief:"_cp437), headingColour},
       {joined(" m"_cp437, equals(shownWhole(m)), m, ","_cp437)},
       {joined(" n"_cp437, equals(shownWhole(n)), n)}},
      {{std::string("a = m² - n²"_cp437)},
       {joined(mAndN, m, "² -"_cp437, n, "²"_cp437)},
       {joined(equalsText(t.a)), colour}},
      {{std::string("b = 2mn"_cp437)},
       {joined(mAndN, " 2*"_cp437, m.substr(1), "*"_cp437, n.substr(1))},
       {joined(equalsText(t.b)), colour}},
      {{std::string("c = m² + n²"_cp437)},
       {joined(mAndN, m, "² +"_cp437, n, "²"_cp437)},
       {joined(equalsText(t.c)), colour}},
  };
}

// A label, then what is left of its row for the way.
FlowLine wayLine(std::string label, bool none, const auto& shortened) {
  // The 1 is for the blank put before the way. The width must be taken before the label is moved
  // from, and the label must be shorter than the row, because the difference is unsigned. "Tiefe
  // 7, Weg von 3, 4, 5:" takes 25 cells and leaves textColumns - 26 for the way.
  const std::size_t width = textColumns - label.size() - 1;
  return {{std::move(label)}, {joined(" "_cp437, none ? std::string("keiner"_cp437) : shortened(width)), pathColour}};
}

// At depth 0 neither way has a step, so wayLine writes "keiner" without calling the lambdas. The
// two ways run through different trees: from 2, 1 Price's digits 1, 2, 3 lead to 3, 2, to 4, 1 and
// to 4, 3.
FlowGroup ways(const TripleFacts& facts) {
  const bool base = facts.depth == 0;
  return {
      wayLine(joined("Tiefe"_cp437, wholeText(facts.depth), ", Weg von 3, 4, 5:"_cp437), base,
              [&](std::size_t width) { return pathText(facts.path, width); }),
      wayLine(std::string("Weg im Baum von Price:"_cp437), base,
              [&](std::size_t width) { return digitsText(facts.pricePath, width); }),
      {{std::string("Ziffern bei Price: 1 macht m, n zu m + n, 2n;"_cp437)},
       {std::string(" 2 zu 2m, m - n;"_cp437)},
       {std::string(" 3 zu 2m, m + n"_cp437)}},
  };
}

// " = 2, 1": the sign and m and n, their texts made once.
std::string equalsPair(const EuclidPair& pair) {
  // One sign stands for both numbers, so a single rounded one turns it into ≈.
  const std::string m = wholeText(pair.m);
  const std::string n = wholeText(pair.n);
  return joined(equals(shownWhole(m) && shownWhole(n)), m, ","_cp437, n);
}

// Two letters are in play: the parent's colour comes from the step that made the parent, while
// parent.letter is the step from the parent to this triple. At 5, 12, 13 the line gives 3 4 5 with
// m, n = 2, 1 and ends in "2m - n, m = 3, 2".
FlowLine parentLine(const TripleFacts& facts) {
  if (!facts.parent) return {{std::string("Vorgänger: keiner, 3, 4, 5 ist die Wurzel des Baums"_cp437)}};
  const Neighbour& parent = *facts.parent;
  const int colour = letterColour(letterThatMade(parent.pair));
  FlowLine line = tripleLine("Vorgänger"_cp437, parent.triple, colour);
  line.push_back({joined(" m, n"_cp437, equalsPair(parent.pair), ";"_cp437), colour});
  line.push_back({joined(" "_cp437, std::string_view(&parent.letter, 1), " macht daraus"_cp437), colour});
  line.push_back({joined(" "_cp437, ruleText(parent.rule), equalsPair(facts.pair)), colour});
  return line;
}

FlowLine childLine(const Neighbour& child) {
  const int colour = letterColour(child.letter);
  FlowLine line = tripleLine(joined(std::string_view(&child.letter, 1), "-Kind"_cp437), child.triple, colour);
  line.push_back({joined(" m, n = "_cp437, ruleText(child.rule), equalsPair(child.pair)), colour});
  return line;
}

FlowGroup neighbours(const TripleFacts& facts) {
  FlowGroup group{parentLine(facts)};
  for (const Neighbour& child : facts.children) group.push_back(childLine(child));
  // Two cases are enough: in a primitive triple a is odd and b even, so they are never equal. 3,
  // 4, 5 gives a < b, and 15, 8, 17 gives a > b.
  const std::string_view order = oddLegShorter(facts.pair) ? "a < b"_cp437 : "a > b"_cp437;
  group.push_back({{joined("A und D tauschen ihre Regeln, wenn a > b ist; hier ist "_cp437, order, "."_cp437)}});
  return group;
}

// Each side's primes on a line of its own; the sides not factored named on one line for each reason.
void addPrimes(FlowGroup& group, const SideFactors& factors) {
  // This order is also the order of the lines and of the names in the two lists below.
  const std::pair<std::string_view, const Factorization*> sidesOf[] = {
      {"c", &factors.hypotenuse}, {"a", &factors.oddLeg}, {"b", &factors.evenLeg}};
  std::string tooLarge;
  std::string stopped;
  for (const auto& [name, factorization] : sidesOf) {
    if (factorization->status == FactorStatus::factored) {
      FlowLine line{{joined("Primfaktoren von "_cp437, name, ":"_cp437)}};
      for (Piece& piece : primePieces(*factorization)) line.push_back(std::move(piece));
      // This holds for c alone: it is an odd sum of two squares without a common factor, which no
      // prime of the form 4k + 3 divides. For example, 65 = 5 * 13.
      if (name == "c") line.push_back({std::string(" (alle ≡ 1 mod 4)"_cp437)});
      group.push_back(std::move(line));
    } else {
      // Any status other than factored and tooLarge counts as stopped by a key, so a new
      // FactorStatus would need its own case here.
      std::string& names = factorization->status == FactorStatus::tooLarge ? tooLarge : stopped;
      // The first name brings the blank after the colon, later ones a comma: c and b give " c, b".
      names += joined(names.empty() ? " "_cp437 : ", "_cp437, name);
    }
  }
  if (!tooLarge.empty()) group.push_back({{joined("Nicht zerlegt, zu groß für die kurze Suche:"_cp437, tooLarge)}});
  if (!stopped.empty()) group.push_back({{joined("Nicht zerlegt, eine Taste hielt die Suche an:"_cp437, stopped)}});
}

// 60 divides abc because 3, 4 and 5 have no common factor, even where one side takes two of them.
// In 5, 12, 13 the side b takes 3 and 4, and a takes 5; the product is 780 = 13 * 60, the area 30
// and the inradius 2 * (3 - 2) = 2.
FlowGroup measures(const TripleFacts& facts, const SideFactors& factors) {
  FlowGroup group{
      {{joined("3 teilt "_cp437, sideName(facts.byThree), ", 4 teilt "_cp437, sideName(facts.byFour),
               ", 5 teilt "_cp437, sideName(facts.byFive), ","_cp437)},
       {std::string(" also teilt 60 das Produkt abc"_cp437)}},
      {{joined("Fläche ab/2"_cp437, equalsText(facts.area), " (durch 6 teilbar),"_cp437)},
       {joined(" Umfang a + b + c"_cp437, equalsText(facts.perimeter), ","_cp437)},
       {joined(" Inkreisradius r = n(m - n)"_cp437, equalsText(facts.inradius))}},
  };
  addPrimes(group, factors);
  return group;
}

std::string degrees(int hundredths) {
  // Adding 100 and cutting the first digit keeps a leading zero: 3605 gives 105, then "05", and so
  // 36,05°. The angle must not be negative.
  const std::string decimals = std::to_string(100 + hundredths % 100).substr(1);
  return joined(std::to_string(hundredths / 100), ","_cp437, decimals, "°"_cp437);
}

// The same way of padding with four places: 6000 gives 0 and 16000, hence "0,6000". It uses str()
// because wholeText would put a blank in front.
std::string decimalText(const FourDecimals& value) {
  const Whole whole = value.tenThousandths / 10000;
  const Whole decimals = value.tenThousandths % 10000 + 10000;
  return joined(whole.str(), ","_cp437, decimals.str().substr(1));
}

FlowGroup geometry(const TripleFacts& facts) {
  const int oddAngle = facts.oddAngleHundredths;
  // Taken as the difference, so that the two angles shown add up to exactly 90°: 3687 goes with
  // 5313. It is also Θ, the angle at the origin of the point (a/c | b/c), as tan Θ = b/a.
  const int evenAngle = 9000 - oddAngle;
  const FourDecimals& t = facts.halfAngleTangent;
  return {
      {{joined("c - a = 2n²"_cp437, equalsText(facts.overOddLeg), ","_cp437)},
       {joined(" c - b = (m - n)²"_cp437, equalsText(facts.overEvenLeg))}},
      {{joined("Winkel: "_cp437, degrees(oddAngle), " gegenüber a,"_cp437)},
       {joined(" "_cp437, degrees(evenAngle), " gegenüber b,"_cp437)},
       {std::string(" 90° gegenüber c"_cp437)}},
      {{std::string("Einheitskreis, in Modus 5 gespiegelt:"_cp437)},
       {std::string(" Punkt (a/c | b/c)"_cp437)},
       {joined(equals(facts.pointX.exact && facts.pointY.exact), " ("_cp437, decimalText(facts.pointX), " | "_cp437,
               decimalText(facts.pointY), "),"_cp437)}},
      {{joined("t = n/m = tan(Θ/2)"_cp437, equals(t.exact), " "_cp437, decimalText(t), ","_cp437)},
       {joined(" Θ = "_cp437, degrees(evenAngle), " der Winkel am Ursprung"_cp437)}},
  };
}

// Berggren's name, then Barning's and Hall's.
std::string matrixName(BerggrenMatrix matrix) {
  // One index picks from both strings, so their letters must stay paired: A (U), B (A), C (D).
  const auto index = static_cast<std::size_t>(matrix);
  return joined(std::string_view("ABC").substr(index, 1), " ("_cp437, std::string_view("UAD").substr(index, 1),
                ")"_cp437);
}

// The three matrices side by side, each named on its first row.
FlowLine matrixRow(std::size_t row) {
  // A matrix takes 18 cells: 9 for its name or the blanks under it, then three entries
  // right-aligned in 3 cells. An entry may have at most 3 characters, since the padding is an
  // unsigned difference. The row is one piece, so that no break between pieces spoils the columns.
  std::string text;
  for (std::size_t i = 0; i < berggrenMatrices.size(); ++i) {
    const std::string name = matrixName(static_cast<BerggrenMatrix>(i));
    // The 4 stands for the three blanks and the colon around the name on the first row.
    text += row == 0 ? joined("   "_cp437, name, ":"_cp437) : std::string(name.size() + 4, ' ');
    for (const int entry : berggrenMatrices[i][row]) {
      const std::string number = std::to_string(entry);
      text += std::string(3 - number.size(), ' ') + number;
    }
  }
  return {{std::move(text)}};
}

FlowGroup matrices(const TripleFacts& facts) {
  // The indexes 0, 1, 2 follow the steps A, S, D. The matrix is looked up in this triple's facts,
  // since the letter doesn't settle it: A and D swap their rules when a > b. A step's letter is
  // not a matrix's name either.
  const auto stepTakes = [&](std::string_view step, std::size_t index, std::string_view after) {
    return Piece{joined(step, " die Matrix "_cp437, matrixName(facts.stepMatrices[index]), after)};
  };
  return {
      {{std::string("Matrizen auf (a, b, c):"_cp437)},
       {std::string(" Berggrens A, B, C heißen bei Barning und Hall U, A, D"_cp437)}},
      matrixRow(0),
      matrixRow(1),
      matrixRow(2),
      {stepTakes("Hier nimmt Schritt A"_cp437, 0, ","_cp437), stepTakes(" S"_cp437, 1, ","_cp437),
       stepTakes(" D"_cp437, 2, "."_cp437)},
  };
}

}  // namespace

std::vector<FlowGroup> factsLines(const TripleFacts& facts, const SideFactors& factors) {
  return {sides(facts), ways(facts), neighbours(facts), measures(facts, factors), geometry(facts), matrices(facts)};
}

// The factoring is bounded by sideFactorWork and can be ended by a key. The page is written in
// either case, and addPrimes names the sides left unfactored.
int showFacts(Screen& screen, Host& host, const TreePlace& place, int page) {
  const TripleFacts facts = tripleFacts(place);
  const SideFactors factors = factorSides(facts.pair, sideFactorWork, keyStopsWork(screen, host));
  return writeFlowing(screen, factsLines(facts, factors), page);
}

int showFacts(Screen& screen, Host& host, const Triple& triple, int page) {
  // The steps and the entries keep the current triple primitive.
  const auto place = placeOf(triple);
  // A triple without a place in the tree writes nothing and gives page 0.
  return place ? showFacts(screen, host, *place, page) : 0;
}
