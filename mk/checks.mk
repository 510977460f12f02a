# The checks beyond the plain suite: the whole suite again under ASan and UBSan, and the fuzzer.
# The window's scripted runs go without leak checks: SDL's video drivers leave allocations in libdbus
# and in driver modules they unload, where no suppression can name them.
ASAN_BUILD_DIR ?= build-asan
FUZZ_BUILD_DIR ?= build-fuzz
SANITIZERS := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
# New inputs go to the build folder; the committed seeds stay as they are.
FUZZ_RUN = $(FUZZ_BUILD_DIR)/quolvane_fuzz -max_len=1024 -artifact_prefix=$(FUZZ_BUILD_DIR)/ \
	$(FUZZ_BUILD_DIR)/corpus fuzz/corpus

.PHONY: sanitize fuzz-build fuzz fuzz-smoke measure-memory

test: sanitize fuzz-smoke

sanitize: deps
	cmake -S . -B $(ASAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUOLVANE_WERROR=$(WERROR) \
		"-DCMAKE_CXX_FLAGS=$(SANITIZERS)" "-DCMAKE_EXE_LINKER_FLAGS=$(SANITIZERS)"
	cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD_DIR) --output-on-failure -j $(JOBS) -E '^window_'
	ASAN_OPTIONS=detect_leaks=0 ctest --test-dir $(ASAN_BUILD_DIR) --output-on-failure -j $(JOBS) \
		-R '^window_' --no-tests=ignore

fuzz-build: deps
	cmake -S fuzz -B $(FUZZ_BUILD_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target quolvane_fuzz
	mkdir -p $(FUZZ_BUILD_DIR)/corpus

fuzz: fuzz-build
	$(FUZZ_RUN) -max_total_time=60

# Any finding (a sanitizer report, a leak, a crash, a timeout) ends the run with a failing status.
fuzz-smoke: fuzz-build
	$(FUZZ_RUN) -max_total_time=30

measure-memory: build
	tools/measure-memory $(BUILD_DIR)/quolvane
