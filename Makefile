# The two commands of the README (make run, make test) and their parts. Each part installs
# the set of Debian packages it needs (scripts/install-deps): make run only what building
# and running the Linux program needs, make test everything.
.PHONY: deps deps-run deps-package deps-windows deps-bench deps-fuzz deps-test \
	program build windows windows64 asan package test check run bench fuzz soak clean

JOBS ?= $(shell nproc)

deps:
	bash scripts/install-deps

deps-run deps-package deps-windows deps-bench deps-fuzz deps-test:
	bash scripts/install-deps $(@:deps-%=%)

# The Linux program alone, without the tests and their tools.
program: deps-run
	cmake --preset program
	cmake --build build/program -j $(JOBS)

# The Linux program with the tests and the replay tools.
build: deps-test
	cmake --preset linux
	cmake --build build/linux -j $(JOBS)

windows: deps-windows
	cmake --preset windows
	cmake --build build/windows -j $(JOBS)

# The same sources for 64-bit Windows: what the tests run under wine64 on machines
# that cannot run 32-bit code (see scripts/wine-run).
windows64: deps-windows
	cmake --preset windows64
	cmake --build build/windows64 -j $(JOBS)

asan: deps-test
	cmake --preset asan
	cmake --build build/asan -j $(JOBS)

# The Debian package, built by dpkg-buildpackage from a copy of the sources (it writes
# into the source folder and its parent): build/package/kresbar_*.deb.
package: deps-package
	rm -rf build/package/source
	mkdir -p build/package/source
	tar -C . --exclude=./build --exclude='./build-*' --exclude=./.git -cf - . | tar -C build/package/source -xf -
	cd build/package/source && dpkg-buildpackage -b -us -uc -j$(JOBS)

# Windows first: the Linux test run drives the Windows programs under wine and checks the
# package.
test: deps-test windows windows64 build asan package
	ctest --test-dir build/asan --output-on-failure -j $(JOBS)
	ctest --test-dir build/linux --output-on-failure -j $(JOBS)

# The inner loop: the Linux tree built, then only its unit and replay tests (the ctest labels
# unit and replay; docs/testing.md). make test stays the whole truth.
check: build
	ctest --preset check -j $(JOBS)

run: program
	./build/program/src/kresbar/kresbar

bench: deps-bench windows64
	cmake --preset bench
	cmake --build build/bench -j $(JOBS)
	./scripts/run-benchmarks build/bench

# libFuzzer over canvas scripts, then over form scripts, then over form scripts with undo and
# redo against a model of the history, then over picture files through the decoder of Open
# and Paste (clang; the whole tree under ASan and UBSan), FUZZ_SECONDS each. The form targets
# try long scripts from the start (-len_control=0): their faults need many actions in a row.
# The corpora grow in build/fuzz; a crashing input lands there too.
FUZZ_SECONDS ?= 60
FUZZ_FLAGS = -max_total_time=$(FUZZ_SECONDS) -timeout=10 -max_len=4096 -print_final_stats=1
fuzz: deps-fuzz
	cmake --preset fuzz
	cmake --build build/fuzz --target fuzz-canvas fuzz-form fuzz-history fuzz-picture -j $(JOBS)
	mkdir -p build/fuzz/corpus-canvas build/fuzz/corpus-form build/fuzz/corpus-history build/fuzz/corpus-picture
	./build/fuzz/tools/canvas-replay/fuzz-canvas $(FUZZ_FLAGS) -artifact_prefix=build/fuzz/canvas- \
	  -dict=tools/canvas-replay/fuzz-canvas.dict build/fuzz/corpus-canvas tools/canvas-replay/fuzz-seeds \
	  tests/gdi-diff/corpus
	./build/fuzz/tools/form-replay/fuzz-form $(FUZZ_FLAGS) -len_control=0 -artifact_prefix=build/fuzz/form- \
	  -dict=tools/form-replay/fuzz-form.dict build/fuzz/corpus-form tools/form-replay/fuzz-seeds
	./build/fuzz/tools/form-replay/fuzz-history $(FUZZ_FLAGS) -len_control=0 -artifact_prefix=build/fuzz/history- \
	  -dict=tools/form-replay/fuzz-form.dict build/fuzz/corpus-history tools/form-replay/fuzz-seeds
	./build/fuzz/tools/picture-convert/fuzz-picture $(FUZZ_FLAGS) -artifact_prefix=build/fuzz/picture- \
	  -dict=tools/picture-convert/fuzz-picture.dict build/fuzz/corpus-picture tools/picture-convert/fuzz-seeds

# The real Linux window under Xvfb fed SOAK_EVENTS random user input events (SOAK_SEED picks
# the stream); reports crashes, hangs and the memory at start and end. Not part of make test.
SOAK_EVENTS ?= 100000
SOAK_SEED ?= 1
soak: build
	bash tests/soak/soak.sh build/linux/src/kresbar/kresbar build/linux/tests/qt/close-window \
	  $(SOAK_EVENTS) $(SOAK_SEED)

clean:
	rm -rf build
