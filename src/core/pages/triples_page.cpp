// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/triples_page.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "notation/colour_roles.h"
#include "notation/sequence_colours.h"
#include "notation/whole_number_text.h"
#include "pages/flowing_text.h"
#include "pages/joined.h"
#include "pages/key_stops_work.h"
#include "pages/menu.h"
#include "pages/number_entry.h"
#include "pages/path_text.h"
#include "pages/prime_pieces.h"
#include "pages/shown_page.h"
#include "screen/cp437.h"
#include "screen/frame.h"
#include "screen/screen.h"
#include "triples/factor.h"
#include "triples/typed_number.h"

namespace {

constexpr int orderRow = 28;
constexpr int moreRow = 29;

// How the list writes a number: whole up to `wholeDigits` digits, else in the exponent form with
// `significantDigits`. Each column takes the first form; while the row leaves its way fewer than
// fewestPathCells, the widest column that a later form makes narrower takes that form. With the last
// form in every column the way has 21 cells even for 40 digits and millions of rows.
struct NumberForm {
  int wholeDigits;
  int significantDigits;
};
constexpr NumberForm numberForms[] = {{24, 18}, {15, 12}, {12, 9}, {9, 6}};

// The columns before the way: number, a, b, c and depth, each right-aligned under its label after its
// blanks.
constexpr std::size_t columnCount = 5;
using Cells = std::array<std::string_view, columnCount>;
constexpr Cells labels{"Nr.", "a", "b", "c", "Tiefe"};
constexpr std::array<std::size_t, columnCount> gapsBefore{0, 2, 1, 1, 2};
constexpr std::size_t gapBeforePath = 2;

struct Columns {
  std::array<std::size_t, columnCount> widths{};
  std::size_t pathWidth = 0;
};

struct ListRow {
  std::array<std::string, columnCount> cells;
  const TripleWith* triple;
};

// What column 1 to 4 of a row writes.
const Whole& numberIn(const TripleWith& row, std::size_t column) {
  const Whole* numbers[] = {&row.triple.a, &row.triple.b, &row.triple.c, &row.depth};
  return *numbers[column - 1];
}

std::string numberText(const Whole& value, NumberForm form) {
  return std::string(wholeNumberText(value, form.wholeDigits, form.significantDigits).view().substr(1));
}

std::size_t widthIn(const std::vector<ListRow>& rows, std::size_t column, NumberForm form) {
  std::size_t width = labels[column].size();
  for (const ListRow& row : rows) width = std::max(width, numberText(numberIn(*row.triple, column), form).size());
  return width;
}

void writeColumn(std::vector<ListRow>& rows, std::size_t column, NumberForm form) {
  for (ListRow& row : rows) row.cells[column] = numberText(numberIn(*row.triple, column), form);
}

Columns columnsOf(const std::vector<ListRow>& rows) {
  Columns columns;
  std::size_t used = gapBeforePath;
  for (std::size_t i = 0; i < columnCount; ++i) {
    columns.widths[i] = labels[i].size();
    for (const ListRow& row : rows) columns.widths[i] = std::max(columns.widths[i], row.cells[i].size());
    used += gapsBefore[i] + columns.widths[i];
  }
  columns.pathWidth = textColumns - std::min<std::size_t>(used, textColumns);
  return columns;
}

// The widest number column that a later form makes narrower takes the first such form; false when a
// later form narrows none.
bool narrowOneColumn(std::vector<ListRow>& rows, std::array<std::size_t, columnCount>& forms, const Columns& columns) {
  std::size_t chosen = 0;
  std::size_t chosenForm = 0;
  for (std::size_t column = 1; column < columnCount; ++column) {
    if (chosen != 0 && columns.widths[column] <= columns.widths[chosen]) continue;
    for (std::size_t form = forms[column] + 1; form < std::size(numberForms); ++form) {
      if (widthIn(rows, column, numberForms[form]) < columns.widths[column]) {
        chosen = column;
        chosenForm = form;
        break;
      }
    }
  }
  if (chosen == 0) return false;
  forms[chosen] = chosenForm;
  writeColumn(rows, chosen, numberForms[chosenForm]);
  return true;
}

std::vector<ListRow> listRows(const std::vector<TripleWith>& triples, std::uint64_t first) {
  std::vector<ListRow> rows;
  for (const TripleWith& row : triples) rows.push_back({{std::to_string(first + rows.size() + 1)}, &row});
  for (std::size_t column = 1; column < columnCount; ++column) writeColumn(rows, column, numberForms[0]);
  return rows;
}

Columns layOut(std::vector<ListRow>& rows) {
  std::array<std::size_t, columnCount> forms{};
  Columns columns = columnsOf(rows);
  while (columns.pathWidth < fewestPathCells && narrowOneColumn(rows, forms, columns)) columns = columnsOf(rows);
  return columns;
}

std::string columnsText(const Cells& cells, const Columns& columns) {
  std::string text;
  for (std::size_t i = 0; i < columnCount; ++i) {
    text.append(gapsBefore[i] + columns.widths[i] - cells[i].size(), ' ');
    text += cells[i];
  }
  return text.append(gapBeforePath, ' ');
}

void printRow(Screen& screen, int row, const ListRow& listRow, const Columns& columns) {
  const RunPath& path = listRow.triple->path;
  const Cells cells{listRow.cells[0], listRow.cells[1], listRow.cells[2], listRow.cells[3], listRow.cells[4]};
  // A row in the colour of the step that made its triple, as the pass lines are.
  const double colour = letterColour(path.empty() ? 'E' : path.back().letter);
  printAt(screen, row, 1, colour, joined(columnsText(cells, columns), pathText(path, columns.pathWidth)));
}

PickedTriple refused(std::string line) { return {std::nullopt, std::move(line)}; }

// The number itself where the line still fits its row; a line that wrapped would break a word.
std::string noneWith(const Whole& number, std::string_view reason) {
  std::string line = joined("Keine primitiven Tripel mit"_cp437, wholeText(number), reason);
  if (line.size() <= textColumns) return line;
  return joined("Keine primitiven Tripel mit dieser Zahl"_cp437, reason);
}

PickedTriple noTriples(const Whole& number, TriplesStatus status) {
  switch (status) {
    case TriplesStatus::noneForOne: return refused(noneWith(number, ": die kleinste Seite eines Tripels ist 3"_cp437));
    case TriplesStatus::noneTwoModFour:
      return refused(noneWith(number, ": gerade Katheten sind durch 4 teilbar"_cp437));
    case TriplesStatus::interrupted: return refused(std::string("Zerlegen abgebrochen: eine Taste hielt es an"_cp437));
    default: break;
  }
  const std::size_t digits = number.str().size();
  if (digits > maxFactorDigits) {
    return refused(joined("Zahl zu groß zum Zerlegen: höchstens "_cp437, std::to_string(maxFactorDigits),
                          " Stellen, hier "_cp437, std::to_string(digits)));
  }
  return refused(std::string("Zahl zu groß zum Zerlegen: ihre Primfaktoren sind nicht rasch zu finden"_cp437));
}

// n = u v with u and v coprime, each prime power of n whole in one of them: 2^(k-1) ways for k primes.
std::string halfOfSubsets(std::size_t primes, std::string_view side) {
  return joined("2^(k-1) = "_cp437, std::to_string(std::uint64_t{1} << (primes - 1)), side);
}

// n and its primes, a prime named as such; k counts them.
FlowLine factorsLine(const Whole& number, const Factorization& factors) {
  const std::size_t k = factors.primes.size();
  const bool prime = k == 1 && factors.primes.front().exponent == 1;
  FlowLine line{{joined("Primitive Tripel mit "_cp437, number.str(), prime ? ", einer Primzahl"_cp437 : " ="_cp437),
                 headingColour}};
  if (!prime) {
    for (Piece& piece : primePieces(factors, headingColour)) line.push_back(std::move(piece));
  }
  line.push_back(
      {joined(" (k = "_cp437, std::to_string(k), prime ? "):"_cp437 : " Primteiler):"_cp437), headingColour});
  return line;
}

// How many triples the primes give: an odd hypotenuse is a sum of two squares, which needs every prime
// to be 1 mod 4; an even n, divisible by 4, is no hypotenuse.
FlowLine countLine(const Whole& number, const Factorization& factors) {
  const std::size_t k = factors.primes.size();
  const Piece legs{halfOfSubsets(k, " als Kathete;"_cp437)};
  if (!bit_test(number, 0)) {
    return {{std::string("durch 4 teilbar (2 zählt zu den k): "_cp437)}, legs, {std::string(" nie als c"_cp437)}};
  }
  const bool sumsOfSquares = std::all_of(factors.primes.begin(), factors.primes.end(),
                                         [](const PrimePower& power) { return integer_modulus(power.prime, 4) == 1; });
  if (!sumsOfSquares) {
    return {{std::string("ungerade: "_cp437)}, legs, {std::string(" nicht alle ≡ 1 mod 4: nie als c"_cp437)}};
  }
  return {{std::string("ungerade: "_cp437)}, legs, {std::string(" alle ≡ 1 mod 4: ebenso viele als c"_cp437)}};
}

FlowGroup headingLines(const Whole& number, const Factorization& factors) {
  return {factorsLine(number, factors), countLine(number, factors)};
}

std::size_t rowsOf(const FlowGroup& heading) {
  std::size_t rows = 0;
  for (const FlowLine& line : heading) rows += flowRowCount(line);
  return rows;
}

}  // namespace

// The labels stand under the heading, the rows under them, down to the row above the order's note.
std::size_t triplesPerPage(const Whole& number, const TriplesWith& found) {
  return orderRow - firstFlowRow - 1 - rowsOf(headingLines(number, found.factors()));
}

void showTriplesPage(Screen& screen, const Whole& number, const TriplesWith& found, std::uint64_t first) {
  clearScreen(screen);
  showMenu(screen);
  const FlowGroup heading = headingLines(number, found.factors());
  writeFlowing(screen, {heading}, 0);
  const int labelRow = firstFlowRow + static_cast<int>(rowsOf(heading));
  const int firstListRow = labelRow + 1;
  const std::vector<TripleWith> triples = found.rows(first, triplesPerPage(number, found));
  std::vector<ListRow> rows = listRows(triples, first);
  const Columns columns = layOut(rows);
  printAt(screen, labelRow, 1, textColour, joined(columnsText(labels, columns), wayLabel));
  for (std::size_t i = 0; i < rows.size(); ++i) printRow(screen, firstListRow + static_cast<int>(i), rows[i], columns);
  if (found.order() == TripleOrder::byPrimeSubsets) {
    printAt(screen, orderRow, 1, textColour,
            "Zu viele zum Sortieren: erst mit ihr als c, dann als Kathete, nach Primteilern"_cp437);
  }
  const std::uint64_t after = found.count() - std::min(found.count(), first + rows.size());
  if (after > 0) {
    printAt(screen, moreRow, 1, textColour,
            joined("... und "_cp437, std::to_string(after), " weitere; Enter zeigt die nächsten"_cp437));
  } else if (first > 0) {
    printAt(screen, moreRow, 1, textColour, "Enter zeigt wieder die ersten"_cp437);
  }
}

PickedTriple pickTripleWith(Screen& screen, Host& host, const Whole& number, ShownPage& shown) {
  if (number == 0) return refused(std::string("Ungültige Zahl: eine ganze Zahl über 0, eine Seite der Tripel"_cp437));
  WorkBudget budget(oneSecondOfWork, keyStopsWork(screen, host));
  const TriplesWith found = findTriples(number, budget);
  // The key that stopped the factoring is used up, as one that stops a walk is.
  if (found.status() == TriplesStatus::interrupted) readKey(screen, host);
  if (found.status() != TriplesStatus::found) return noTriples(number, found.status());
  for (std::uint64_t first = 0;;) {
    showTriplesPage(screen, number, found, first);
    shown.kind = ShownPage::Kind::list;
    shown.number = number;
    shown.page = static_cast<int>(first / triplesPerPage(number, found));
    shown.entryWaits = false;
    setTextCursor(screen, askRow, 1);
    setColour(screen, headingColour);
    const auto line = askNumber(screen, host);
    if (!line) {
      printAt(screen, askRow, 1, headingColour, std::string(textColumns - 1, ' '));
      return {};
    }
    if (line->empty()) {
      first += triplesPerPage(number, found);
      if (first >= found.count()) first = 0;
      continue;
    }
    const auto index = oneNumberOf(*line);
    if (!index || *index < 1 || *index > found.count()) {
      return refused(joined("Ungültige Nummer: eine der Nummern 1 bis "_cp437, std::to_string(found.count())));
    }
    return {legsInOrder(found.rows(index->convert_to<std::uint64_t>() - 1, 1).front().pair), {}};
  }
}
