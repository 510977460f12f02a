# The benchmarks in the Release build; build/bench.json keeps every repetition and the medians. The
# repetitions of all benchmarks run in a shuffled order, so a burst of load elsewhere on the machine
# spreads over many benchmarks instead of moving one median.
BENCH_FLAGS = --benchmark_repetitions=10 --benchmark_min_time=0.1 --benchmark_display_aggregates_only=true \
	--benchmark_enable_random_interleaving=true \
	--benchmark_out=$(BUILD_DIR)/bench.json --benchmark_out_format=json

.PHONY: bench

bench: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DQUOLVANE_WERROR=$(WERROR) -DQUOLVANE_BENCHMARKS=ON
	cmake --build $(BUILD_DIR) -j $(JOBS) --target quolvane_bench
	$(BUILD_DIR)/quolvane_bench $(BENCH_FLAGS)
	tools/bench-ratios $(BUILD_DIR)/bench.json
