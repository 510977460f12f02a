// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "notation/colour_roles.h"

// Where a part of Z's view stands, in text cells counted from 1, and how wide it may be. A part of
// several triples puts them `rowStep` rows apart.
struct BranchPlace {
  int row;
  int column;
  int width;
  int rowStep = 0;
};

// The view's one table: the current triple, its three children A, S, D and their nine children, from
// left to right, each parent in the row of its middle child; above them the parent and the way from
// 3, 4, 5. The gaps between the columns hold the lines.
struct BranchesLayout {
  BranchPlace title;
  BranchPlace path;
  BranchPlace parent;
  BranchPlace current;
  BranchPlace children;
  BranchPlace grandchildren;
  BranchPlace legend;
};

inline constexpr BranchesLayout branchesLayout{
    .title = {2, 1, 6},
    .path = {2, 9, 72},
    .parent = {4, 1, 22},
    .current = {16, 1, 22},
    .children = {10, 26, 26, 6},
    .grandchildren = {8, 55, 26, 2},
    .legend = {27, 1, 79, 1},
};

inline constexpr std::string_view branchesTitle = "Zweige";
inline constexpr int branchesTitleColour = headingColour;
// The children's letters, in the order the view lists them.
inline constexpr std::string_view branchLetters = "ASD";
