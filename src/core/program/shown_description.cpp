// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/shown_description.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "drawings/modes.h"
#include "notation/numbers_text.h"
#include "pages/joined.h"
#include "pages/path_text.h"
#include "triples/euclid_pair.h"
#include "triples/run_path.h"

namespace {

// A way of up to this many letters is read letter by letter; a longer one as its runs, or as its first
// letters and its count.
constexpr std::size_t pathCells = 60;

// The fixed pieces of the sentence in one language. They are views, so they must point at text
// that outlives every call, as the string literals below do.
struct Words {
  std::string_view mode, of, ancestors, path, triple, sameForEvery, title, help, list, facts, branches, practice, page,
      entry, ended;
};

// The pieces bring their own blanks and punctuation, because they are put directly next to names
// and numbers: ", Seite " and 2 give ", Seite 2". Unlike the screen's texts they carry no _cp437,
// since the description is UTF-8.
constexpr Words german{.mode = "Modus ",
                       .of = " von ",
                       .ancestors = " und seinen Vorfahren bis 3, 4, 5",
                       .path = "; Weg ",
                       .triple = "; Tripel ",
                       .sameForEvery = ", für jedes Tripel dasselbe Bild",
                       .title = "Titelbild: quolvane, pythagoreische Tripel als Baum",
                       .help = "Text mit den Formeln zu den Modi 1 bis 5",
                       .list = "Liste der primitiven Tripel mit der Zahl ",
                       .facts = "Steckbrief von ",
                       .branches = "Zweige von ",
                       .practice = "Übungsfragen, Übung Nr. ",
                       .page = ", Seite ",
                       .entry = "; die Eingabe wartet",
                       .ended = "; Programm beendet"};
// A field left out of this table would still compile, as an empty view, and its piece would
// silently be absent from the English sentence.
constexpr Words english{.mode = "Mode ",
                        .of = " of ",
                        .ancestors = " and its ancestors down to 3, 4, 5",
                        .path = "; path ",
                        .triple = "; triple ",
                        .sameForEvery = ", the same picture for every triple",
                        .title = "Title: quolvane, Pythagorean triples as a tree",
                        .help = "Text with the formulas of modes 1 to 5",
                        .list = "List of the primitive triples that contain ",
                        .facts = "Facts of ",
                        .branches = "Branches of ",
                        .practice = "Practice questions, set ",
                        .page = ", page ",
                        .entry = "; an entry waits",
                        .ended = "; the program has ended"};

// Builds the sentence in stages and returns at the first point where nothing more applies to the
// drawing.
std::string drawingText(const ShownPage& shown, Language language, const Words& words) {
  const ModeDrawing& drawing = modeDrawing(shown.mode);
  const std::string text = joined(words.mode, std::to_string(shown.mode), ": ",
                                  language == Language::german ? drawing.germanName : drawing.englishName);
  const std::string triple = numbersText(shown.triple);
  // Without a drawPass the picture does not depend on the triple, so the triple is named apart
  // from it, and no ancestors or way are given.
  if (!drawing.drawPass) return joined(text, words.sameForEvery, words.triple, triple);
  const auto pair = euclidPairOf(shown.triple);
  // 3, 4, 5 is the root, with no ancestors and an empty way, so its text ends at the triple. The
  // test for a missing pair must come first, as the comparison reads the pair.
  if (!pair || *pair == basePair()) return joined(text, words.of, triple);
  return joined(text, words.of, triple, words.ancestors, words.path, pathText(runPathOf(*pair), pathCells));
}

std::string pageText(const ShownPage& shown, Language language, const Words& words) {
  // Pages count from 0 in ShownPage but from 1 in the text, so page 1 is read out as 2.
  const std::string pageNumber = std::to_string(shown.page + 1);
  // Empty on the first page: facts and branches name their page only from the second on, while the
  // list below names it even on page 0, as ", page 1".
  const std::string pageNote = shown.page > 0 ? joined(words.page, pageNumber) : "";
  switch (shown.kind) {
    case ShownPage::Kind::title: return std::string(words.title);
    case ShownPage::Kind::drawing: return drawingText(shown, language, words);
    case ShownPage::Kind::list: return joined(words.list, shown.number.str(), words.page, pageNumber);
    case ShownPage::Kind::facts: return joined(words.facts, numbersText(shown.triple), pageNote);
    case ShownPage::Kind::branches: return joined(words.branches, numbersText(shown.triple), pageNote);
    case ShownPage::Kind::help: return std::string(words.help);
    case ShownPage::Kind::practice: return joined(words.practice, std::to_string(shown.setNumber));
  }
  // Reached only by a kind without a case above; the page text is then empty.
  return {};
}

}  // namespace

std::string shownDescription(const ShownPage& shown, Language language) {
  const Words& words = language == Language::german ? german : english;
  std::string text = pageText(shown, language, words);
  // Both notes begin with a semicolon, so they can follow any page text, alone or one after the
  // other.
  if (shown.entryWaits) text += words.entry;
  if (shown.ended) text += words.ended;
  return text;
}
