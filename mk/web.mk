# The page: make web builds build/web (index.html, quolvane.js, quolvane.wasm) with Debian's emscripten,
# make serve serves it on 127.0.0.1:8000, and make test runs the browser test against it.
WEB_BUILD_DIR ?= $(BUILD_DIR)/emscripten
# Debian's emscripten runs its JavaScript tools with node, which finds Debian's acorn only there.
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs

.PHONY: web serve

# The glyph source comes from the native build, which makes it with a native tool.
web: build
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release \
		-DQUOLVANE_WERROR=$(WERROR) -DQUOLVANE_GLYPH_SOURCE=$(abspath $(BUILD_DIR))/generated/glyph_bitmaps.cpp \
		-DQUOLVANE_WEB_OUTPUT=$(abspath $(BUILD_DIR))/web
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD_DIR) -j $(JOBS)

serve: web
	node web/serve.mjs $(BUILD_DIR)/web 8000

node_modules/.package-lock.json: package.json package-lock.json
	npm ci --ignore-scripts --no-audit --no-fund

test: web node_modules/.package-lock.json
