# SPDX-License-Identifier: MIT
# The front door: `make run` builds and starts Mirelon, `make test` builds and runs every test.
# Each build folder comes from a configure preset of CMakePresets.json.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# Warnings become errors only where WERROR=ON (CI; the dev preset too): a user's or packager's
# compiler may warn where ours does not, and that must never stop a build.
WERROR ?= OFF
OPTIONS = -DMIRELON_WERROR=$(WERROR)

.PHONY: bootstrap configure build run test test-xvfb bench screenshot screenshots package package-check sanitize \
	sanitize-core fuzz-build fuzz fuzz-smoke format format-check clean

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	@cmake --preset default -B $(BUILD) $(CMAKE_FLAGS) $(OPTIONS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/app/mirelon

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The window tests once more on a real X server, with the xcb platform.
test-xvfb: build
	@scripts/xvfb-window-tests $(BUILD)

bench: build
	@scripts/run-bench $(BUILD)

screenshot: build
	@QT_QPA_PLATFORM=offscreen $(BUILD)/app/mirelon_screenshot $(BUILD)/mirelon.png
	@QT_QPA_PLATFORM=offscreen $(BUILD)/app/mirelon_screenshot --menu $(BUILD)/mirelon-menu.png
	@QT_QPA_PLATFORM=offscreen $(BUILD)/app/mirelon_screenshot --calibration-sheet $(BUILD)/mirelon-calibration.png
	@QT_QPA_PLATFORM=offscreen $(BUILD)/app/mirelon_screenshot --sensors $(BUILD)/mirelon-sensors.png

screenshots: build
	@QT_QPA_PLATFORM=offscreen $(BUILD)/app/mirelon_screenshot --all-skins $(BUILD)

# The Debian package from a hardened Release build of the program alone, in its own folder.
PACKAGE_BUILD ?= build-package
package: bootstrap
	@cmake --preset release -B $(PACKAGE_BUILD) $(OPTIONS) >/dev/null
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	@cd $(PACKAGE_BUILD) && cpack -G DEB

# What a distribution would check: the package with lintian, the desktop entry and the AppStream
# metadata with their validators.
package-check: package
	@lintian --fail-on error,warning $(PACKAGE_BUILD)/*.deb
	@desktop-file-validate resources/org.torvane.Mirelon.desktop
	@appstreamcli validate --pedantic --no-net resources/org.torvane.Mirelon.metainfo.xml

# The random use of the window run long: RANDOM_ACTIONS actions for each seed of RANDOM_SEEDS.
# A failure prints its seed and actions; MIRELON_RANDOM_SEED=<seed> replays it.
RANDOM_SEEDS ?= 1,2,3,4,5
RANDOM_ACTIONS ?= 200000
.PHONY: random-use
random-use: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tst_random_use
	@QTEST_FUNCTION_TIMEOUT=3600000 MIRELON_RANDOM_SEED=$(RANDOM_SEEDS) MIRELON_RANDOM_ACTIONS=$(RANDOM_ACTIONS) \
		$(BUILD)/tests/ui/tst_random_use

# Every test under AddressSanitizer and UndefinedBehaviorSanitizer. Leaks are not checked in the
# window tests: the toolkit and fontconfig keep caches for the life of the process.
sanitize: bootstrap
	@cmake --preset asan $(OPTIONS) >/dev/null
	@cmake --build build-asan-all -j $(JOBS)
	@cd build-asan-all && ctest -L core --output-on-failure -j $(JOBS)
	@cd build-asan-all && ctest -L records --output-on-failure -j $(JOBS)
	@cd build-asan-all && ASAN_OPTIONS=detect_leaks=0 MIRELON_RANDOM_ACTIONS=4000 ctest -L window --output-on-failure -j $(JOBS)

# The window-free core and its tests under the same sanitizers, without Qt.
sanitize-core: bootstrap
	@cmake --preset asan-core $(OPTIONS) >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && ctest --output-on-failure -j $(JOBS)

# libFuzzer over the number text and skin file readers, built by clang with ASan and UBSan:
# `make fuzz` runs each fuzzer FUZZ_SECONDS, `make fuzz-smoke` a short bounded time for CI.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 300
FUZZ_SMOKE_SECONDS ?= 20
FUZZERS := fuzz_number_text fuzz_skin_options fuzz_skin_asz

fuzz-build: bootstrap
	@cmake --preset fuzz -B $(FUZZ_BUILD) $(OPTIONS) >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZERS)

fuzz: fuzz-build
	@fuzz/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

fuzz-smoke: fuzz-build
	@fuzz/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SMOKE_SECONDS)

clean:
	@rm -rf $(BUILD) build-asan build-asan-all $(FUZZ_BUILD) $(PACKAGE_BUILD)

# The style of .clang-format: `make format` applies it, `make format-check` fails on any difference.
SOURCES = $(shell git ls-files '*.cpp' '*.h')
format: bootstrap
	@clang-format -i $(SOURCES)
format-check: bootstrap
	@clang-format --dry-run --Werror $(SOURCES)
