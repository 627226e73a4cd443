# The front door: each target installs what is missing, then configures and builds through
# the CMake presets.
.PHONY: all deps build run translations test test-parts test-plain test-sanitize test-fuzz properties fuzz fuzz-rules fuzz-windows mutants sweep bench listen recording package install uninstall clean

JOBS ?= $(shell nproc)
# How long make fuzz runs the rules' fuzz target; make test runs a short fuzz of its own.
FUZZ_SECONDS ?= 60
# How long make fuzz plays window sessions under the sanitizers: a fault that needs a rare
# ending (a window deleted with a menu open while another window is about) took minutes to find.
WINDOW_FUZZ_SECONDS ?= 600
# How long make properties looks for counterexamples.
PROPERTIES_SECONDS ?= 1800

# How long each bot plays at each speed in make listen.
LISTEN_SECONDS ?= 150
# Where make install puts the game; DESTDIR, when given, stages it under another root.
PREFIX ?= /usr/local
# Left by the last package check that passed: of everything, and of what the game alone needs.
DEPS_STAMP := build/.deps-checked
PLAY_DEPS_STAMP := build/.play-deps-checked
# make run builds in the full build tree when there is one, and otherwise the game alone, so
# that a player needs none of the test tools.
RUN_PRESET := $(if $(wildcard build/default/build.ninja),default,play)

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

# Builds only what the game needs before starting it. The package check and the configure
# step run again only when what they read changed; make deps checks the packages anew.
run: $(PLAY_DEPS_STAMP) build/$(RUN_PRESET)/build.ninja
	@cmake --build --preset $(RUN_PRESET) -j $(JOBS) --target quibbit
	@build/$(RUN_PRESET)/src/ui/quibbit

$(DEPS_STAMP): scripts/install-deps
	@scripts/install-deps
	@mkdir -p $(@D) && touch $@

$(PLAY_DEPS_STAMP): scripts/install-deps
	@scripts/install-deps play
	@mkdir -p $(@D) && touch $@

# The build itself reruns CMake when a CMakeLists.txt changes; a new preset needs this.
build/default/build.ninja: CMakePresets.json | $(DEPS_STAMP)
	@cmake --preset default >/dev/null
	@touch $@

build/play/build.ninja: CMakePresets.json | $(PLAY_DEPS_STAMP)
	@cmake --preset play >/dev/null
	@touch $@

# Refreshes translations/*.ts from the texts the code marks, for translators to work on.
translations: $(DEPS_STAMP)
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target update_translations

# The short fuzz run, the plain suite and the sanitized suite, each whether or not the one
# before passed, then a line for each. clean-run fails the whole when the tests left anything
# in the real home's .config, .cache or .local, or in the TMPDIR it gives them.
TEST_PARTS := test-fuzz test-plain test-sanitize
test:
	@tests/support/clean-run -- $(MAKE) --no-print-directory test-parts

test-parts:
	@failed=""; \
	for part in $(TEST_PARTS); do \
		$(MAKE) --no-print-directory $$part || failed="$$failed $$part"; \
	done; \
	for part in $(TEST_PARTS); do \
		case " $$failed " in \
		*" $$part "*) echo "make test: $$part FAILED" ;; \
		*) echo "make test: $$part passed" ;; \
		esac; \
	done; \
	for part in $$failed; do \
		case $$part in \
		test-plain) tests/support/failure-summary build/default ;; \
		test-sanitize) tests/support/failure-summary build/sanitize ;; \
		esac; \
	done; \
	[ -z "$$failed" ]

# CTest leaves the list of failed tests in place when a later run passes.
test-plain: build
	@rm -f build/default/Testing/Temporary/LastTestsFailed.log
	@ctest --preset default -j $(JOBS)

test-sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@rm -f build/sanitize/Testing/Temporary/LastTestsFailed.log
	@ctest --preset sanitize -j $(JOBS)

fuzz: fuzz-rules fuzz-windows

# The fuzz target of the rules, on the seed corpus in tests/fuzz/corpus; what it learns is kept
# in build/fuzz/corpus and a crash stops it with the input saved in build/fuzz/.
fuzz-rules: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@mkdir -p build/fuzz/corpus
	@cd build/fuzz && tests/fuzz/game_fuzzer -max_total_time=$(FUZZ_SECONDS) \
		-print_final_stats=1 corpus ../../tests/fuzz/corpus

# Random sessions with the real windows under AddressSanitizer and UndefinedBehaviorSanitizer,
# from a new seed each session; a failure names its seed (QUIBBIT_WINDOW_FUZZ_SEED).
fuzz-windows: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS) --target window_fuzz_tests
	@QUIBBIT_WINDOW_FUZZ_SECONDS=$(WINDOW_FUZZ_SECONDS) ctest --preset sanitize -R '^WindowFuzz\.' \
		--timeout $$(( $(WINDOW_FUZZ_SECONDS) + 300 ))

# The windows' fixed sessions run in the suite itself.
test-fuzz:
	@$(MAKE) --no-print-directory fuzz-rules FUZZ_SECONDS=20

# The properties over generated inputs, with fresh seeds and many more cases than make test's
# fixed seed, for PROPERTIES_SECONDS; a failure prints the shrunk counterexample and its seed.
properties: build
	@scripts/dev/properties $(PROPERTIES_SECONDS)

# Whether the fuzz seed corpus catches each of a table of wrong rules, built one at a time into
# the fuzz target in a scratch copy (build/mutants); not part of make test.
mutants: deps
	@scripts/dev/mutants

# The windows on a private Xvfb at every scale factor from 1 to 3 by 0.05, every Xft.dpi from
# 96 to 288 by 8 (and 173), at every font resolution from 96 to 192 dpi unscaled, and under
# every qt6ct scheme and the made-up ones; make test runs a sample of it.
sweep: build
	@cmake --build --preset default -j $(JOBS) --target ui_scale_tests ui_scheme_tests \
		ui_desktop_scheme_tests ui_tests
	@bash tests/ui/sweep.sh build/default

# The rules' tick cost, then the real window's start-up, memory, CPU time and tick timing, each
# beside a baseline measured in the same run (docs/performance.md).
bench: build
	@build/default/bench/quibbit-bench
	@scripts/bench/bench-all build/default

# The listening bot, which plays by ear, beside a bot that reads the board and random keys, at
# Slow and Medium in one run; the figures go to docs/listening-bot.md.
listen: build
	@QUIBBIT_LISTEN_SECONDS=$(LISTEN_SECONDS) QUIBBIT_LISTEN_REPORT=docs/listening-bot.md \
		QUIBBIT_LISTEN_CHECK=1 bash tests/e2e/listening-bot.sh build/default/src/ui/quibbit \
		build/default/tests/e2e/quibbit_close_window

# A short recording of Orca and the sound cues together, played by a script on a private X
# server and sound server, into docs/orca-and-cues.opus; not part of make test.
recording: build
	@scripts/media/record-orca-and-cues build/default/src/ui/quibbit \
		build/default/tests/e2e/quibbit_close_window docs/orca-and-cues.opus

# A Debian package in build/default/packages/, made by CPack from the default build.
package: build
	@cmake --build --preset default --target package

install: build
	@DESTDIR="$(DESTDIR)" cmake -DBUILD_DIR=build/default -DPREFIX="$(abspath $(PREFIX))" \
		-P cmake/Install.cmake

# Takes the same PREFIX (and DESTDIR) as the install it undoes, and reads what that install
# recorded in the build tree; after make clean, the build lists the files.
uninstall: build
	@DESTDIR="$(DESTDIR)" cmake -DBUILD_DIR=build/default -DPREFIX="$(abspath $(PREFIX))" \
		-P cmake/Uninstall.cmake

clean:
	rm -rf build
