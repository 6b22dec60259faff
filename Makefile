# SPDX-License-Identifier: MIT
# The README's two commands, `make run` and `make test`, do all the set-up.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60

.PHONY: all deps build release package run check test test-dev test-sanitize test-gui-sanitize bench fuzz format clean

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
# order is in docs/architecture.md) and every C++ file is formatted.
check:
	python3 scripts/check-layers
	sh scripts/check-format

test: deps check test-dev test-gui-sanitize test-sanitize

test-dev:
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	cd build/dev && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The engine and command-line tests again, under AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build without Qt (so a Qt include below
# app/ breaks here at once).
test-sanitize:
	cmake --preset asan-ubsan
	cmake --build --preset asan-ubsan -j $(JOBS)
	cd build/asan-ubsan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# The Qt GUI tests under the same sanitizers. Leak checking is off here: Qt
# and fontconfig keep caches to the end of the process by design.
test-gui-sanitize:
	cmake --preset asan-ubsan-gui
	cmake --build --preset asan-ubsan-gui -j $(JOBS) --target velquor_gui_tests
	cd build/asan-ubsan-gui && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ./velquor_gui_tests

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target velquor_bench
	build/release/velquor_bench

# Every fuzz target for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=600), from the
# seeds in fuzz/corpus; a crash, hang or sanitizer report fails. Not part of test.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -DVELQUOR_FUZZ=ON -DVELQUOR_WITH_QT=OFF -DVELQUOR_BENCH=OFF \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build/fuzz -j $(JOBS) --target velquor_fuzz
	bash scripts/run-fuzz build/fuzz $(FUZZ_SECONDS)

format:
	find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -type f | xargs clang-format -i

clean:
	rm -rf build
