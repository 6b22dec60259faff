# SPDX-License-Identifier: MIT
# The README's two commands, `make run` and `make test`, do all the set-up.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60
FUZZ_TEST_RUNS ?= 300

.PHONY: all deps build release package run check test test-dev test-sanitize test-gui-sanitize test-fuzz bench fuzz fuzz-build format clean

all: build

deps:
	@bash scripts/install-deps

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target velquor

# The DEB package of the release build (build/release/velquor_*.deb), made
# from the program and the files it installs, without building the tests.
package: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target velquor_installed
	cd build/release && cpack -G DEB

# The desktop program; without a display, the README's sample design in the terminal.
run: release
	@bash scripts/run-velquor build/release/velquor

# The cheap checks first: no file includes a folder above its layer (the
# order is in docs/architecture.md), every C++ file is formatted, and every
# program the tests call is one scripts/install-deps installs.
check:
	python3 scripts/check-layers
	python3 tests/layers/check-layers-test
	sh scripts/check-format
	python3 scripts/check-deps

test: deps check test-dev test-gui-sanitize test-sanitize test-fuzz
	@python3 scripts/list-skipped dev=build/dev/ctest-junit.xml sanitize=build/asan-ubsan/ctest-junit.xml \
	  gui-sanitize=build/asan-ubsan-gui/gui-tests.log

test-dev:
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	cd build/dev && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --output-junit ctest-junit.xml --test-output-size-passed 1000000

# The engine and command-line tests again, under AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build without Qt (so a Qt include below
# app/ breaks here at once).
test-sanitize:
	cmake --preset asan-ubsan
	cmake --build --preset asan-ubsan -j $(JOBS)
	cd build/asan-ubsan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS) --output-junit ctest-junit.xml --test-output-size-passed 1000000

# The Qt GUI tests under the same sanitizers. Leak checking is off here: Qt
# and fontconfig keep caches to the end of the process by design.
test-gui-sanitize:
	cmake --preset asan-ubsan-gui
	cmake --build --preset asan-ubsan-gui -j $(JOBS) --target velquor_gui_tests
	cd build/asan-ubsan-gui && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ./velquor_gui_tests > gui-tests.log 2>&1; \
	  status=$$?; cat gui-tests.log; exit $$status

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target velquor_bench
	build/release/velquor_bench

# Every fuzz target for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=600), from the
# seeds in fuzz/corpus and what earlier runs found; a crash, hang or
# sanitizer report fails.
fuzz: fuzz-build
	bash scripts/run-fuzz build/fuzz $(FUZZ_SECONDS)

fuzz-build: deps
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -DVELQUOR_FUZZ=ON -DVELQUOR_WITH_QT=OFF -DVELQUOR_BENCH=OFF \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build/fuzz -j $(JOBS) --target velquor_fuzz

# Part of test: the fuzz targets build with clang (its warnings are errors
# too), and each runs its committed seeds and FUZZ_TEST_RUNS inputs made from
# them with a fixed random seed, all at once: the same inputs on every
# machine, however fast, so a target that no longer builds or a seed that
# fails is seen and the run never depends on timing.
test-fuzz: fuzz-build
	bash scripts/run-fuzz build/fuzz $(FUZZ_TEST_RUNS) seeds

format:
	find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -type f | xargs clang-format -i

clean:
	rm -rf build
