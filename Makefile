# The front door: `make run` builds and starts Mirelon, `make test` builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: bootstrap configure build run test bench screenshot screenshots package sanitize-core clean

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-app $(BUILD)/app/mirelon

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@scripts/run-bench $(BUILD)

screenshot: build
	@QT_QPA_PLATFORM=offscreen $(BUILD)/app/mirelon_screenshot $(BUILD)/mirelon.png && echo "$(BUILD)/mirelon.png"

screenshots: build
	@QT_QPA_PLATFORM=offscreen $(BUILD)/app/mirelon_screenshot --all-skins $(BUILD)

package: build
	@cd $(BUILD) && cpack -G DEB

# The window-free core and its tests under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize-core: bootstrap
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DMIRELON_SANITIZE=ON -DMIRELON_CORE_ONLY=ON -DMIRELON_BENCH=OFF >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && ctest --output-on-failure -j $(JOBS)

clean:
	@rm -rf $(BUILD) build-asan
