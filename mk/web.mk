# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The page: make web builds build/web (index.html, quolvane.js, quolvane.wasm and the files around
# them) with Debian's emscripten, and make serve serves it on http://HOST:PORT/, by default only to
# this machine (127.0.0.1:8000); HOST=0.0.0.0 serves it to the network, a classroom's for instance.
# PORT may come from the environment (PORT=8080 make serve) as well as from make's arguments. HOST is
# a plain assignment, which only make serve HOST=... overrides: some shells set HOST to the machine's
# name, which may be an address of the network, and that must not widen the server's reach.
PORT ?= 8000
HOST = 127.0.0.1

.PHONY: web serve

web: deps node_modules/.package-lock.json
	cmake --workflow --preset web

serve: web
	node web/serve.mjs build/web $(PORT) $(HOST)

node_modules/.package-lock.json: package.json package-lock.json
	npm ci --ignore-scripts --no-audit --no-fund

# Frames from a key to its painting in headless Chromium, next to a minimal page, and the time of a
# painting in fullscreen, at a whole factor and filled.
.PHONY: measure-page

measure-page: web node_modules/.package-lock.json
	tools/measure-page build/web
