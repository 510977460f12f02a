// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "practice/practice_set.h"
#include "practice_oracle.h"
#include "program/practice_answers.h"
#include "screen/cp437.h"
#include "script_rows.h"

namespace {

// Turns a verdict into a word, so that a failed comparison prints it readably.
const char* verdictName(Verdict verdict) {
  return verdict == Verdict::right ? "right" : verdict == Verdict::wrong ? "wrong" : "refused";
}

// A wrong answer of the question's own form, made from the right one by the steps.
std::string wrongAnswer(const PracticeQuestion& q) {
  // Each case must keep to the form the question takes, or the judge would refuse the answer
  // instead of calling it wrong.
  switch (q.kind) {
    case QuestionKind::child:
      // Another child of the same triple: D where A is asked, A where S or D is.
      return oracle::written(oracle::stepped(q.from, oracle::childLetter(q) == 'A' ? 'D' : 'A'));
    // The triple in the question is itself a real one, but it isn't its own predecessor.
    case QuestionKind::parent: return oracle::written(q.given);
    case QuestionKind::step: return oracle::wayBetween(q.from, q.given) == "S" ? "A" : "S";
    // One step too far: the way reaches the asked triple and then leaves it for its A child.
    case QuestionKind::way: return oracle::wayBetween(q.from, q.given) + "A";
    case QuestionKind::mn: {
      // The right numbers in the wrong order, so only the rule that m is greater than n can catch
      // them.
      const auto [m, n] = oracle::mnOf(q.given);
      return n.str() + "," + m.str();
    }
    case QuestionKind::count: return std::to_string(oracle::nList(q.side).count() + 1);
    case QuestionKind::member: {
      // Three times a triple of the list still satisfies a² + b² = c², but its common factor of 3
      // makes it not primitive. The list must not be empty for front() to be valid.
      const Triple first = oracle::nList(q.side).rows(0, 1).front().triple;
      return oracle::written({3 * first.a, 3 * first.b, 3 * first.c});
    }
    // Adding 2 keeps the number odd or even as it was, so parity doesn't give it away.
    case QuestionKind::gap: return Whole(oracle::gapNumber(q) + 2).str();
  }
  return {};
}

// Something the question cannot take: letters for numbers, numbers for letters, too few numbers.
std::string refusedAnswer(const PracticeQuestion& q) {
  // Chosen by the answer's form and not by the question's kind, since a refusal depends on what
  // was typed and not on whether it is true.
  switch (q.form) {
    case AnswerForm::number: return "A";
    case AnswerForm::pair: return "7";
    case AnswerForm::triple: return "3, 4";
    case AnswerForm::letter: return "12";
    case AnswerForm::way: return "3, 4, 5";
  }
  return {};
}

// The steps back from the question's deepest triple to 3, 4, 5.
int depthOf(Triple triple) {
  // Each step back gives a smaller hypotenuse until 5 is reached, so 21, 20, 29 has depth 1. The
  // triple must be a primitive one of the tree.
  int depth = 0;
  for (; triple.c > 5; ++depth) triple = oracle::back(triple);
  return depth;
}

TEST(Practice, EveryKindTakesItsRightAnswerAndNoWrongOrRefusedOne) {
  for (int set = 0; set < 200; ++set) {
    // Sets 1, 51, 101 and so on up to 9951, spread over the whole range of numbers.
    const int number = 1 + set * 50;
    const PracticeSet practice = practiceSet(number);
    for (std::size_t i = 0; i < practice.questions.size(); ++i) {
      const PracticeQuestion& q = practice.questions[i];
      const std::string where =
          "set " + std::to_string(number) + ", question " + std::to_string(i + 1) + ": " + cp437ToUtf8(q.text);
      // One answer for each verdict, all made by the oracle or the helpers above and none taken
      // from the question's own answer field.
      const struct {
        std::string typed;
        Verdict verdict;
      } answers[] = {{oracle::rightAnswer(q), Verdict::right},
                     {wrongAnswer(q), Verdict::wrong},
                     {refusedAnswer(q), Verdict::refused}};
      for (const auto& answer : answers) {
        EXPECT_EQ(verdictName(judgeAnswer(q, answer.typed).verdict), verdictName(answer.verdict))
            << where << ", typed " << answer.typed;
        // The oracle knows only yes and no, so wrong and refused both count as not taken. This
        // also checks that the made-up wrong answers really are wrong.
        EXPECT_EQ(oracle::takes(q, answer.typed), answer.verdict == Verdict::right)
            << where << ", typed " << answer.typed;
      }
    }
  }
}

// Depths rise from 1 to 2 up to 6 to 8, and the first five questions can be worked by hand.
TEST(Practice, DepthsRiseAndTheFirstHalfStaysBelowAThousand) {
  // Least and greatest depth by the question's place in the set. The index runs with the
  // questions, so a set longer than ten would read past the end.
  constexpr std::pair<int, int> depths[] = {{1, 2}, {1, 2}, {2, 3}, {2, 3}, {3, 4},
                                            {3, 5}, {4, 6}, {5, 7}, {6, 8}, {6, 8}};
  // A stride of 97 takes 104 sets, from 1 to 9992.
  for (int number = 1; number <= 9999; number += 97) {
    const PracticeSet practice = practiceSet(number);
    std::vector<QuestionKind> kinds;
    for (std::size_t i = 0; i < practice.questions.size(); ++i) {
      const PracticeQuestion& q = practice.questions[i];
      const std::string where = "set " + std::to_string(number) + ", question " + std::to_string(i + 1);
      kinds.push_back(q.kind);
      // The texts are in code page 437, one byte a character, so size() counts screen columns. A
      // question must fit in 79 of them, a reason in two such rows.
      EXPECT_LE(q.text.size(), 79U) << where;
      EXPECT_LE(q.reason.size(), 2 * 79U) << where;
      // These two kinds ask about a number and not about a place in the tree, so the depth table
      // doesn't apply and only the size of the number is checked.
      if (q.kind == QuestionKind::count || q.kind == QuestionKind::member) {
        if (i < 5) {
          EXPECT_LT(q.side, 1000) << where;
        }
        continue;
      }
      const int depth = depthOf(q.given);
      EXPECT_GE(depth, depths[i].first) << where;
      EXPECT_LE(depth, depths[i].second) << where;
      if (i < 5) {
        EXPECT_LT(q.given.c, 1000) << where;
      }
    }
    // Ten questions have room for the eight kinds, and a set must not leave one out.
    for (const QuestionKind kind : {QuestionKind::child, QuestionKind::parent, QuestionKind::step, QuestionKind::way,
                                    QuestionKind::mn, QuestionKind::count, QuestionKind::member, QuestionKind::gap}) {
      EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << "set " << number << " has every kind";
    }
  }
}

// A changed generator shows here as a changed set.
TEST(Practice, SetNumberFourThousandSevenHundredElevenIsTheseQuestions) {
  // In the order of the set. The answers are compared as strings, so the order of the legs and the
  // blanks after the commas count here, though the judge takes either order of legs.
  const struct {
    const char* text;
    const char* answer;
  } expected[] = {
      {"Ergänze: ?, 12, 13", "5"},
      {"Welcher Weg führt von 3, 4, 5 zu 21, 20, 29?", "S"},
      {"Wie viele primitive Tripel enthalten 52?", "2"},
      {"Welche m, n ergeben 55, 48, 73?", "8, 3"},
      {"Ergänze: 275, ?, 373", "252"},
      {"Welches Tripel macht A aus 119, 120, 169?", "217, 456, 505"},
      {"Welche m, n ergeben 2071, 5760, 6121?", "64, 45"},
      {"Welches Tripel ist der Vorgänger von 713, 216, 745?", "345, 152, 377"},
      {"Welche Folge führt von 803, 2604, 2725 zu 9855, 6448, 11777?", "D"},
      {"Nenne ein primitives Tripel mit 60799.", "60799, 56280, 82849"},
  };
  const PracticeSet practice = practiceSet(4711);
  for (std::size_t i = 0; i < practice.questions.size(); ++i) {
    // The question is converted because the table above is in UTF-8. The answers hold only digits,
    // commas, blanks and letters, which are the same in both.
    EXPECT_EQ(cp437ToUtf8(practice.questions[i].text), expected[i].text) << "question " << i + 1;
    EXPECT_EQ(practice.questions[i].answer, expected[i].answer) << "question " << i + 1;
  }
}

// The typed text is judged as typed: no reduction, no parity rule, letters as the answer.
TEST(Practice, AnswersAreJudgedAsTyped) {
  // Set 4711 again, whose questions the test above pins down. The indices here count from 0, so 5
  // is the sixth question, the A child of 119, 120, 169.
  const PracticeSet practice = practiceSet(4711);
  const auto& q = practice.questions;
  // An empty why means that no explanation is given, which goes for right answers and for some
  // wrong ones. Commas and blanks both separate, so "2,0" is two numbers and is refused, and "8 3"
  // is a pair. Question 9 takes a different triple from the one in the set's answer, since 60799,
  // 1848259200, 1848259201 is primitive and contains the number as well.
  const struct {
    std::size_t question;
    std::string typed;
    Verdict verdict;
    std::string why;
  } cases[] = {
      {5, "456,217 ,505", Verdict::right, ""},
      {5, "912, 434, 1010", Verdict::wrong, "912, 434, 1010 = 2 · (456, 217, 505) ist nicht primitiv"},
      {5, "217, 456, 506", Verdict::wrong, "217, 456, 506 ist kein Tripel: a² + b² = c² gilt nicht"},
      {5, "0, 505, 505", Verdict::wrong, "0, 505, 505 ist kein Tripel: a² + b² = c² gilt nicht"},
      {5, "217, 456", Verdict::refused, "Antwort: drei ganze Zahlen a, b, c"},
      {5, "A", Verdict::refused, "Antwort: drei ganze Zahlen a, b, c"},
      {5, "217.0, 456, 505", Verdict::refused, "Antwort: drei ganze Zahlen a, b, c"},
      {3, "8 3", Verdict::right, ""},
      {3, "3,8", Verdict::wrong, "m muss größer als n sein"},
      {3, "8,5", Verdict::wrong, ""},
      {3, "8", Verdict::refused, "Antwort: zwei ganze Zahlen m, n"},
      {2, " 2 ", Verdict::right, ""},
      {2, "", Verdict::refused, "Antwort: eine ganze Zahl"},
      {2, "S", Verdict::refused, "Antwort: eine ganze Zahl"},
      {2, "2,0", Verdict::refused, "Antwort: eine ganze Zahl"},
      {1, "s", Verdict::right, ""},
      {1, "A", Verdict::wrong, "A führt zu 5, 12, 13"},
      {1, "SA", Verdict::wrong, "SA führt zu 77, 36, 85"},
      {1, "SX", Verdict::refused, "Antwort: ein Weg aus A, S und D"},
      {1, "21,20,29", Verdict::refused, "Antwort: ein Weg aus A, S und D"},
      {8, "d", Verdict::right, ""},
      {8, "DA", Verdict::refused, "Antwort: ein Buchstabe, A, S oder D"},
      {8, "R", Verdict::refused, "Antwort: ein Buchstabe, A, S oder D"},
      {9, "60799,1848259200,1848259201", Verdict::right, ""},
      {9, "3, 4, 5", Verdict::wrong, ""},
  };
  for (const auto& test : cases) {
    const Judgement judgement = judgeAnswer(q[test.question], test.typed);
    EXPECT_EQ(verdictName(judgement.verdict), verdictName(test.verdict)) << test.typed;
    // Compared even when empty, so an explanation where none is due fails too.
    EXPECT_EQ(cp437ToUtf8(judgement.why), test.why) << test.typed;
  }
}

const char* const menuBar = "Modus   Eingang A-Folge S-Folge D-Folge Retour  Beisp.  Text    Quitt";
// This row belongs to the picture of mode 1, so finding it shows that the practice has been left.
const char* const modeOneHint = "                           Je 8 Tripel bilden Rechteck (2a*2b) für Grafik!";
const char* const heading = "Übung Nr. 4711 · Frage 1 von 10";

// The answers to set 4711 with three of them wrong: questions 2, 5 and 9.
const char* const answers4711[] = {"5",           "A",     "2",           "8,3", "253",
                                   "217,456,505", "64,45", "345,152,377", "S",   "60799,56280,82849"};

// B first leaves a picture that can be recognised when the practice returns to it.
std::string wholeSet() {
  std::string script = "BU4711<Enter>";
  // The first Enter hands in the answer, the second draws the triple, and the third goes on to the
  // next question or, after the tenth, to the score. An answer that was refused would put all
  // later ones out of step.
  for (const char* answer : answers4711) script += std::string(answer) + "<Enter><Enter><Enter>";
  return script;
}

// Each case gives a script and the screen rows to find at its end, counted from 1. A B or S before
// the U makes the earlier picture differ from the one at the start, so a return to it can be told
// from a reset. Keys in brackets arrive while the picture is being drawn: were the two Enters
// there not used up, the next question would show instead of the triple. Enter alone gives set
// 2330 only as long as the session's date is fixed.
TEST(Practice, KeyScriptsGiveTheseRows) {
  // clang-format off
  const ScriptCase cases[] = {
      {"U asks for the set", "U", {{29, "Übung Nr.?"}}},
      {"Shift+F2 and Ctrl+End are U", "<#55>", {{29, "Übung Nr.?"}}},
      {"Ctrl+End", "<#75>", {{29, "Übung Nr.?"}}},
      {"a set's number out of range is refused",
       "U0<Enter>",
       {{28, "Übung Nr.: eine Zahl von 1 bis 9999, oder Enter allein für die heutige"}, {29, "Übung Nr.?"}}},
      {"Enter alone takes the date's set", "U<Enter>", {{3, "Übung Nr. 2330 · Frage 1 von 10"}}},
      {"Esc at the number returns to the picture", "BU47<Esc>", {{2, "D 2769 1760 3281 =>"}, {29, modeOneHint}}},
      {"the first question", "U4711<Enter>", {{1, menuBar}, {3, heading}, {5, "Ergänze: ?, 12, 13"}, {7, "Antwort:"}}},
      {"letters where a number is asked are refused, and asked again",
       "U4711<Enter>S<Enter>",
       {{3, heading}, {7, "Antwort:"}, {10, "Antwort: eine ganze Zahl"}}},
      {"Enter alone answers nothing and runs no command", "SU4711<Enter><Enter>", {{7, "Antwort:"}, {10, "Antwort: eine ganze Zahl"}}},
      {"right", "U4711<Enter>5<Enter>", {{7, "Antwort: 5"}, {10, "Richtig"}, {12, "Enter: Bild, dann nächste Frage · Esc: Übung beenden"}}},
      {"wrong: the answer and why",
       "U4711<Enter>6<Enter>",
       {{10, "Leider nicht. Lösung: 5"}, {11, "5² + 12² = 25 + 144 = 169 = 13²"}}},
      {"Enter draws the question's triple", "U4711<Enter>6<Enter><Enter>", {{2, "A 5 12 13 =>"}, {3, "E 3 4 5"}}},
      {"a key pressed during the drawing is used up", "U4711<Enter>6<Enter>[<Enter><Enter>]", {{2, "A 5 12 13 =>"}}},
      {"Enter again asks the next", "U4711<Enter>6<Enter><Enter><Enter>",
       {{3, "Übung Nr. 4711 · Frage 2 von 10"}, {5, "Welcher Weg führt von 3, 4, 5 zu 21, 20, 29?"}}},
      {"keys but Enter and Esc after a verdict are nothing", "U4711<Enter>6<Enter>ASDRQ", {{10, "Leider nicht. Lösung: 5"}}},
      {"Esc at an answer returns to the picture before U", "BU4711<Enter>6<Esc>", {{2, "D 2769 1760 3281 =>"}}},
      {"Esc at a drawing returns to the picture before U", "SU4711<Enter>6<Enter><Enter><Esc>",
       {{2, "S 21 20 29 =>"}, {3, "E 3 4 5"}}},
      {"a count's drawing is its smallest triple", "U4711<Enter>6<Enter><Enter><Enter>S<Enter><Enter><Enter>1<Enter><Enter>",
       {{2, "A 165 52 173 =>"}}},
      {"the score and what was missed",
       wholeSet(),
       {{3, "Richtig: 7 von 10 · Übung Nr. 4711"}, {5, "Nicht gelöst: Frage 2, 5, 9"}, {7, "Enter oder Esc: zurück zum Bild"}}},
      {"after the score the picture, and Enter does not start again", wholeSet() + "<Enter><Enter>",
       {{2, "D 2769 1760 3281 =>"}, {29, modeOneHint}}},
  };
  // clang-format on
  for (const ScriptCase& test : cases) expectRows(test);
}

TEST(Practice, RichtigIsGreen) {
  const HeadlessResult result = runKeyScript("U4711<Enter>5<Enter>");
  // The cells lie row after row, textColumns to a row, so this is the first cell of row 10, the R
  // of "Richtig".
  EXPECT_EQ(result.text[(10 - 1) * textColumns].colour, 10);
}

}  // namespace
