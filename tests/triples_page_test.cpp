// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/common/named_keys.h"
#include "hosts/headless/headless_session.h"
#include "pages/cell_keys.h"
#include "pages/path_text.h"
#include "script_rows.h"
#include "test_helpers.h"
#include "triples/tree_path.h"
#include "triples/triple.h"

namespace {

const char* const baseLine = "E 3 4 5 =>";
const char* const labels65 = "Nr.   a    b    c  Tiefe  Weg von 3, 4, 5";
const char* const heading65 = "Primitive Tripel mit 65 = 5 * 13 (k = 2 Primteiler):";

TEST(TriplesPage, ListsForOneNumber) {
  // clang-format off
  const ScriptCase cases[] = {
      {"1 has a reason of its own",
       "N1<Enter>",
       {{2, baseLine}, {29, "Keine primitiven Tripel mit 1: die kleinste Seite eines Tripels ist 3"}, {30, ""}}},
      {"2 is two mod four",
       "N2<Enter>",
       {{2, baseLine}, {29, "Keine primitiven Tripel mit 2: gerade Katheten sind durch 4 teilbar"}}},
      {"6 is two mod four",
       "N6<Enter>",
       {{2, baseLine}, {29, "Keine primitiven Tripel mit 6: gerade Katheten sind durch 4 teilbar"}}},
      {"3, the base triple, has no way",
       "N3<Enter>",
       {{1, "Modus   Eingang A-Folge S-Folge D-Folge Retour  Beisp.  Text    Quitt"},
        {2, "Primitive Tripel mit 3, einer Primzahl (k = 1):"},
        {3, "ungerade: 2^(k-1) = 1 als Kathete; nicht alle ≡ 1 mod 4: nie als c"},
        {4, "Nr.  a b c  Tiefe  Weg von 3, 4, 5"},
        {5, "  1  3 4 5      0"},
        {6, ""},
        {29, ""},
        {30, "Nummer?"}}},
      {"4", "N4<Enter>", {{5, "  1  3 4 5      0"}, {6, ""}}},
      {"5 as hypotenuse and as leg", "N5<Enter>", {{5, "  1  3  4  5      0"}, {6, "  2  5 12 13      1  A"}, {7, ""}}},
      {"12, an even leg",
       "N12<Enter>",
       {{2, "Primitive Tripel mit 12 = 2^2 * 3 (k = 2 Primteiler):"},
        {3, "durch 4 teilbar (2 zählt zu den k): 2^(k-1) = 2 als Kathete; nie als c"},
        {4, "Nr.   a  b  c  Tiefe  Weg von 3, 4, 5"},
        {5, "  1   5 12 13      1  A"},
        {6, "  2  35 12 37      2  DA"},
        {7, ""}}},
      {"20", "N20<Enter>", {{5, "  1  21 20  29      1  S"}, {6, "  2  99 20 101      4  DAAA"}, {7, ""}}},
      {"65: hypotenuses first, by the odd leg, then by c",
       "N65<Enter>",
       {{2, heading65},
        {3, "ungerade: 2^(k-1) = 2 als Kathete; alle ≡ 1 mod 4: ebenso viele als c"},
        {4, labels65},
        {5, "  1  33   56   65      2  DD"},
        {6, "  2  63   16   65      3  DAA"},
        {7, "  3  65   72   97      2  DS"},
        {8, "  4  65 2112 2113     31  " + std::string(31, 'A')},
        {9, ""},
        {29, ""},
        {30, "Nummer?"}}},
      {"leading zeros and blanks around the number",
       "N 0065 <Enter>",
       {{2, heading65}, {4, labels65}}},
      {"85",
       "N85<Enter>",
       {{5, "  1  13   84   85      5  AAAAA"},
        {6, "  2  77   36   85      2  SA"},
        {7, "  3  85  132  157      3  DAD"},
        {8, "  4  85 3612 3613     41  " + std::string(41, 'A')}}},
      {"1105: a long run of A in runs",
       "N1105<Enter>",
       {{4, "Nr.     a      b      c  Tiefe  Weg von 3, 4, 5"},
        {5, "  1    47   1104   1105     22  " + std::string(22, 'A')},
        {9, "  5  1105   1968   2257      5  DDADD"},
        {12, "  8  1105 610512 610513    551  A*551"},
        {13, ""}}},
      {"ten primes below 2^64: the first page, and how many follow",
       "N1021090952484265<Enter>",
       {{2, "Primitive Tripel mit 1021090952484265 = 5 * 13 * 17 * 29 * 37 * 41 * 53 * 61"},
        {3, "  * 73 * 89 (k = 10 Primteiler):"},
        {4, "ungerade: 2^(k-1) = 512 als Kathete; alle ≡ 1 mod 4: ebenso viele als c"},
        {5, "Nr.               a                b                c  Tiefe  Weg von 3, 4, 5"},
        {6, "  1   7610435212937 1021062590892984 1021090952484265    187  ADDASAADDA...(187)"},
        {27, " 22  66595170948233 1018916982119544 1021090952484265     42  AAAAADSAAAA...(42)"},
        {28, ""},
        {29, "... und 1002 weitere; Enter zeigt die nächsten"},
        {30, "Nummer?"}}},
      {"an empty line shows the next page",
       "N1021090952484265<Enter><Enter>",
       {{6, " 23   70923451594153 1018624855999104 1021090952484265   2975  ADAAAAAA...(2975)"},
        {29, "... und 980 weitere; Enter zeigt die nächsten"}}},
      {"the legs' huge numbers take shorter forms, column by column",
       "N1021090952484265<Enter>" + repeated("<Enter>", 45),
       {{5, " Nr.            a              b              c        Tiefe  Weg von 3, 4, 5"},
        {6, " 991  1.02109E+15 4.26947332E+23 4.26947332E+23    418128634  DAAA...(418128634)"},
        {29, "... und 12 weitere; Enter zeigt die nächsten"}}},
      {"the last page",
       "N1021090952484265<Enter>" + repeated("<Enter>", 46),
       {{17, "1024  1.02109E+15 5.21313E+29 5.21313367E+29  5.10545476E+14  A*510545476242131"},
        {18, ""},
        {29, "Enter zeigt wieder die ersten"}}},
      {"and after it the first again",
       "N1021090952484265<Enter>" + repeated("<Enter>", 47),
       {{6, "  1   7610435212937 1021062590892984 1021090952484265    187  ADDASAADDA...(187)"}}},
      {"too many to sort: the order is told",
       "N470129148462972304331447610617832215605<Enter>",
       {{2, "Primitive Tripel mit 470129148462972304331447610617832215605 = 5 * 13 * 17 * 29"},
        {5, "ungerade: 2^(k-1) = 1048576 als Kathete; alle ≡ 1 mod 4: ebenso viele als c"},
        {28, "Zu viele zum Sortieren: erst mit ihr als c, dann als Kathete, nach Primteilern"},
        {29, "... und 2097131 weitere; Enter zeigt die nächsten"}}},
  };
  // clang-format on
  for (const ScriptCase& test : cases) expectRows(test);
}

// The primitive triples with side n, found without factoring: n as hypotenuse from every leg a with a
// square n² - a², n as a leg from every factor pair d * e = n² of the same parity, d < e.
std::vector<Triple> bruteForce(std::uint64_t n) {
  std::vector<Triple> found;
  // Both searches below hand over their legs in either order, and this brings the odd one to the
  // front. Testing a alone is enough, because coprime legs of a triple are never both odd or both
  // even. Legs with a common factor belong to a multiple of a smaller triple and are dropped.
  const auto add = [&](std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    if (std::gcd(a, b) != 1) return;
    found.push_back(a % 2 == 1 ? Triple{a, b, c} : Triple{b, a, c});
  };
  // The bound keeps a the smaller leg, so a pair is met once: for n = 5, a = 3 leaves 16 and gives
  // 3, 4, 5, while a = 4 already fails 32 < 25.
  for (std::uint64_t a = 1; 2 * a * a < n * n; ++a) {
    const std::uint64_t rest = n * n - a * a;
    // The floating-point root is only a first guess; the two loops after it move b to the exact
    // integer root, which the test for a square relies on.
    auto b = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(rest)));
    while (b * b > rest) --b;
    while ((b + 1) * (b + 1) <= rest) ++b;
    if (b * b == rest) add(a, b, n);
  }
  // With n as a leg, n² = (c - b)(c + b), so d stands for c - b and square / d for c + b. For n =
  // 65, d = 1 gives 2112 and 2113, d = 25 gives 72 and 97, and d = 5 gives 420 and 425, which add
  // rejects for the common factor 5.
  for (std::uint64_t d = 1; d < n; ++d) {
    const std::uint64_t square = n * n;
    // Different parity would make the halves below fractional. The unsigned subtraction cannot
    // wrap, because d < n makes square / d larger than d.
    if (square % d != 0 || (square / d - d) % 2 != 0) continue;
    add(n, (square / d - d) / 2, (square / d + d) / 2);
  }
  // The page's order: by hypotenuse, then by odd leg. Rows are compared by position, so both must
  // agree; for 65 this puts 33 56 65 before 63 16 65.
  std::sort(found.begin(), found.end(),
            [](const Triple& x, const Triple& y) { return x.c != y.c ? x.c < y.c : x.a < y.a; });
  return found;
}

// The letters a way text stands for, as far as it shows them: all, runs expanded, or the first ones.
void expectWayOf(const std::string& text, const std::string& letters, const std::string& name) {
  // The position of the cut is also the number of letters shown before it, so the same value picks
  // the prefix to compare. The number in brackets is the length of the whole way.
  const auto cut = text.find("...(");
  if (cut != std::string::npos) {
    EXPECT_EQ(text.substr(cut), "...(" + std::to_string(letters.size()) + ")") << name;
    EXPECT_EQ(letters.substr(0, cut), text.substr(0, cut)) << name;
    return;
  }
  std::string expanded;
  // Reads a letter and, if a star follows, its count; without a star the count stays 1. DA*3S
  // expands to DAAAS, and an empty text to no letters, which is right for the base triple.
  std::istringstream runs(text);
  for (char letter; runs >> letter;) {
    std::size_t count = 1;
    if (runs.peek() == '*') runs.ignore() >> count;
    expanded.append(count, letter);
  }
  EXPECT_EQ(expanded, letters) << name;
}

// The count the heading's rule gives: the triples with n as a leg, and as many again with it as c.
std::size_t countSaid(const std::string& rule) {
  const std::size_t legs = std::stoull(rule.substr(rule.find("= ") + 2));
  return rule.ends_with("ebenso viele als c") ? 2 * legs : legs;
}

// What the page shows for a sample of numbers up to 10,000, and how many its heading says: the triples
// of a search that needs no factoring, in its order, each with the depth and the way that the walk back
// letter by letter gives.
TEST(TriplesPage, ShowsWhatABruteForceSearchFinds) {
  std::set<std::uint64_t> sample;
  for (std::uint64_t n = 1; n <= 150; ++n) sample.insert(n);
  for (std::uint64_t n = 151; n <= 10000; n += 97) sample.insert(n);
  for (const std::uint64_t n : {1105u, 4225u, 5525u, 8125u, 9240u, 9945u, 9999u, 10000u}) sample.insert(n);
  for (const std::uint64_t n : sample) {
    const HeadlessResult result = runKeyScript("N" + std::to_string(n) + "<Enter>");
    const std::string name = "n = " + std::to_string(n);
    const std::vector<Triple> expected = bruteForce(n);
    if (expected.empty()) {
      EXPECT_TRUE(result.textLines.at(28).starts_with("Keine primitiven Tripel mit " + std::to_string(n) + ":"))
          << name;
      continue;
    }
    ASSERT_LE(expected.size(), 23u) << name;
    EXPECT_EQ(countSaid(result.textLines.at(2)), expected.size()) << name;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      std::istringstream row(result.textLines.at(4 + i));
      std::size_t index = 0;
      std::string a, b, c, way;
      std::size_t depth = 0;
      row >> index >> a >> b >> c >> depth >> way;
      EXPECT_EQ(index, i + 1) << name;
      EXPECT_EQ(a + " " + b + " " + c, expected[i].a.str() + " " + expected[i].b.str() + " " + expected[i].c.str())
          << name;
      Triple ordered = expected[i];
      if (ordered.b < ordered.a) std::swap(ordered.a, ordered.b);
      const auto letters = treePath(ordered, 10000);
      ASSERT_TRUE(letters) << name;
      EXPECT_EQ(depth, letters->size()) << name;
      expectWayOf(way, *letters, name + ", row " + std::to_string(i + 1));
    }
    EXPECT_EQ(result.textLines.at(4 + expected.size()), "") << name;
  }
}

// The primes the heading names, with k, and the triples that every page of the list shows.
struct Listed {
  Whole product = 1;
  std::size_t primes = 0;
  std::size_t k = 0;
  std::size_t said = 0;
  std::size_t rows = 0;
};

Listed listed(const std::string& n) {
  Listed found;
  for (int page = 0;; ++page) {
    const HeadlessResult result = runKeyScript("N" + n + "<Enter>" + repeated("<Enter>", page));
    const std::vector<std::string>& lines = result.textLines;
    const auto labels = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.find("Nr.") != std::string::npos && line.ends_with("Weg von 3, 4, 5");
    });
    EXPECT_NE(labels, lines.end()) << n;
    if (labels == lines.end()) return found;
    auto row = labels + 1;
    if (page > 0 && row->starts_with("  1 ")) return found;
    for (; !row->empty() && !row->starts_with("..."); ++row) ++found.rows;
    if (page > 0) continue;
    std::string heading;
    for (auto line = lines.begin() + 1; line + 1 != labels; ++line) heading += *line;
    const std::string rule = *(labels - 1);
    found.said = countSaid(rule);
    found.k = std::stoul(heading.substr(heading.find("(k = ") + 5));
    // A prime is named, not written as its product.
    const std::string factors = heading.substr(0, heading.find(" (k"));
    const auto equals = factors.find(" = ");
    std::istringstream primes(equals == std::string::npos ? n : factors.substr(equals + 3));
    found.product = 1;
    for (std::string word; primes >> word;) {
      if (word == "*") continue;
      const auto caret = word.find('^');
      ++found.primes;
      found.product *= boost::multiprecision::pow(Whole(word.substr(0, caret)),
                                                  caret == std::string::npos ? 1 : std::stoi(word.substr(caret + 1)));
    }
  }
}

// The heading's primes multiply to n, and its rule gives as many triples as the pages list: 2^(k-1)
// with n as a leg, as many more with an odd n as c where all of its primes are 1 mod 4, none otherwise.
TEST(TriplesPage, TheHeadingsRuleCountsWhatTheListShows) {
  const struct {
    const char* n;
    std::size_t k;
    std::size_t count;
    // clang-format off
  } cases[] = {
      {"65", 2, 2 + 2}, {"3", 1, 1},     {"13", 1, 1 + 1},   {"4", 1, 1},          {"12", 2, 2},
      {"60", 3, 4},     {"120", 3, 4},   {"1024", 1, 1},     {"4620", 5, 16},      {"5525", 3, 4 + 4},
      {"1021090952484265", 10, 1024},
  };
  // clang-format on
  for (const auto& test : cases) {
    const Listed found = listed(test.n);
    EXPECT_EQ(found.product, Whole(test.n)) << test.n;
    EXPECT_EQ(found.primes, found.k) << test.n;
    EXPECT_EQ(found.k, test.k) << test.n;
    EXPECT_EQ(found.said, test.count) << test.n;
    EXPECT_EQ(found.rows, test.count) << test.n;
  }
}

// Plain letters are used while they fit: 16 of A fill a cell of 16, and 17 become A*17. If the
// runs do not fit either, the first letters stay, followed by the total length, here 5 + 1 + 2 + 1
// + 1 + 1 + 1 + 10453215048 = 10453215060. At width 18 that tail takes 16 characters and leaves
// room for AA.
TEST(TriplesPage, WaysShortenedToTheirCells) {
  const struct {
    RunPath path;
    std::size_t width;
    std::string text;
  } cases[] = {
      {{}, 16, ""},
      {{{'S', 1}, {'A', 1}, {'D', 1}}, 16, "SAD"},
      {{{'A', 16}}, 16, std::string(16, 'A')},
      {{{'A', 17}}, 16, "A*17"},
      {{{'S', 1000}}, 16, "S*1000"},
      {{{'D', 1}, {'A', 499999}, {'S', 1}}, 16, "DA*499999S"},
      {{{'A', 5}, {'D', 1}, {'A', 2}, {'S', 1}, {'D', 1}, {'A', 1}, {'D', 1}, {'A', 10453215048}},
       18,
       "AA...(10453215060)"},
      {{{'A', 5}, {'D', 1}, {'A', 2}, {'S', 1}, {'D', 1}, {'A', 1}, {'D', 1}, {'A', 10453215048}},
       16,
       "...(1.04532E+10)"},
      {{{'A', Whole("4999999999999999999999999999999999999998")}}, 30, std::string(20, 'A') + "...(5E+39)"},
  };
  // The expected text doubles as the message, since the cases have no names.
  for (const auto& test : cases) EXPECT_EQ(pathText(test.path, test.width), test.text) << test.text;
  // digitsText follows the same pattern for digits: nine fit a width of nine exactly, while 1790
  // digits at width 20 keep 11 beside the nine characters of ...(1790).
  EXPECT_EQ(digitsText("113321111", 9), "113321111");
  EXPECT_EQ(digitsText(std::string(1790, '3'), 20), std::string(11, '3') + "...(1790)");
}

// An index and Enter make its triple the current one and draw it, as the a,b,c entry does.
TEST(TriplesPage, AnIndexDrawsItsTriple) {
  const ScriptCase cases[] = {
      {"65, number 3", "N65<Enter>3<Enter>", {{2, "S 65 72 97 =>"}, {3, "D 15 8 17"}, {4, "E 3 4 5"}, {6, "DS"}}},
      {"blanks around the index, refused, and a step on from it",
       "N65<Enter> 3 <Enter>A",
       {{2, "A 115 252 277 =>"}, {3, "S 65 72 97"}}},
      {"an index on a later page",
       "N1021090952484265<Enter>30<Enter>",
       {{2, "A 99315056831063 1016249601590016 1021090952484265 =>"}}},
      {"Esc leaves the page and changes nothing",
       "N65<Enter><Esc>",
       {{2, heading65}, {8, "  4  65 2112 2113     31  " + std::string(31, 'A')}, {30, ""}}},
      {"after Esc the triple is as it was", "SN65<Enter><Esc>A", {{2, "A 77 36 85 =>"}}},
  };
  for (const ScriptCase& test : cases) expectRows(test);
}

// The entry takes digits, Backspace, Enter and Esc. Any other key, with a character or without, is
// refused at once on row 28 in the messages' colour and not echoed; the row gets back what the list
// showed there once the entry ends.
TEST(TriplesPage, TheNumberEntryRefusesEveryOtherKeyAtOnce) {
  const std::string refusal = "Nummer: nur Ziffern, Rücktaste, Enter und Esc (Enter allein blättert)";
  const ScriptCase cases[] = {
      {"I, at once", "N65<Enter>I", {{2, heading65}, {28, refusal}, {30, "Nummer?"}}},
      {"a letter after a digit", "N65<Enter>2x", {{28, refusal}, {30, "Nummer? 2"}}},
      {"a key without a character", "N65<Enter>2<Up>", {{28, refusal}, {30, "Nummer? 2"}}},
      {"a blank", "N65<Enter><Space>", {{28, refusal}, {30, "Nummer?"}}},
      {"Backspace is taken", "N65<Enter>23<Backspace>", {{28, ""}, {30, "Nummer? 2"}}},
      {"the digits after a refusal pick", "N65<Enter>x2<Enter>", {{2, "A 63 16 65 =>"}}},
      {"Esc puts the row back", "N65<Enter>x<Esc>", {{2, heading65}, {28, ""}, {30, ""}}},
      {"Enter alone still turns the page",
       "N1021090952484265<Enter>x<Enter>",
       {{6, " 23   70923451594153 1018624855999104 1021090952484265   2975  ADAAAAAA...(2975)"},
        {28, ""},
        {29, "... und 980 weitere; Enter zeigt die nächsten"}}},
  };
  for (const ScriptCase& test : cases) expectRows(test);
  EXPECT_EQ(textColours(runKeyScript("N65<Enter>I").text, 28), std::set<int>{12});
}

// A click on a row of the list types what picks it: Backspaces for the digits typed so far, its number
// and Enter, and those keys draw its triple. Elsewhere, and once the entry is gone, a click types none.
TEST(TriplesPage, ARowClickedTypesTheKeysThatPickIt) {
  const HeadlessResult list = runKeyScript("N65<Enter>");
  struct Case {
    int row;
    int column;
    std::optional<std::string> keys;
  };
  // clang-format off
  const Case cases[] = {
      {5, 1, "1\r"},       {6, 40, "2\r"},       {8, 80, "4\r"}, {9, 1, std::nullopt}, {4, 1, std::nullopt},
      {3, 1, std::nullopt}, {2, 1, std::nullopt}, {30, 1, std::nullopt}, {0, 1, std::nullopt}, {5, 81, std::nullopt},
  };
  // clang-format on
  for (const Case& click : cases) {
    EXPECT_EQ(cellKeysAt(list.text, click.row, click.column), click.keys) << click.row << "," << click.column;
  }
  const HeadlessResult typed = runKeyScript("N65<Enter>12");
  const auto keys = cellKeysAt(typed.text, 6, 10);
  ASSERT_EQ(keys, "\b\b2\r");
  EXPECT_EQ(runKeyScript("N65<Enter>12" + keyScriptOf(*keys)).textLines.at(1), "A 63 16 65 =>");
  for (const char* script : {"N65<Enter><Esc>", "N65<Enter>5<Enter>", "N65<Enter>3<Enter>", "T", "BI"}) {
    const HeadlessResult result = runKeyScript(script);
    for (int row = 2; row <= textRows; ++row) {
      ASSERT_EQ(cellKeysAt(result.text, row, 3), std::nullopt) << script << " " << row;
    }
  }
}

// Each refusal is one line on row 29 in the entries' colour; the screen stays as it was, and so do the
// triple and the mode.
TEST(TriplesPage, RefusalsTakeOneLineAndChangeNothing) {
  const std::string seventyDigits(70, '7');
  const char* const drawn = "S 21 20 29 =>";
  const struct {
    const char* name;
    std::string script;
    std::string line;
    const char* rowTwo;
  } cases[] = {
      {"0", "N0<Enter>", "Ungültige Zahl: eine ganze Zahl über 0, eine Seite der Tripel", drawn},
      {"not digits, as the m,n entry refuses it", "N6a<Enter>",
       "Ungültige Werte m,n: zwei Zahlen, durch Komma oder Leerzeichen getrennt", drawn},
      {"none for 1", "N1<Enter>", "Keine primitiven Tripel mit 1: die kleinste Seite eines Tripels ist 3", drawn},
      {"none for 10", "N10<Enter>", "Keine primitiven Tripel mit 10: gerade Katheten sind durch 4 teilbar", drawn},
      {"none for a number too long to name in the row", "N12345678901234567890<Enter>",
       "Keine primitiven Tripel mit dieser Zahl: gerade Katheten sind durch 4 teilbar", drawn},
      {"70 digits", "N" + seventyDigits + "<Enter>", "Zahl zu groß zum Zerlegen: höchstens 40 Stellen, hier 70", drawn},
      {"a key stops the factoring", "N1000000000000000005490000000000000001989[<Enter>X]",
       "Zerlegen abgebrochen: eine Taste hielt es an", drawn},
      {"an index past the list", "N65<Enter>5<Enter>", "Ungültige Nummer: eine der Nummern 1 bis 4", heading65},
      {"index 0", "N65<Enter>0<Enter>", "Ungültige Nummer: eine der Nummern 1 bis 4", heading65},
  };
  for (const auto& test : cases) {
    const HeadlessResult result = runKeyScript("S" + test.script);
    ASSERT_EQ(result.exitStatus, 0) << test.name << ": " << result.errors;
    EXPECT_EQ(result.textLines.at(28), test.line) << test.name;
    EXPECT_EQ(result.textLines.at(29), "") << test.name;
    EXPECT_EQ(result.text[28 * textColumns].colour, 12) << test.name;
    EXPECT_EQ(result.textLines.at(1), test.rowTwo) << test.name;
    EXPECT_EQ(result.state.triple.c, 29) << test.name;
  }
  // The key that stopped the factoring is used up, as one that stops a walk: the next key is a command.
  EXPECT_EQ(runKeyScript("N1000000000000000005490000000000000001989[<Enter>X]A").textLines.at(1), "A 5 12 13 =>");
  // Untouched, the same number of two primes of 20 digits is factored and listed.
  EXPECT_EQ(runKeyScript("N1000000000000000005490000000000000001989<Enter>").textLines.at(2),
            "  10000000000000000051 * 100000000000000000039 (k = 2 Primteiler):");
}

// 2^61 - 1 is the odd leg of a triple (2^61 - 4) / 2 steps of A out: a key or the walk limit ends its walk.
TEST(TriplesPage, ATripleTenToTheEighteenStepsOutMeetsTheWalkLimit) {
  // The 2000 is the walk limit, far below the steps this triple needs. Reaching it is reported in
  // errors but still ends with status 0.
  const HeadlessResult result = runKeyScript("N2305843009213693951<Enter>1<Enter>", "2024-03-05", 2000);
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_NE(result.errors.find("walk-limit"), std::string::npos) << result.errors;
  EXPECT_EQ(result.textLines.at(1), "A 2305843009213693951 2.65845599156983174E+36 2.65845599156983174E+36 =>");
  // Row 2 shows the large sides rounded; the state must still hold the odd leg exactly.
  EXPECT_EQ(result.state.triple.a, Whole("2305843009213693951"));
}

}  // namespace
