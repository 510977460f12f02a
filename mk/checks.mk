# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The fuzzers beyond make test's short runs, and the memory figures of an endless walk and a long script.
FUZZ_TARGETS = key_stream script_reader command_line mn_entry
.PHONY: fuzz fuzz-build fuzz-long measure-memory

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
