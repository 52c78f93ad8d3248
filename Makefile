# SPDX-License-Identifier: MIT
# The front door: `make run` builds and starts Mirelon, `make test` builds and runs every test.
# Every configuration, its build folder, its test filters and their environment are presets of
# CMakePresets.json; the targets below only install what is missing and call them.
JOBS ?= $(shell nproc)
# The builds below are make programs too: without this, each prints every folder it enters and leaves.
MAKEFLAGS += --no-print-directory
# Warnings become errors only where WERROR=ON (CI; the dev preset too): a user's or packager's
# compiler may warn where ours does not, and that must never stop a build.
WERROR ?= OFF

# Extra cache entries for the default build, e.g. CMAKE_FLAGS=-DCMAKE_CXX_COMPILER=clang++.
CMAKE_FLAGS ?=

# $(call configure_preset,PRESET[,FLAGS]) configures quietly; $(call build_preset,PRESET[,TARGET]) builds.
configure_preset = cmake --preset $(1) -DMIRELON_WERROR=$(WERROR) $(2) >/dev/null
build_preset = cmake --build --preset $(1) -j $(JOBS)$(if $(2), --target $(2))

.PHONY: bootstrap configure build run test test-xvfb bench bench-plant screenshot screenshots package package-check sanitize \
	sanitize-core fuzz-build fuzz fuzz-smoke random-use format format-check clean

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	@$(call configure_preset,default,$(CMAKE_FLAGS))

build: configure
	@$(call build_preset,default)

# Without a display the program says so in French and fails; on a machine without a desktop,
# `make bootstrap` brings Xvfb, then `xvfb-run -a make run`.
run: build
	@build/app/mirelon

# The records tests run once more against a throwaway PostgreSQL cluster the script starts and stops.
test: build
	@scripts/postgres-test-cluster ctest --preset default -j $(JOBS)

# The window tests once more on a real X server, with the xcb platform.
test-xvfb: build
	@scripts/xvfb-window-tests

bench: build
	@scripts/postgres-test-cluster scripts/run-bench build

# The records benchmarks once more on a plant's register, 100,000 instruments and 1,000,000 records,
# every record sealed as the program seals it, a thousand records a statement: a few minutes on each
# engine. Not part of CI's run.
bench-plant: build
	@scripts/postgres-test-cluster scripts/run-bench build --plant

screenshot: build
	@QT_QPA_PLATFORM=offscreen build/app/mirelon_screenshot build/mirelon.png
	@QT_QPA_PLATFORM=offscreen build/app/mirelon_screenshot --menu build/mirelon-menu.png
	@QT_QPA_PLATFORM=offscreen build/app/mirelon_screenshot --calibration-sheet build/mirelon-calibration.png
	@QT_QPA_PLATFORM=offscreen build/app/mirelon_screenshot --sensors build/mirelon-sensors.png

screenshots: build
	@QT_QPA_PLATFORM=offscreen build/app/mirelon_screenshot --all-skins build

# The Debian package from a hardened Release build of the program alone, in build-package/.
package: bootstrap
	@$(call configure_preset,release)
	@$(call build_preset,release)
	@cpack --preset release

# What a distribution would check: the package with lintian, the desktop entry and the AppStream
# metadata with their validators.
package-check: package
	@lintian --fail-on error,warning build-package/*.deb
	@desktop-file-validate resources/org.torvane.Mirelon.desktop
	@appstreamcli validate --pedantic --no-net resources/org.torvane.Mirelon.metainfo.xml

# The random use of the window run long: RANDOM_ACTIONS actions for each seed of RANDOM_SEEDS.
# A failure prints its seed and actions; MIRELON_RANDOM_SEED=<seed> replays it.
RANDOM_SEEDS ?= 1,2,3,4,5
RANDOM_ACTIONS ?= 200000
random-use: configure
	@$(call build_preset,default,tst_random_use)
	@QTEST_FUNCTION_TIMEOUT=3600000 MIRELON_RANDOM_SEED=$(RANDOM_SEEDS) MIRELON_RANDOM_ACTIONS=$(RANDOM_ACTIONS) \
		build/tests/ui/tst_random_use

# Every test under AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan-all/: the core tests
# with leak checks, then the window tests without them.
sanitize: bootstrap
	@$(call configure_preset,asan)
	@$(call build_preset,asan)
	@scripts/postgres-test-cluster ctest --preset asan -j $(JOBS)
	@ctest --preset asan-window -j $(JOBS)

# The window-free core and its tests under the same sanitizers, without Qt, in build-asan/.
sanitize-core: bootstrap
	@$(call configure_preset,asan-core)
	@$(call build_preset,asan-core)
	@ctest --preset asan-core -j $(JOBS)

# libFuzzer over the number text and skin file readers, built by clang with ASan and UBSan in
# build-fuzz/: `make fuzz` runs each fuzzer FUZZ_SECONDS, `make fuzz-smoke` a short bounded time for CI.
FUZZ_SECONDS ?= 300
FUZZ_SMOKE_SECONDS ?= 20

fuzz-build: bootstrap
	@$(call configure_preset,fuzz)
	@$(call build_preset,fuzz)

fuzz: fuzz-build
	@fuzz/run-fuzzers build-fuzz $(FUZZ_SECONDS)

fuzz-smoke: fuzz-build
	@fuzz/run-fuzzers build-fuzz $(FUZZ_SMOKE_SECONDS)

clean:
	@rm -rf build build-asan build-asan-all build-fuzz build-package

# The style of .clang-format: `make format` applies it, `make format-check` fails on any difference.
SOURCES = $(shell git ls-files '*.cpp' '*.h')
format: bootstrap
	@clang-format -i $(SOURCES)
format-check: bootstrap
	@clang-format --dry-run --Werror $(SOURCES)
