# The fuzzer beyond make test's short run, and the memory figure of an endless walk.
.PHONY: fuzz measure-memory

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	build-fuzz/quolvane_fuzz -max_len=1024 -max_total_time=60 -artifact_prefix=build-fuzz/ build-fuzz/corpus fuzz/corpus

measure-memory: build
	tools/measure-memory build/quolvane
