# Front door of the project. `make run` starts the game, `make test` builds and runs every test.
# Both install missing Debian packages first (scripts/setup.sh) and build incrementally.
BUILD ?= build/release
TYPE ?= Release
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SAN_BUILD = build/sanitize
CMAKE_FLAGS ?=

.PHONY: setup configure build run test bench sanitize soak clean

setup:
	@scripts/setup.sh

$(BUILD)/CMakeCache.txt: | setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(TYPE) $(CMAKE_FLAGS)

configure: setup $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run.sh $(BUILD)/renovara $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	$(BUILD)/renovara_bench $(BENCH_ARGS)

# AddressSanitizer + UndefinedBehaviorSanitizer build and test run.
sanitize:
	@$(MAKE) --no-print-directory test BUILD=$(SAN_BUILD) TYPE=Debug CMAKE_FLAGS=-DRENOVARA_SANITIZE=ON

# Random play for SOAK_SECONDS (15 minutes by default) in the sanitizer build: the player must
# get back to play after every burst; the memory in use is reported at start and end.
SOAK_SECONDS ?= 900
soak:
	@$(MAKE) --no-print-directory configure BUILD=$(SAN_BUILD) TYPE=Debug CMAKE_FLAGS=-DRENOVARA_SANITIZE=ON
	cmake --build $(SAN_BUILD) -j $(JOBS) --target test_play_monkey
	RENOVARA_SOAK_SECONDS=$(SOAK_SECONDS) $(SAN_BUILD)/test_play_monkey --gtest_filter='Soak.*' --gtest_color=no

clean:
	rm -rf build
