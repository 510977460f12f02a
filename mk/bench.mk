# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The benchmarks in the Release build; build/bench.json keeps every repetition and the medians. The
# repetitions of all benchmarks run in a shuffled order, so a burst of load elsewhere on the machine
# spreads over many benchmarks instead of moving one median.
BENCH_FLAGS = --benchmark_repetitions=10 --benchmark_min_time=0.1 --benchmark_display_aggregates_only=true \
	--benchmark_enable_random_interleaving=true \
	--benchmark_out=build/bench.json --benchmark_out_format=json

.PHONY: bench

bench: build
	build/quolvane_bench $(BENCH_FLAGS)
	tools/bench-ratios build/bench.json
