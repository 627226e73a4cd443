# The front door: each target installs what is missing, then configures and builds through
# the CMake presets.
.PHONY: all deps build run test test-plain test-sanitize bench clean

JOBS ?= $(shell nproc)

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

run: build
	@build/default/src/ui/quibbit

test: test-plain test-sanitize

test-plain: build
	@ctest --preset default -j $(JOBS)

test-sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)

bench: build
	@build/default/bench/quibbit-bench

clean:
	rm -rf build
