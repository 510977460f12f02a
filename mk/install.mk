# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the program, its window program, man page, desktop entry, AppStream data, icons, changelog
# and copyright file below PREFIX from make run's build; or makes them a Debian package in build/ from
# the Release build that make test checks.
PREFIX ?= /usr/local

.PHONY: install package

install: build-run
	cmake --install build-run --prefix $(PREFIX)

package: build
	cmake --build build --target package
