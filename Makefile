# Front door: `make run` starts the window, `make test` runs every test.
# Both install what is missing first (see scripts/setup.sh).

JOBS ?= $(shell nproc)

.PHONY: all setup build run test test-default test-sanitize clean

all: build

setup:
	@bash scripts/setup.sh

build: setup
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

run: build
	@bash scripts/run.sh

test: setup test-default test-sanitize

test-default:
	cmake --preset default
	cmake --build --preset default -j $(JOBS)
	ctest --preset default -j $(JOBS)

test-sanitize:
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

clean:
	rm -rf build
