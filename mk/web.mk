# The page: make web builds build/web (index.html, quolvane.js, quolvane.wasm) with Debian's emscripten,
# and make serve serves it on 127.0.0.1:8000.
.PHONY: web serve

web: deps
	cmake --workflow --preset web

serve: web
	node web/serve.mjs build/web 8000

node_modules/.package-lock.json: package.json package-lock.json
	npm ci --ignore-scripts --no-audit --no-fund
