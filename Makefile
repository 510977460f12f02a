# The front door: make run, make test, make deps, make web, make serve, make bench, make fuzz,
# make install, make package. Each build is a CMake preset (CMakePresets.json): release, asan, fuzz and web.
#
# make test installs what is missing, then runs three things side by side:
#   release  the Release build's suite: unit and behaviour tests, the window under Xvfb, the page in
#            headless Chromium (the web preset builds it first) and the install;
#   asan     the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, without the page;
#   fuzz     30 seconds of libFuzzer on the whole program.
JOBS ?= $(shell nproc)
export CTEST_PARALLEL_LEVEL := $(JOBS)

.PHONY: deps build run test test-release test-asan test-fuzz

deps:
	@tools/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release

run: build
	./build/quolvane

test: deps
	$(MAKE) --no-print-directory --output-sync=target -j3 test-release test-asan test-fuzz

test-release: build web node_modules/.package-lock.json
	ctest --preset release

test-asan: deps
	cmake --workflow --preset asan

test-fuzz: deps
	cmake --workflow --preset fuzz

# The hosts, the checks and the install each add their targets here.
include mk/*.mk
