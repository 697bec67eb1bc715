# The two commands of the README (make run, make test) and their parts.
.PHONY: deps build windows windows64 asan test run bench fuzz clean

JOBS ?= $(shell nproc)

deps:
	bash scripts/install-deps

build: deps
	cmake --preset linux
	cmake --build build/linux -j $(JOBS)

windows: deps
	cmake --preset windows
	cmake --build build/windows -j $(JOBS)

# The same sources for 64-bit Windows: what the tests run under wine64 on machines
# that cannot run 32-bit code (see scripts/wine-run).
windows64: deps
	cmake --preset windows64
	cmake --build build/windows64 -j $(JOBS)

asan: deps
	cmake --preset asan
	cmake --build build/asan -j $(JOBS)

# Windows first: the Linux test run drives the Windows programs under wine.
test: windows windows64 build asan
	ctest --test-dir build/asan --output-on-failure -j $(JOBS)
	ctest --test-dir build/linux --output-on-failure -j $(JOBS)

run: build
	./build/linux/src/kresbar/kresbar

bench: deps
	cmake --preset bench
	cmake --build build/bench -j $(JOBS)
	./scripts/run-benchmarks build/bench

# A libFuzzer run over canvas scripts (clang); FUZZ_SECONDS bounds it.
FUZZ_SECONDS ?= 60
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKRESBAR_FUZZ=ON -DKRESBAR_TESTS=OFF -DKRESBAR_QT=OFF
	cmake --build build/fuzz --target fuzz-canvas -j $(JOBS)
	mkdir -p build/fuzz/corpus
	./build/fuzz/tools/canvas-replay/fuzz-canvas -max_total_time=$(FUZZ_SECONDS) \
	  -dict=tools/canvas-replay/fuzz-canvas.dict build/fuzz/corpus tests/gdi-diff/corpus

clean:
	rm -rf build
