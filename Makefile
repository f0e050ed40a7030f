# Front door: `make run` starts the window, `make test` runs every test.
# Both install what is missing first (see scripts/setup.sh).

JOBS ?= $(shell nproc)

.PHONY: all setup build run package windows windows-package test test-default test-sanitize test-windows test-bench fuzz bench valgrind clean

all: build

setup:
	@bash scripts/setup.sh

build: setup
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

run: build
	@bash scripts/run.sh

# The Debian package, build/default/twnalo_<version>_<arch>.deb (CPack).
package: build
	cd build/default && cpack -G DEB

# The Windows build: TWNalo.exe, nalo.exe, make_holiday_file.exe and the
# tests, in build/windows (mingw-w64; cmake/mingw-w64-x86_64.cmake).
windows: setup
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)

# The portable zip and the installer: build/windows/twnalo-1.0-win64.zip and
# build/windows/twnalo-1.0-setup.exe (NSIS).
windows-package: windows
	cmake --build --preset windows -j $(JOBS) --target windows_package

test: setup test-default test-sanitize test-windows test-bench
	$(MAKE) valgrind
	$(MAKE) fuzz FUZZ_SECONDS=15

test-default:
	cmake --preset default
	cmake --build --preset default -j $(JOBS)
	ctest --preset default -j $(JOBS)

test-sanitize:
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# Every benchmark and bench script a few iterations in the bench build, no
# figure judged (bench_smoke in bench/CMakeLists.txt): they keep building.
test-bench:
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	ctest --preset bench

# The Windows build's tests under wine, in a wine prefix of the build tree.
# Its server is started first and ended after, even when a test fails. The
# window's tests and the packages' run under Xvfb in a prefix of their own
# (build/windows/wine-window), which they start and end themselves.
# On a loaded machine wine now and then ends a program at its start with
# status 1 and no word (seen once in a few hundred runs, never twice in a
# row); a test that fails so gets one more run, which CTest's log shows.
WINEPREFIX_DIR = $(CURDIR)/build/windows/wine

test-windows: windows-package
	bash scripts/wine_session.sh start $(WINEPREFIX_DIR)
	ctest --preset windows -j $(JOBS) --repeat until-pass:2; status=$$?; \
	  bash scripts/wine_session.sh stop $(WINEPREFIX_DIR); exit $$status

# The libFuzzer targets of fuzz/ (listed in fuzz/CMakeLists.txt), each run
# FUZZ_SECONDS seconds; a finding fails.
FUZZ_SECONDS ?= 60

fuzz: setup
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	bash fuzz/run.sh $(FUZZ_SECONDS)

# Valgrind's memcheck over nalo and the window's tests in the default build
# (scripts/valgrind.sh); about half a minute, so make test runs it too.
valgrind: build
	bash scripts/valgrind.sh build/default

# The benchmarks of bench/ in a Release build of their own, with a table of
# the figures against their goals (scripts/bench.sh).
bench: setup
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	bash scripts/bench.sh build/bench

clean:
	rm -rf build
