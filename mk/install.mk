# Installs the program, its man page, desktop entry and icons below PREFIX.
PREFIX ?= /usr/local

.PHONY: install

install: build
	cmake --install build --prefix $(PREFIX)
