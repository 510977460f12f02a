// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/practice_page.h"

#include <string>

#include "notation/colour_roles.h"
#include "pages/menu.h"
#include "screen/cp437.h"
#include "screen/frame.h"
#include "screen/screen.h"

namespace {

// Paints the three pages of a practice set: a question, the verdict on its answer and the final
// score. The question and score pages clear the screen first, while refusal and verdict are
// written onto the question page that is already there. The fixed rows keep these parts apart, so
// a longer text in one has to be weighed against the row where the next begins.
constexpr int headingRow = 3;
constexpr int questionRow = 5;
constexpr int lastVerdictRow = 15;
// No row is written to its last cell, so no text ever runs on into the next.
constexpr std::size_t rowRoom = textColumns - 1;

constexpr std::string_view answerPrompt = "Antwort: "_cp437;
constexpr std::string_view wrongWords = "Leider nicht. "_cp437;
constexpr std::string_view rightAnswer = "Lösung: "_cp437;
constexpr std::string_view onwards = "Enter: Bild, dann nächste Frage · Esc: Übung beenden"_cp437;
constexpr std::string_view setWords = "Übung Nr. "_cp437;
constexpr std::string_view questionWords = " · Frage "_cp437;
constexpr std::string_view dot = " · "_cp437;
constexpr std::string_view allSolved = "Alle Fragen gelöst."_cp437;
constexpr std::string_view missedWords = "Nicht gelöst: Frage "_cp437;
constexpr std::string_view leave = "Enter oder Esc: zurück zum Bild"_cp437;

void blankRows(Screen& screen, int first, int last) {
  for (int row = first; row <= last; ++row) printAt(screen, row, 1, screen.textColour, std::string(rowRoom, ' '));
}

// The text from `row` on, broken at blanks into rows that leave each row's last cell; the next row.
int writeWrapped(Screen& screen, int row, int colour, std::string_view text) {
  while (text.size() > rowRoom) {
    // The search includes index 79, so a blank right after 79 characters still gives a full row.
    std::size_t cut = text.rfind(' ', rowRoom);
    if (cut == std::string_view::npos || cut == 0) cut = rowRoom;
    printAt(screen, row++, 1, colour, text.substr(0, cut));
    text.remove_prefix(std::min(cut + 1, text.size()));
  }
  printAt(screen, row, 1, colour, text);
  return row + 1;
}

std::string setText(int setNumber) { return std::string(setWords) + std::to_string(setNumber); }

std::string outOfAll() { return " von " + std::to_string(questionsPerSet); }

}  // namespace

void showPracticeQuestion(Screen& screen, int setNumber, int index, const PracticeQuestion& question) {
  clearScreen(screen);
  showMenu(screen);
  printAt(screen, headingRow, 1, textColour,
          setText(setNumber) + std::string(questionWords) + std::to_string(index + 1) + outOfAll());
  // The text has rows 5 and 6 to itself; a third row would fall on the answer's line.
  writeWrapped(screen, questionRow, headingColour, question.text);
  setTextCursor(screen, practiceAnswerRow, 1);
  setColour(screen, textColour);
  printText(screen, answerPrompt);
  // Left set, so what is printed next at the cursor stands out from the prompt.
  setColour(screen, headingColour);
}

void showPracticeRefusal(Screen& screen, std::string_view line) {
  // printAt changes both cursor and colour, and the answer is still being typed on its own line.
  const TextCursor cursor = screen.textCursor;
  const int colour = screen.textColour;
  printAt(screen, practiceVerdictRow, 1, messageColour, line);
  setColour(screen, colour);
  screen.textCursor = cursor;
}

void showPracticeVerdict(Screen& screen, const PracticeQuestion& question, bool right, std::string_view why) {
  // Clears a refusal first, since a short "Richtig" would leave its end standing.
  blankRows(screen, practiceVerdictRow, lastVerdictRow);
  int row = practiceVerdictRow;
  if (right) {
    printAt(screen, row++, 1, rightColour, "Richtig");
  } else {
    printAt(screen, row, 1, messageColour, wrongWords);
    // Goes on where the words before it ended, in the same colour; only the answer itself changes
    // colour.
    printText(screen, rightAnswer);
    setColour(screen, headingColour);
    printText(screen, question.answer);
    ++row;
    // Skipped when empty, because writeWrapped gives even an empty text a row of its own.
    if (!why.empty()) row = writeWrapped(screen, row, textColour, why);
    row = writeWrapped(screen, row, textColour, question.reason);
  }
  // One blank row is left above. After "Richtig" on row 10 this is row 12; with one row each of
  // `why` and reason it is row 14.
  printAt(screen, row + 1, 1, textColour, onwards);
}

void showPracticeScore(Screen& screen, int setNumber, const std::vector<int>& missed) {
  clearScreen(screen);
  showMenu(screen);
  // Holds only if each missed question is listed once.
  const int right = questionsPerSet - static_cast<int>(missed.size());
  printAt(screen, headingRow, 1, headingColour,
          "Richtig: " + std::to_string(right) + outOfAll() + std::string(dot) + setText(setNumber));
  std::string missedText(missed.empty() ? allSolved : missedWords);
  // Missed questions 2 and 5 give "Nicht gelöst: Frage 2, 5"; with none missed, the loop adds
  // nothing to the sentence.
  for (std::size_t i = 0; i < missed.size(); ++i) missedText += (i == 0 ? "" : ", ") + std::to_string(missed[i]);
  printAt(screen, questionRow, 1, textColour, missedText);
  printAt(screen, practiceAnswerRow, 1, textColour, leave);
}
