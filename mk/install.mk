# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the program, its window program, man page, desktop entry, AppStream data, icons and
# copyright file below PREFIX; or makes them a Debian package in build/.
PREFIX ?= /usr/local

.PHONY: install package

install: build
	cmake --install build --prefix $(PREFIX)

package: build
	cmake --build build --target package
