# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The fuzzers beyond make test's short runs, the memory figures of an endless walk and a long script, and
# those of make test itself.
FUZZ_TARGETS = key_stream script_reader command_line mn_entry practice
.PHONY: fuzz fuzz-build fuzz-long measure-memory measure-test-memory

fuzz-build: deps
	cmake --preset fuzz
	cmake --build --preset fuzz

# Every target for a minute, side by side.
fuzz: fuzz-build
	tools/fuzz-run 60 1 $(FUZZ_TARGETS)

# The whole program in 8 workers for 20 minutes; it prints the total of executions.
fuzz-long: fuzz-build
	tools/fuzz-run 1200 8 key_stream

measure-memory: build
	tools/measure-memory build/quolvane

# make test in a clean clone of the last commit, in a folder of its own, so that two may run at once:
# how far the memory in use on the machine rose, and the wall time.
measure-test-memory:
	clone=$$(mktemp -d) && git clone --quiet . "$$clone" && \
	  { tools/measure-peak-memory $(MAKE) --no-print-directory -C "$$clone" test; status=$$?; rm -rf "$$clone"; exit $$status; }
