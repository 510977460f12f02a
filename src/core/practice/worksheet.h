// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "practice/practice_set.h"

// The set as a worksheet to print: one self-contained HTML page in UTF-8, in German. The first printed
// page holds the questions, numbered, with room to write; the second, headed "Lösungen", the answers
// with their reasons. Both name the set and its link: `pageLink` with the set's keys in its fragment,
// as the page's address holds them, or without a page the keys to type.
std::string worksheetHtml(const PracticeSet& set, const std::string& pageLink);

// The link that opens the set on the page at `pageLink`: "...#keys=U4711%3CEnter%3E".
std::string practiceLink(const std::string& pageLink, int setNumber);
