# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The front door: make run, make test, make deps, make web, make serve, make bench, make fuzz,
# make install, make package, make glyphs, make icons. Each build is a CMake preset (CMakePresets.json):
# run, release, asan, fuzz and web.
#
# make run installs what building and running the program needs (tools/debian-packages-run), builds
# quolvane and its window program alone (the run preset, without tests) and opens the window.
#
# make test installs that and what testing needs (tools/debian-packages-test), then runs three things,
# side by side where there are 8 cores or more (one after the other on fewer, where the browser and
# window tests would starve):
#   release  the Release build's suite: unit and behaviour tests, the window under Xvfb, the page in
#            headless Chromium (the web preset builds it first), the install and the package under
#            lintian, the licence information under reuse, and the committed glyphs and icons;
#   asan     the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, without the page;
#   fuzz     30 seconds of libFuzzer on each of its four targets.
JOBS ?= $(shell nproc)
export CTEST_PARALLEL_LEVEL := $(JOBS)
SUITES_AT_ONCE := $(if $(filter 1 2 3 4 5 6 7,$(JOBS)),1,3)

.PHONY: deps deps-run build build-run run test test-release test-asan test-fuzz

deps-run:
	@tools/install-deps run

deps:
	@tools/install-deps run test

build-run: deps-run
	cmake --workflow --preset run

run: build-run
	./build-run/quolvane

build: deps
	cmake --preset release
	cmake --build --preset release

test: deps
	$(MAKE) --no-print-directory --output-sync=target -j$(SUITES_AT_ONCE) test-release test-asan test-fuzz

test-release: build web node_modules/.package-lock.json
	ctest --preset release

test-asan: deps
	cmake --workflow --preset asan

test-fuzz: deps
	cmake --workflow --preset fuzz

# The hosts, the checks and the install each add their targets here.
include mk/*.mk
