#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of src/, tests/, bench/ or fuzz/ (in $1) is not laid out as .clang-format says.
# The glyph table is written by tools/make_glyphs.cpp, which keeps its own layout.
set -euo pipefail
cd "$1"
mapfile -t files < <(find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) \
  ! -path src/core/screen/glyph_bitmaps.cpp | sort)
clang-format-14 --dry-run -Werror "${files[@]}"
