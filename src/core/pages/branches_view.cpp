// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/branches_view.h"

#include <string>
#include <string_view>

#include "notation/colour_roles.h"
#include "notation/sequence_colours.h"
#include "notation/whole_number_text.h"
#include "pages/branches_layout.h"
#include "pages/flowing_text.h"
#include "pages/joined.h"
#include "pages/menu.h"
#include "pages/mode_count.h"
#include "pages/path_text.h"
#include "screen/cp437.h"
#include "screen/frame.h"
#include "screen/screen.h"
#include "triples/euclid_pair.h"
#include "triples/run_path.h"

namespace {

// What a triple's place shows, and whether the three numbers did not fit it.
struct NodeText {
  std::string text;
  bool cAlone = false;
};

// The letter and the numbers as the pass lines write them; where they don't fit the place, the letter
// and c alone; where even c doesn't fit, c with as many significant digits as do.
NodeText nodeText(char letter, const Triple& t, int width) {
  const std::string_view mark(&letter, 1);
  const auto size = static_cast<std::size_t>(width);
  NodeText node{joined(mark, wholeText(t.a), wholeText(t.b), wholeText(t.c))};
  if (node.text.size() <= size) return node;
  node = {joined(mark, wholeText(t.c)), true};
  const LeadingDigits c(t.c);
  for (int digits = 17; node.text.size() > size && digits >= 1; --digits) {
    node.text = joined(mark, c.text(0, digits).view());
  }
  return node;
}

// Lines are drawn in pixels: a window of the frame's size, its y counted upwards.
void lineInPixels(Screen& screen, int x1, int y1, int x2, int y2, int colour) {
  drawLine(screen, x1, lastRow - y1, x2, lastRow - y2, colour);
}

int cellLeft(int column) { return (column - 1) * cellWidth; }
int rowMiddle(int row) { return (row - 1) * cellHeight + cellHeight / 2; }

struct Node {
  EuclidPair pair;
  char letter;
  int row;
  int column;
  int end;  // the first pixel column after its text
};

Node printNode(Screen& screen, const EuclidPair& pair, char letter, const BranchPlace& place, int index, bool& cAlone) {
  const int row = place.row + index * place.rowStep;
  const NodeText node = nodeText(letter, oddLegFirst(pair), place.width);
  cAlone = cAlone || node.cAlone;
  printAt(screen, row, place.column, letterColour(letter), node.text);
  return {pair, letter, row, place.column, cellLeft(place.column + static_cast<int>(node.text.size()))};
}

void joinNodes(Screen& screen, const Node& from, const Node& to) {
  lineInPixels(screen, from.end + 2, rowMiddle(from.row), cellLeft(to.column) - 3, rowMiddle(to.row),
               letterColour(to.letter));
}

// The children of a node in the rows of `place`, from `first` on, each joined to it by a line.
template <class EachChild>
void printChildren(Screen& screen, const Node& parent, const BranchPlace& place, int first, bool& cAlone,
                   EachChild eachChild) {
  const bool oddLegIsShorter = oddLegShorter(parent.pair);
  for (int i = 0; i < static_cast<int>(branchLetters.size()); ++i) {
    const char letter = branchLetters[static_cast<std::size_t>(i)];
    const EuclidPair pair = applied(ruleOfStep(letter, oddLegIsShorter), parent.pair);
    const Node child = printNode(screen, pair, letter, place, first + i, cAlone);
    joinNodes(screen, parent, child);
    eachChild(child, i);
  }
}

std::string wayLabel(const RunPath& path) {
  return joined("Tiefe"_cp437, wholeText(depthOf(path)), ", Weg von 3, 4, 5: "_cp437);
}

// True when the way is shortened.
bool printWay(Screen& screen, const RunPath& path) {
  const BranchPlace& place = branchesLayout.path;
  const std::string label = wayLabel(path);
  printAt(screen, place.row, place.column, textColour, label);
  setColour(screen, pathColour);
  const std::string way = pathText(path, static_cast<std::size_t>(place.width) - label.size());
  // As the facts say it at the root.
  printText(screen, way.empty() ? std::string("keiner"_cp437) : way);
  return way != lettersOf(path);
}

void printIn(Screen& screen, const BranchPlace& place, int index, int colour, std::string_view text) {
  printAt(screen, place.row + index * place.rowStep, place.column, colour, text);
}

// The view; true when it leaves something out.
bool drawView(Screen& screen, const EuclidPair& pair, const RunPath& path) {
  setWorldWindow(screen, 0, 0, lastColumn, lastRow);
  const BranchesLayout& layout = branchesLayout;
  printIn(screen, layout.title, 0, branchesTitleColour, branchesTitle);
  const bool wayShortened = printWay(screen, path);
  bool cAlone = false;
  const auto step = parentOf(pair);
  const char letter = step ? step->letter : 'E';
  const Node current = printNode(screen, pair, letter, layout.current, 0, cAlone);
  if (step) {
    const Node parent = printNode(screen, step->parent, letterThatMade(step->parent), layout.parent, 0, cAlone);
    const int x = cellLeft(parent.column) + cellWidth / 2;
    lineInPixels(screen, x, parent.row * cellHeight + 1, x, (current.row - 1) * cellHeight - 2, letterColour(letter));
  }
  printChildren(screen, current, layout.children, 0, cAlone, [&](const Node& child, int i) {
    printChildren(screen, child, layout.grandchildren, static_cast<int>(branchLetters.size()) * i, cAlone,
                  [](const Node&, int) {});
  });
  printIn(screen, layout.legend, 0, textColour,
          joined("Klick auf ein Kind oder einen Enkel tippt seine Tasten; Z, 1 bis "_cp437, std::to_string(modeCount),
                 ": zurück"_cp437));
  if (cAlone) {
    printIn(screen, layout.legend, 1, textColour, "Wo a b c nicht in die Spalte passen, steht c allein."_cp437);
  }
  return wayShortened || cAlone;
}

// The cells of the way's text on the pages after the view: rows enough for a long way, and its runs or
// its count past that.
constexpr std::size_t wayCells = 10 * (textColumns - 2);
// Parts of the way, which the rows may break between.
constexpr std::size_t wayPieceLetters = 10;

FlowGroup wholeWay(const RunPath& path) {
  FlowLine line{{wayLabel(path)}};
  const std::string way = pathText(path, wayCells);
  for (std::size_t i = 0; i < way.size(); i += wayPieceLetters) {
    line.push_back({way.substr(i, wayPieceLetters), pathColour});
  }
  return {line};
}

FlowLine tripleLine(std::string label, const EuclidPair& pair, char letter) {
  const Triple t = oddLegFirst(pair);
  const int colour = letterColour(letter);
  return {{std::move(label), colour}, {wholeText(t.a), colour}, {wholeText(t.b), colour}, {wholeText(t.c), colour}};
}

// The view's triples with all their numbers, each child with its children, under the keys that lead there.
std::vector<FlowGroup> wholeNumbers(const EuclidPair& pair, const RunPath& path) {
  std::vector<FlowGroup> groups{wholeWay(path)};
  FlowGroup& around = groups.emplace_back();
  const auto step = parentOf(pair);
  if (step) around.push_back(tripleLine(std::string("Vorgänger"_cp437), step->parent, letterThatMade(step->parent)));
  around.push_back(tripleLine(std::string("Dieses Tripel"_cp437), pair, step ? step->letter : 'E'));
  const bool oddLegIsShorter = oddLegShorter(pair);
  for (const char letter : branchLetters) {
    const EuclidPair child = applied(ruleOfStep(letter, oddLegIsShorter), pair);
    FlowGroup& group = groups.emplace_back();
    group.push_back(tripleLine(joined(std::string_view(&letter, 1), "-Kind"_cp437), child, letter));
    const bool childOddLegIsShorter = oddLegShorter(child);
    for (const char next : branchLetters) {
      const std::string keys{letter, next};
      group.push_back(
          tripleLine(joined(keys, "-Enkel"_cp437), applied(ruleOfStep(next, childOddLegIsShorter), child), next));
    }
  }
  return groups;
}

}  // namespace

int drawBranches(Screen& screen, const TreePlace& place, int page) {
  clearScreen(screen);
  showMenu(screen);
  const RunPath path = wayOf(place);
  if (!drawView(screen, place.pair, path)) return 0;
  const std::vector<FlowGroup> numbers = wholeNumbers(place.pair, path);
  const int pages = 1 + notedFlowingPages(numbers);
  const int shown = page % pages;
  if (shown > 0) {
    clearScreen(screen);
    showMenu(screen);
    writeNotedFlowingPage(screen, numbers, shown - 1);
  }
  writePageNote(screen, shown, pages);
  return shown;
}

int drawBranches(Screen& screen, const Triple& triple, int page) {
  // The steps and the entries keep the current triple primitive.
  const auto place = placeOf(triple);
  return place ? drawBranches(screen, *place, page) : 0;
}
