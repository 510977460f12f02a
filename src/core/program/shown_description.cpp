// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/shown_description.h"

#include <string_view>

#include "drawings/modes.h"
#include "pages/path_text.h"
#include "triples/euclid_pair.h"
#include "triples/run_path.h"

namespace {

// Wide enough for any way's runs to be read out, short enough for one breath.
constexpr std::size_t pathCells = 60;

struct Words {
  std::string_view mode, of, ancestors, path, triple, sameForEvery, title, help, list, facts, branches, page, entry,
      ended;
};

constexpr Words german{"Modus ", " von ", " und seinen Vorfahren bis 3, 4, 5", "; Weg ", "; Tripel ",
                       ", für jedes Tripel dasselbe Bild",
                       "Titelbild: quolvane, pythagoreische Tripel als Baum",
                       "Text mit den Formeln zu den Modi 1 bis 5", "Liste der primitiven Tripel mit der Zahl ",
                       "Steckbrief von ", "Zweige von ", ", Seite ",
                       "; die Eingabe wartet",
                       "; Programm beendet"};
constexpr Words english{"Mode ", " of ", " and its ancestors down to 3, 4, 5", "; path ", "; triple ",
                        ", the same picture for every triple",
                        "Title: quolvane, Pythagorean triples as a tree",
                        "Text with the formulas of modes 1 to 5", "List of the primitive triples that contain ",
                        "Facts of ", "Branches of ", ", page ",
                        "; an entry waits",
                        "; the program has ended"};

std::string tripleText(const Triple& triple) {
  return triple.a.str() + ", " + triple.b.str() + ", " + triple.c.str();
}

std::string drawingText(const ShownPage& shown, Language language, const Words& words) {
  const ModeDrawing& drawing = modeDrawing(shown.mode);
  std::string text = std::string(words.mode) + std::to_string(shown.mode) + ": " +
                     std::string(language == Language::german ? drawing.germanName : drawing.englishName);
  if (!drawing.drawPass) return text + std::string(words.sameForEvery) + std::string(words.triple) +
                                tripleText(shown.triple);
  text += std::string(words.of) + tripleText(shown.triple);
  const auto pair = euclidPairOf(shown.triple);
  if (!pair || *pair == basePair()) return text;
  return text + std::string(words.ancestors) + std::string(words.path) + pathText(runPathOf(*pair), pathCells);
}

std::string pageText(const ShownPage& shown, Language language, const Words& words) {
  const std::string pageNote = shown.page > 0 ? std::string(words.page) + std::to_string(shown.page + 1) : "";
  switch (shown.kind) {
    case ShownPage::Kind::title:
      return std::string(words.title);
    case ShownPage::Kind::drawing:
      return drawingText(shown, language, words);
    case ShownPage::Kind::list:
      return std::string(words.list) + shown.number.str() + std::string(words.page) + std::to_string(shown.page + 1);
    case ShownPage::Kind::facts:
      return std::string(words.facts) + tripleText(shown.triple) + pageNote;
    case ShownPage::Kind::branches:
      return std::string(words.branches) + tripleText(shown.triple) + pageNote;
    case ShownPage::Kind::help:
      return std::string(words.help);
  }
  return {};
}

}  // namespace

std::string shownDescription(const ShownPage& shown, Language language) {
  const Words& words = language == Language::german ? german : english;
  std::string text = pageText(shown, language, words);
  if (shown.entryWaits) text += words.entry;
  if (shown.ended) text += words.ended;
  return text;
}
