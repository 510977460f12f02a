# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The committed data, made again: make glyphs writes src/core/screen/glyph_bitmaps.cpp from the fonts,
# make icons draws packaging/icons from the title screen. make test checks that both still match.
.PHONY: glyphs icons

glyphs: deps
	cmake --preset release
	cmake --build --preset release --target glyphs

icons: deps
	cmake --preset release
	cmake --build --preset release --target icons
