// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/common/text_lines.h"
#include "hosts/headless/headless_session.h"
#include "pages/facts_page.h"
#include "pages/flowing_text.h"
#include "test_helpers.h"
#include "triples/euclid_pair.h"
#include "triples/triple_facts.h"

namespace {

// Rows 2 to 30 after the script.
std::vector<std::string> pageRows(const std::string& script) {
  // Row 1 is dropped, so index 0 of the result is row 2 and index 27 is row 29. The exit status
  // check names the script and its errors, but the test goes on, so a failed run also shows up as
  // a difference in rows.
  const HeadlessResult result = runKeyScript(script);
  EXPECT_EQ(result.exitStatus, 0) << script << ": " << result.errors;
  return {result.textLines.begin() + 1, result.textLines.end()};
}

// Rows 2 to 30 of each page in turn, each written on a fresh screen.
std::vector<std::string> pageOf(const EuclidPair& pair, TestHost& host) {
  std::vector<std::string> rows;
  for (int page = 0;; ++page) {
    Screen screen;
    // A page number past the last makes showFacts show another page and return that page's number,
    // which ends the loop. With one page of facts, page 1 comes back as 0, and the rows gathered
    // are those of page 0. The screen of that last call is thrown away.
    if (showFacts(screen, host, legsInOrder(pair), page) != page) return rows;
    const std::vector<std::string> text = frameTextLines(screen.text);
    rows.insert(rows.end(), text.begin() + 1, text.end());
  }
}

std::vector<std::string> pageOf(const EuclidPair& pair) {
  TestHost host;
  return pageOf(pair, host);
}

// The row that starts so; empty when none does.
std::string rowStarting(const std::vector<std::string>& rows, const std::string& start) {
  // A missing row and a blank one both come back as an empty string, so callers compare with the
  // full text they expect, or with "" to ask whether the row is there.
  const auto found =
      std::find_if(rows.begin(), rows.end(), [&](const std::string& row) { return row.starts_with(start); });
  return found == rows.end() ? "" : *found;
}

std::vector<std::string> withEmptyRowsUpTo30(std::vector<std::string> rows) {
  // Rows 2 to 30 are 29 entries. The pages in KnownTriples have 27 rows of text, so two blank rows
  // are added, and the comparison then also shows that nothing is written below the facts.
  rows.resize(29);
  return rows;
}

TEST(FactsPage, KnownTriples) {
  // The expected rows can be worked out by hand. For 20, 21, 29 the pair is 5, 2: a = 25 - 4 = 21
  // and b = 2*5*2 = 20. Price's digits apply from left to right: from 2, 1 the digit 2 gives 4, 1,
  // and 1 then gives 5, 2, hence the way 21. The ratios carry "=" where four decimals are exact,
  // as 3/5 = 0,6000, and "≈" where they are rounded, as 21/29 ≈ 0,7241.
  const struct {
    const char* name;
    const char* script;
    std::vector<std::string> rows;
  } cases[] = {
      {"3, 4, 5",
       "I",
       {"Steckbrief: m = 2, n = 1",
        "a = m² - n² = 2² - 1² = 3",
        "b = 2mn = 2*2*1 = 4",
        "c = m² + n² = 2² + 1² = 5",
        "Tiefe 0, Weg von 3, 4, 5: keiner",
        "Weg im Baum von Price: keiner",
        "Ziffern bei Price: 1 macht m, n zu m + n, 2n; 2 zu 2m, m - n; 3 zu 2m, m + n",
        "Vorgänger: keiner, 3, 4, 5 ist die Wurzel des Baums",
        "A-Kind 5 12 13, m, n = 2m - n, m = 3, 2",
        "S-Kind 21 20 29, m, n = 2m + n, m = 5, 2",
        "D-Kind 15 8 17, m, n = m + 2n, n = 4, 1",
        "A und D tauschen ihre Regeln, wenn a > b ist; hier ist a < b.",
        "3 teilt a, 4 teilt b, 5 teilt c, also teilt 60 das Produkt abc",
        "Fläche ab/2 = 6 (durch 6 teilbar), Umfang a + b + c = 12,",
        "  Inkreisradius r = n(m - n) = 1",
        "Primfaktoren von c: 5 (alle ≡ 1 mod 4)",
        "Primfaktoren von a: 3",
        "Primfaktoren von b: 2^2",
        "c - a = 2n² = 2, c - b = (m - n)² = 1",
        "Winkel: 36,87° gegenüber a, 53,13° gegenüber b, 90° gegenüber c",
        "Einheitskreis, in Modus 5 gespiegelt: Punkt (a/c | b/c) = (0,6000 | 0,8000),",
        "t = n/m = tan(Θ/2) = 0,5000, Θ = 53,13° der Winkel am Ursprung",
        "Matrizen auf (a, b, c): Berggrens A, B, C heißen bei Barning und Hall U, A, D",
        "   A (U):  1 -2  2   B (A):  1  2  2   C (D): -1  2  2",
        "           2 -1  2           2  1  2          -2  1  2",
        "           2 -2  3           2  2  3          -2  2  3",
        "Hier nimmt Schritt A die Matrix A (U), S die Matrix B (A), D die Matrix C (D)."}},
      // The even leg is the shorter: A and D take each other's rules and matrices.
      {"20, 21, 29",
       "SI",
       {"Steckbrief: m = 5, n = 2",
        "a = m² - n² = 5² - 2² = 21",
        "b = 2mn = 2*5*2 = 20",
        "c = m² + n² = 5² + 2² = 29",
        "Tiefe 1, Weg von 3, 4, 5: S",
        "Weg im Baum von Price: 21",
        "Ziffern bei Price: 1 macht m, n zu m + n, 2n; 2 zu 2m, m - n; 3 zu 2m, m + n",
        "Vorgänger 3 4 5, m, n = 2, 1; S macht daraus 2m + n, m = 5, 2",
        "A-Kind 77 36 85, m, n = m + 2n, n = 9, 2",
        "S-Kind 119 120 169, m, n = 2m + n, m = 12, 5",
        "D-Kind 39 80 89, m, n = 2m - n, m = 8, 5",
        "A und D tauschen ihre Regeln, wenn a > b ist; hier ist a > b.",
        "3 teilt a, 4 teilt b, 5 teilt b, also teilt 60 das Produkt abc",
        "Fläche ab/2 = 210 (durch 6 teilbar), Umfang a + b + c = 70,",
        "  Inkreisradius r = n(m - n) = 6",
        "Primfaktoren von c: 29 (alle ≡ 1 mod 4)",
        "Primfaktoren von a: 3 * 7",
        "Primfaktoren von b: 2^2 * 5",
        "c - a = 2n² = 8, c - b = (m - n)² = 9",
        "Winkel: 46,40° gegenüber a, 43,60° gegenüber b, 90° gegenüber c",
        "Einheitskreis, in Modus 5 gespiegelt: Punkt (a/c | b/c) ≈ (0,7241 | 0,6897),",
        "t = n/m = tan(Θ/2) = 0,4000, Θ = 43,60° der Winkel am Ursprung",
        "Matrizen auf (a, b, c): Berggrens A, B, C heißen bei Barning und Hall U, A, D",
        "   A (U):  1 -2  2   B (A):  1  2  2   C (D): -1  2  2",
        "           2 -1  2           2  1  2          -2  1  2",
        "           2 -2  3           2  2  3          -2  2  3",
        "Hier nimmt Schritt A die Matrix C (D), S die Matrix B (A), D die Matrix A (U)."}},
      {"the example triple",
       "BI",
       {"Steckbrief: m = 55, n = 16",
        "a = m² - n² = 55² - 16² = 2769",
        "b = 2mn = 2*55*16 = 1760",
        "c = m² + n² = 55² + 16² = 3281",
        "Tiefe 5, Weg von 3, 4, 5: SADAD",
        "Weg im Baum von Price: 113321111",
        "Ziffern bei Price: 1 macht m, n zu m + n, 2n; 2 zu 2m, m - n; 3 zu 2m, m + n",
        "Vorgänger 273 736 785, m, n = 23, 16; D macht daraus m + 2n, n = 55, 16",
        "A-Kind 7313 2784 7825, m, n = m + 2n, n = 87, 16",
        "S-Kind 12851 13860 18901, m, n = 2m + n, m = 126, 55",
        "D-Kind 5811 10340 11861, m, n = 2m - n, m = 94, 55",
        "A und D tauschen ihre Regeln, wenn a > b ist; hier ist a > b.",
        "3 teilt a, 4 teilt b, 5 teilt b, also teilt 60 das Produkt abc",
        "Fläche ab/2 = 2436720 (durch 6 teilbar), Umfang a + b + c = 7810,",
        "  Inkreisradius r = n(m - n) = 624",
        "Primfaktoren von c: 17 * 193 (alle ≡ 1 mod 4)",
        "Primfaktoren von a: 3 * 13 * 71",
        "Primfaktoren von b: 2^5 * 5 * 11",
        "c - a = 2n² = 512, c - b = (m - n)² = 1521",
        "Winkel: 57,56° gegenüber a, 32,44° gegenüber b, 90° gegenüber c",
        "Einheitskreis, in Modus 5 gespiegelt: Punkt (a/c | b/c) ≈ (0,8440 | 0,5364),",
        "t = n/m = tan(Θ/2) ≈ 0,2909, Θ = 32,44° der Winkel am Ursprung",
        "Matrizen auf (a, b, c): Berggrens A, B, C heißen bei Barning und Hall U, A, D",
        "   A (U):  1 -2  2   B (A):  1  2  2   C (D): -1  2  2",
        "           2 -1  2           2  1  2          -2  1  2",
        "           2 -2  3           2  2  3          -2  2  3",
        "Hier nimmt Schritt A die Matrix C (D), S die Matrix B (A), D die Matrix A (U)."}},
  };
  // Whole pages are compared, so a changed word, a moved line or a line that wraps differently
  // fails here, with the triple named.
  for (const auto& test : cases) EXPECT_EQ(pageRows(test.script), withEmptyRowsUpTo30(test.rows)) << test.name;
}

// As the help page: a key that is no command shows it again, a command runs.
TEST(FactsPage, BehavesAsTheHelpPage) {
  // The space and the Up key stand for keys that are no command: the page must come back
  // unchanged.
  EXPECT_EQ(pageRows("BI "), pageRows("BI"));
  EXPECT_EQ(pageRows("BI<Up>"), pageRows("BI"));
  // The first row is now that of the step S taken from 2769, 1760, 3281. The pair 55, 16 becomes
  // 2*55 + 16, 55 = 126, 55, and 126² - 55² = 12851, the same S child that the facts page lists.
  EXPECT_EQ(pageRows("BIS").front(), "S 12851 13860 18901 =>");
  EXPECT_EQ(pageRows("BI3").front(), "D 2769 1760 3281 =>");
  EXPECT_EQ(pageRows("I").front(), pageRows("<PgUp>").front());
  EXPECT_EQ(pageRows("BI<Enter>"), pageRows("BI")) << "a page alone: Enter shows it again";
}

// Where the facts take two pages, Enter shows the second and then the first again; another key that is
// no command shows the page again, and I the first.
TEST(FactsPage, EnterShowsTheNextPage) {
  // The script ends with the facts on their first page, so each check below adds the keys it needs
  // to this common start. A path of 124 steps gives sides long enough to push the facts beyond one
  // page.
  const std::string facts = "N" + std::string(124, 'D') + "<Enter><Enter>I";
  const std::vector<std::string> first = pageRows(facts);
  EXPECT_EQ(first.at(27), "Seite 1 von 2: Enter zeigt die nächste");
  const std::vector<std::string> second = pageRows(facts + "<Enter>");
  // The second page begins with a whole line, the one on the divisors 3, 4 and 5, and not with the
  // rest of a line begun on the first.
  EXPECT_EQ(second.front(), "3 teilt b, 4 teilt b, 5 teilt b, also teilt 60 das Produkt abc");
  EXPECT_EQ(rowStarting(second, "Primfaktoren von b:"),
            "Primfaktoren von b: 2^2 * 3^2 * 5 * 13 * 17 * 37 * 41 * 53 * 71 * 73 * 757");
  EXPECT_EQ(second.at(27), "Seite 2 von 2: Enter zeigt wieder die erste");
  EXPECT_EQ(pageRows(facts + "<Enter><Enter>"), first);
  // The space keeps the second page, where Enter would move on from it and I, below, goes back to
  // the first.
  EXPECT_EQ(pageRows(facts + "<Enter> "), second);
  EXPECT_EQ(pageRows(facts + "<Enter>I"), first);
}

EuclidPair stepsOf(const std::string& letters, EuclidPair pair = basePair()) {
  // The rule has to be looked up again for the pair reached so far, because A and D exchange their
  // rules when a > b. For "SA", S takes 2, 1 to 5, 2, where a = 21 and b = 20, so A then takes m +
  // 2n, n and gives 9, 2, the triple 77, 36, 85.
  for (const char letter : letters) pair = applied(ruleOfStep(letter, pair), pair);
  return pair;
}

// Where the numbers take the exponent form, they are rounded and joined with "≈", and the lines wrap; the
// pages still fit their rows, with the ways shortened by their count, and say which sides are too large
// to factor.
TEST(FactsPage, DeepTriplesFit) {
  const std::string tooLarge = "Nicht zerlegt, zu groß für die kurze Suche: c, a, b";
  // The case of 10^40 steps gives its pair directly, since walking there would not end. From 2, 1
  // the step A gives 3, 2, then 4, 3, so k steps give k + 2, k + 1. With n = 10^40, k is 10^40 -
  // 1, which is the count of forty nines after A, while the depth is rounded to 1E+40. On this
  // path a = m + n stays below b = 2mn, so A keeps its rule.
  const struct {
    const char* name;
    EuclidPair pair;
    std::string way;
  } cases[] = {
      {"1,000 steps of S", stepsOf(std::string(1000, 'S')), "Tiefe 1000, Weg von 3, 4, 5: S*1000"},
      {"3,000 steps of S, exponents of four digits", stepsOf(std::string(3000, 'S')),
       "Tiefe 3000, Weg von 3, 4, 5: S*3000"},
      {"10^40 steps of A",
       {Whole("10000000000000000000000000000000000000001"), Whole("10000000000000000000000000000000000000000")},
       "Tiefe 1E+40, Weg von 3, 4, 5: A*9999999999999999999999999999999999999999"},
      {"400 steps of ASD", stepsOf([] {
         std::string letters;
         // The six letters repeat, and no letter stands more than twice in a row, even where one
         // round meets the next. The way is thus no single letter with a count, and its empty
         // expectation skips that check.
         for (int i = 0; i < 400; ++i) letters += "ASDDSA"[i % 6];
         return letters;
       }()),
       ""},
  };
  for (const auto& test : cases) {
    const std::vector<std::string> rows = pageOf(test.pair);
    EXPECT_TRUE(rows.front().starts_with("Steckbrief: m ≈ ")) << test.name;
    EXPECT_NE(rowStarting(rows, "a = m² - n² ≈ "), "") << test.name;
    if (!test.way.empty()) {
      EXPECT_EQ(rowStarting(rows, "Tiefe"), test.way) << test.name;
    }
    // The row must match as a whole, so the reason, the sides named and their order c, a, b are
    // all checked.
    EXPECT_NE(std::find(rows.begin(), rows.end(), tooLarge), rows.end()) << test.name;
    EXPECT_EQ(rows.back(), "") << test.name << ": row 30";
  }
  // Even steps can give an uneven way in the other tree: 1000 times S has no short form in Price's
  // digits. The row shows 48 of them, then dots and a number in brackets.
  const std::vector<std::string> rows = pageOf(stepsOf(std::string(1000, 'S')));
  EXPECT_EQ(rowStarting(rows, "Weg im Baum von Price:"),
            "Weg im Baum von Price: 331112111131212323331131121111311213331333133223...(1790)");
}

// A key stops the factoring of the sides, and stays for the command loop. m + n is a product of two
// primes of 16 digits and m - n = 1, so that a is that product, which the sieve takes several key checks
// to split.
TEST(FactsPage, AKeyStopsTheFactoring) {
  // The factors are a = (m + n)(m - n), and with m - n = 1 this leaves m + n. The product
  // 4000000000000021 * 7000000000000037 is 28000000000000295000000000000777, and m and n are its
  // two halves, rounded up and down.
  const EuclidPair pair{Whole("14000000000000147500000000000389"), Whole("14000000000000147500000000000388")};
  // The search first runs with no key waiting and must succeed. This shows that a is within its
  // reach, so that the missing factors below come from the key and not from the size.
  const std::vector<std::string> factored = pageOf(pair);
  EXPECT_EQ(rowStarting(factored, "Primfaktoren von a:"), "Primfaktoren von a: 4000000000000021 * 7000000000000037");
  TestHost host;
  host.keys = {"X"};
  const std::vector<std::string> stopped = pageOf(pair, host);
  // The list names a and b but not c, in a row worded differently from the one for sides that are
  // too large.
  EXPECT_NE(std::find(stopped.begin(), stopped.end(), "Nicht zerlegt, eine Taste hielt die Suche an: a, b"),
            stopped.end());
  // The search may look at the key but must not take it, or the command that the user typed would
  // be lost.
  EXPECT_EQ(host.keys.size(), 1u);
}

using PageRows = std::vector<std::string>;

// Rows 2 to 29 of every page, from the first through each that Enter shows, without their notes.
std::vector<PageRows> everyPage(const std::vector<FlowGroup>& lines) {
  std::vector<PageRows> pages;
  for (int page = 0;; ++page) {
    Screen screen;
    // A return value other than the page asked for means that the last page has been passed, as in
    // pageOf.
    if (writeFlowing(screen, lines, page) != page) return pages;
    const std::vector<std::string> text = frameTextLines(screen.text);
    EXPECT_EQ(text.at(29), "") << "row 30 of page " << page;
    PageRows& rows = pages.emplace_back();
    for (std::size_t row = 1; row < 29; ++row) {
      // The page note is left out, but blank rows stay, so a blank row still ends a list of primes
      // when the rows are read back.
      if (!text[row].starts_with("Seite ")) rows.push_back(text[row]);
    }
  }
}

// The product of the primes a page's "Primfaktoren von" line shows, with the rows that continue it;
// nothing where no such line names the side.
std::optional<Whole> productShown(const PageRows& rows, const std::string& side) {
  const std::string label = "Primfaktoren von " + side + ":";
  auto row = std::find_if(rows.begin(), rows.end(), [&](const std::string& r) { return r.starts_with(label); });
  if (row == rows.end()) return std::nullopt;
  std::string text = row->substr(label.size());
  while (++row != rows.end() && row->starts_with("  * ")) text += " " + *row;
  // The line for c ends in a remark that its primes are ≡ 1 mod 4. It has to go before the text is
  // split into words, since its words are not numbers.
  if (const auto note = text.find(" (alle"); note != std::string::npos) text.erase(note);
  std::istringstream words(text);
  Whole product = 1;
  // Words between the "*" signs are primes with an optional exponent. For "2^5 * 5 * 11" the
  // product runs 32, 160, 1760. A word without a caret counts once, and substr then takes it whole
  // because find returned npos.
  for (std::string word; words >> word;) {
    if (word == "*") continue;
    const auto caret = word.find('^');
    const Whole prime(word.substr(0, caret));
    const int exponent = caret == std::string::npos ? 1 : std::stoi(word.substr(caret + 1));
    product *= boost::multiprecision::pow(prime, static_cast<unsigned>(exponent));
  }
  return product;
}

bool saidNotFactored(const PageRows& rows, const std::string& side) {
  return std::any_of(rows.begin(), rows.end(), [&](const std::string& row) {
    if (!row.starts_with("Nicht zerlegt")) return false;
    std::istringstream names(row.substr(row.find(": ") + 2));
    // The names follow the first colon. "c, a, b" splits at the commas into "c", " a" and " b", so
    // the leading blank is skipped before the whole name is compared.
    for (std::string name; std::getline(names, name, ',');) {
      if (name.substr(name.find_first_not_of(' ')) == side) return true;
    }
    return false;
  });
}

// Deep triples need more rows than a page has: every page that Enter shows fits its rows, and one of
// them gives each side's primes whole, in one piece, or says that the side was not factored.
TEST(FactsPage, EveryPageOfRandomDeepTriplesGivesEachSide) {
  // The fixed seed and the plain remainders, in place of a library distribution, give the same
  // triples on every run and platform. The letters of a failing case are in its message.
  std::mt19937 random(26);
  int paged = 0;
  for (int i = 0; i < 500; ++i) {
    // Paths have 30 to 130 steps, so that their facts differ in length and the page breaks fall at
    // different places.
    std::string letters(30 + random() % 101, ' ');
    for (char& letter : letters) letter = "ASD"[random() % 3];
    const auto facts = tripleFacts(legsInOrder(stepsOf(letters)));
    ASSERT_TRUE(facts) << letters;
    const SideFactors factors = factorSides(facts->pair, sideFactorWork, {});
    const std::vector<PageRows> pages = everyPage(factsLines(*facts, factors));
    // The comparison adds 1 for a triple whose facts need more than one page.
    paged += pages.size() > 1;
    const std::pair<std::string, const Whole*> sidesShown[] = {
        {"a", &facts->triple.a}, {"b", &facts->triple.b}, {"c", &facts->triple.c}};
    for (const auto& [name, side] : sidesShown) {
      int named = 0;
      for (const PageRows& rows : pages) {
        const auto product = productShown(rows, name);
        // A side counts once for a list of primes and once for a remark that it was not factored.
        // The sum over the pages must be 1, which rules out a side left out, given twice, or given
        // both ways.
        named += product.has_value() + saidNotFactored(rows, name);
        if (product) {
          // Multiplying the primes back finds a factor lost or cut in two where a line wraps or a
          // page ends.
          EXPECT_EQ(*product, *side) << letters << ": " << name;
        }
      }
      EXPECT_EQ(named, 1) << letters << ": " << name;
    }
  }
  // Without one triple that takes several pages, the loop would pass and say nothing about page
  // breaks.
  EXPECT_GT(paged, 0);
}

}  // namespace
