# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Figures of the desktop window under Xvfb: CPU while waiting, key-to-frame and close times.
.PHONY: measure-window

measure-window: build
	tools/measure-window build

# The CPU of a headless start next to a minimal C++ program with libpng.
.PHONY: measure-startup

measure-startup: build
	tools/measure-startup build/quolvane
