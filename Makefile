# Front door of the project. `make run` starts the game, `make test` builds and runs every test.
# Both install missing Debian packages first (scripts/setup.sh) and build incrementally.
BUILD ?= build/release
TYPE ?= Release
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SAN_BUILD = build/sanitize
CMAKE_FLAGS ?=

.PHONY: setup configure build run test bench sanitize clean

setup:
	@scripts/setup.sh

$(BUILD)/CMakeCache.txt: | setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(TYPE) $(CMAKE_FLAGS)

configure: setup $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The display is checked before anything is built, and only the game is built.
run:
	@scripts/run.sh --check $(ARGS)
	@$(MAKE) --no-print-directory configure
	cmake --build $(BUILD) -j $(JOBS) --target renovara
	@scripts/run.sh $(BUILD)/renovara $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	$(BUILD)/renovara_bench $(BENCH_ARGS)

# AddressSanitizer + UndefinedBehaviorSanitizer build and test run.
sanitize:
	@$(MAKE) --no-print-directory test BUILD=$(SAN_BUILD) TYPE=Debug CMAKE_FLAGS=-DRENOVARA_SANITIZE=ON

clean:
	rm -rf build
