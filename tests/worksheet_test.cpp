// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "practice/practice_set.h"
#include "practice/worksheet.h"
#include "screen/cp437.h"

namespace {

std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The questions in their order before "Lösungen", and after it each question's answer and reason, as
// the screen writes them.
TEST(Worksheet, HoldsTheSetsQuestionsThenTheirAnswersOnAPageOfTheirOwn) {
  const PracticeSet set = practiceSet(4711);
  const std::string sheet = worksheetHtml(set, "");
  const auto answers = sheet.find("<section class=\"answers\">");
  ASSERT_NE(answers, std::string::npos);
  EXPECT_NE(sheet.find("<h1>Lösungen · Übung Nr. 4711</h1>", answers), std::string::npos);
  EXPECT_NE(sheet.find("page-break-before: always"), std::string::npos);
  EXPECT_EQ(countOf(sheet, "<li>"), 2u * questionsPerSet);
  std::size_t question = 0;
  std::size_t answer = answers;
  for (const PracticeQuestion& q : set.questions) {
    question = sheet.find(cp437ToUtf8(q.text), question + 1);
    EXPECT_LT(question, answers) << cp437ToUtf8(q.text);
    answer = sheet.find(cp437ToUtf8(q.answer) + "</span> &#8211; " + cp437ToUtf8(q.reason), answer + 1);
    EXPECT_NE(answer, std::string::npos) << cp437ToUtf8(q.answer) << " " << cp437ToUtf8(q.reason);
  }
}

// Both pages name the set where it is found: the keys that start it, or its address on the page, with
// every character that means something in HTML escaped.
TEST(Worksheet, BothPagesNameTheSetsKeysOrLink) {
  const struct {
    const char* name;
    std::string pageLink;
    std::string shown;
  } cases[] = {
      {"the keys", "", "<code>U4711&lt;Enter&gt;</code>"},
      {"a link", "https://example.org/quolvane/",
       "<a href=\"https://example.org/quolvane/#keys=U4711%3CEnter%3E\">"
       "https://example.org/quolvane/#keys=U4711%3CEnter%3E</a>"},
      {"a link with a query", "https://example.org/?a=1&b=\"<x>\"",
       "href=\"https://example.org/?a=1&amp;b=&quot;&lt;x&gt;&quot;#keys=U4711%3CEnter%3E\""},
  };
  for (const auto& test : cases) {
    const std::string sheet = worksheetHtml(practiceSet(4711), test.pageLink);
    EXPECT_EQ(countOf(sheet, test.shown), 2u) << test.name << "\n" << sheet;
    EXPECT_EQ(countOf(sheet, "<x>"), 0u) << test.name;
  }
}

}  // namespace
