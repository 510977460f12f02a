# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The front door: make run, make test, make deps, make web, make serve, make bench, make fuzz,
# make install, make package, make glyphs, make icons. Each build is a CMake preset (CMakePresets.json):
# run, release, asan, fuzz and web.
#
# make run installs what building and running the program needs (tools/debian-packages-run), builds
# quolvane and its window program alone (the run preset, without tests) and opens the window.
#
# make test installs that and what testing needs (tools/debian-packages-test), builds the release
# build with the page, the asan build and the fuzz build one after the other, each with the whole pool
# of jobs, and then runs three suites, side by side where there are 8 jobs or more (one after the other
# on fewer, where the browser and window tests would starve):
#   release  the Release build's suite: unit and behaviour tests, the window under Xvfb, the page in
#            headless Chromium, the install and the package under lintian, the licence information
#            under reuse, and the committed glyphs and icons;
#   asan     the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, without the page;
#   fuzz     30 seconds of libFuzzer on each of its five targets.
#
# The pool: one compiler a core, and no more than one a GB of MemAvailable. The heaviest compiles, the
# asan build's src/core/triples/factor.cpp and tests/triples_with_test.cpp, peak at 0.56 and 0.54 GB
# (/usr/bin/time -v); the GB leaves room for the linker and for whatever else runs. One build at a
# time holds the pool: three side by side, each with Ninja's own nproc + 2 jobs, ran 51 compilers on 15
# cores and ran out of memory. CMAKE_BUILD_PARALLEL_LEVEL gives every cmake --build, the workflows'
# too, the pool; JOBS=N overrides it. The suites side by side share it as well: each runs a third of
# it in tests at once, since their browsers, X servers and sanitizer runs, not the compilers, make the
# peak of the memory in use. The release suite, the longest, runs two tests more: most of its window
# tests sleep through the title's 4 s, and tests/browser/resources.json holds its Chromiums, up to
# 1.6 GB each, to five at once.
ifeq ($(origin JOBS),undefined)
JOBS := $(shell tools/build-jobs)
endif
SUITES_AT_ONCE := $(if $(filter 1 2 3 4 5 6 7,$(JOBS)),1,3)
export CMAKE_BUILD_PARALLEL_LEVEL := $(JOBS)
export CTEST_PARALLEL_LEVEL := $(shell echo $$((($(JOBS) + $(SUITES_AT_ONCE) - 1) / $(SUITES_AT_ONCE))))
RELEASE_TESTS := $(shell echo $$(($(CTEST_PARALLEL_LEVEL) + ($(SUITES_AT_ONCE) > 1 ? 2 : 0))))

.PHONY: deps deps-run build build-run build-asan run test test-builds test-release test-asan test-fuzz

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

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan

test: deps
	$(MAKE) --no-print-directory -j1 JOBS=$(JOBS) test-builds
	$(MAKE) --no-print-directory --output-sync=target -j$(SUITES_AT_ONCE) JOBS=$(JOBS) test-release test-asan test-fuzz

test-builds: build web build-asan fuzz-build node_modules/.package-lock.json

test-release: build web node_modules/.package-lock.json
	ctest --preset release --parallel $(RELEASE_TESTS)

test-asan: build-asan
	ctest --preset asan

test-fuzz: fuzz-build
	ctest --preset fuzz

# The hosts, the checks and the install each add their targets here.
include mk/*.mk
