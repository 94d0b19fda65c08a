# The two commands a newcomer needs:
#   make run    builds the game and starts it
#   make test   builds everything and runs every test headless (also under ASan+UBSan)
#   make package builds build-pkg/kezora_<version>_<arch>.deb
JOBS ?= 2
BUILD_TYPE ?= RelWithDebInfo
# Warnings are errors in CI (CI=true), warnings elsewhere.
WERROR ?= $(if $(filter-out false 0,$(CI)),ON,OFF)

.PHONY: run test deps deps-test build build-tests build-asan test-build test-asan package bench clean fuzz monkey soak kills exit-real

# deps/run.txt for the game; deps/test.txt on top for the tests.
deps:
	@scripts/install-deps.sh run

deps-test:
	@scripts/install-deps.sh run test

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DKEZORA_WERROR=$(WERROR)
	cmake --build build -j$(JOBS)

# The same tree with the tests required.
build-tests: deps-test
	cmake -S . -B build -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DKEZORA_WERROR=$(WERROR) -DKEZORA_TESTS=ON
	cmake --build build -j$(JOBS)

build-asan: deps-test
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKEZORA_SANITIZE=ON -DKEZORA_WERROR=$(WERROR) -DKEZORA_TESTS=ON
	cmake --build build-asan -j$(JOBS)

run: build
	./build/kezora

test-build: build-tests
	cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

test-asan: build-asan
	cd build-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j$(JOBS)

test: test-build test-asan

# The Debian package from a Release tree of its own, laid out for /usr
# (the program in /usr/games, as Debian keeps games).
# Built with Debian's hardening flags (dpkg-buildflags) like Debian's own packages.
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: deps-test
	cmake -S . -B build-pkg -DCMAKE_BUILD_TYPE=Release -DKEZORA_WERROR=$(WERROR) -DKEZORA_TESTS=OFF \
	  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
	  -DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)"
	cmake --build build-pkg -j$(JOBS)
	cd build-pkg && cpack -G DEB

# Release build of the game, the driver and the benchmarks in build-bench/,
# then every benchmark, one line per target (not part of make test).
bench: deps-test
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKEZORA_BENCH=ON
	cmake --build build-bench -j$(JOBS) --target kezora kezora_help kezora-sim kezora-bench-micro kezora-bench-window kezora-mapwait
	tools/bench/run.sh build-bench

# Reliability campaigns, longer than make test runs them (docs/reliability.md).
fuzz:
	tools/fuzz/run.sh $(or $(RUNS),1000000)
	tools/fuzz/run.sh $(or $(RUNS),1000000) fuzz_replay
	tools/fuzz/run.sh $(or $(RUNS),1000000) fuzz_highscores
	tools/fuzz/run.sh $(or $(RUNS),1000000) fuzz_statistics

monkey: build-tests
	cd build && QT_QPA_PLATFORM=offscreen nice ./kezora-monkey $(or $(SCRIPTS),10000)

soak: build-tests build-asan
	cd build && QT_QPA_PLATFORM=offscreen nice ./kezora-soak 200
	cd build-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/reliability/lsan.supp nice ./kezora-soak 200

kills: build-tests
	cd build && QT_QPA_PLATFORM=offscreen KEZORA_KILLS=$(or $(KILLS),1000) \
	  tests/test_reliability --gtest_filter='InterruptedSaves.*'

exit-real: build-tests
	tests/reliability/exit_real.sh build $(or $(RUNS),10)

clean:
	rm -rf build build-asan build-fuzz build-bench build-pkg
