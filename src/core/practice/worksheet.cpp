// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/worksheet.h"

#include <cctype>
#include <cstdio>
#include <string_view>

#include "screen/cp437.h"

namespace {

// Two sheets of A4 whatever the printer's default: ten questions with their room fill the first.
constexpr std::string_view style = R"(
@page { size: A4; margin: 1.5cm; }
body { font: 11pt/1.35 sans-serif; color: #000; background: #fff; margin: 0; }
h1 { font-size: 16pt; margin: 0 0 0.2cm; }
.link { margin: 0 0 0.2cm; font-size: 9pt; word-break: break-all; }
.name { margin: 0 0 0.4cm; }
ol { margin: 0; padding-left: 2em; }
li { break-inside: avoid; page-break-inside: avoid; }
.questions li { margin-bottom: 0.3cm; }
.room { height: 1.1cm; border-bottom: 1px dotted #000; }
.answers { break-before: page; page-break-before: always; }
.answers li { margin-bottom: 0.25cm; }
.answers .question { color: #444; font-size: 9pt; }
.answer { font-weight: bold; }
)";

// The characters that mean something in HTML, as entities.
std::string htmlEscaped(std::string_view text) {
  std::string escaped;
  // Going byte by byte is fine for UTF-8: the five characters are ASCII, and no byte of a longer
  // sequence equals one of them.
  for (const char character : text) {
    switch (character) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += character;
    }
  }
  return escaped;
}

// A screen text, code page 437, for the page.
std::string htmlOf(std::string_view cp437) { return htmlEscaped(cp437ToUtf8(cp437)); }

// As encodeURIComponent writes it, so that the link is the page's own address of the set.
std::string percentEncoded(std::string_view text) {
  // The apostrophe passes through here unchanged, so a link still needs htmlEscaped before it goes
  // into the page.
  constexpr std::string_view unreserved = "-_.!~*'()";
  std::string encoded;
  for (const char character : text) {
    // A plain char may be negative, which std::isalnum must not be given and which %02X would
    // print with more than two digits.
    const auto byte = static_cast<unsigned char>(character);
    // The range test comes first, so that no locale can make a byte from 0x80 up count as a
    // letter.
    if ((byte < 0x80 && std::isalnum(byte)) || unreserved.find(character) != std::string_view::npos) {
      encoded += character;
      continue;
    }
    // Room for exactly the percent sign, two hex digits and the closing NUL: '<' is 0x3C and
    // becomes "%3C".
    char hex[4];
    std::snprintf(hex, sizeof hex, "%%%02X", byte);
    encoded += hex;
  }
  return encoded;
}

// `words` goes in as HTML in UTF-8, unescaped and not through htmlOf, which expects code page 437.
std::string heading(const std::string& words, int setNumber) {
  return "<h1>" + words + "Übung Nr. " + std::to_string(setNumber) + "</h1>\n";
}

// Where the set is found: its link on the page, or the keys that start it.
std::string linkLine(const std::string& pageLink, int setNumber) {
  if (pageLink.empty()) {
    // Unescaped, the "<Enter>" in the keys would be read as a tag and not be shown.
    return "<p class=\"link\">Im Programm: Tasten <code>" + htmlEscaped(practiceKeys(setNumber)) + "</code></p>\n";
  }
  // Escaped after the link is put together, so that an & in `pageLink` is covered too; the browser
  // turns "&amp;" back into & in the address.
  const std::string link = htmlEscaped(practiceLink(pageLink, setNumber));
  return "<p class=\"link\">Online: <a href=\"" + link + "\">" + link + "</a></p>\n";
}

// `link` is the finished paragraph from linkLine; escaping it again would show its tags as text.
std::string questionsPage(const PracticeSet& set, const std::string& link) {
  std::string page = "<section class=\"questions\">\n" + heading("Arbeitsblatt · ", set.number) + link +
                     "<p class=\"name\">Name: ____________________ &#160; Datum: ____________</p>\n<ol>\n";
  for (const PracticeQuestion& question : set.questions) {
    page += "<li><div>" + htmlOf(question.text) + "</div><div class=\"room\"></div></li>\n";
  }
  return page + "</ol>\n</section>\n";
}

std::string answersPage(const PracticeSet& set, const std::string& link) {
  std::string page = "<section class=\"answers\">\n" + heading("Lösungen · ", set.number) + link + "<ol>\n";
  // The same order as in questionsPage, since the lists number themselves: answer 3 belongs to
  // question 3 only by its position.
  for (const PracticeQuestion& question : set.questions) {
    page += "<li><div class=\"question\">" + htmlOf(question.text) + "</div><div><span class=\"answer\">" +
            htmlOf(question.answer) + "</span> &#8211; " + htmlOf(question.reason) + "</div></li>\n";
  }
  return page + "</ol>\n</section>\n";
}

}  // namespace

std::string practiceLink(const std::string& pageLink, int setNumber) {
  // Only the keys are encoded. `pageLink` stays as it is, so it must not bring a fragment of its
  // own.
  return pageLink + "#keys=" + percentEncoded(practiceKeys(setNumber));
}

std::string worksheetHtml(const PracticeSet& set, const std::string& pageLink) {
  const std::string link = linkLine(pageLink, set.number);
  // The style goes in unescaped, as HTML reads no entities inside a style element.
  return "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>Arbeitsblatt · Übung Nr. " +
         std::to_string(set.number) + "</title>\n<style>" + std::string(style) + "</style>\n</head>\n<body>\n" +
         questionsPage(set, link) + answersPage(set, link) + "</body>\n</html>\n";
}
