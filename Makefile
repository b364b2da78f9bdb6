# Front door of the project. `make run` starts the game, `make test` builds and runs every test.
# Both install missing Debian packages first (scripts/setup.sh) and build incrementally.
BUILD ?= build/release
TYPE ?= Release
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SAN_BUILD = build/sanitize
CMAKE_FLAGS ?=

.PHONY: setup configure build run test bench sanitize fuzz soak clean web web-setup web-deps web-serve web-test format lint clang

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
	@scripts/run.sh --build $(BUILD) $(JOBS)
	@scripts/run.sh $(BUILD)/renovara $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	$(BUILD)/renovara_bench $(BENCH_ARGS)

# AddressSanitizer + UndefinedBehaviorSanitizer build and test run.
sanitize:
	@$(MAKE) --no-print-directory test BUILD=$(SAN_BUILD) TYPE=Debug CMAKE_FLAGS=-DRENOVARA_SANITIZE=ON

# libFuzzer targets built with clang (AddressSanitizer and UBSan) in their own folder, each run
# for FUZZ_SECONDS; a crash found is copied to fuzz/crashes/ to be run by CTest from then on.
FUZZ_BUILD = build/fuzz
FUZZ_SECONDS ?= 180
FUZZ_TARGETS ?= house scenario task_lists
fuzz:
	@scripts/setup.sh scripts/deps.txt
	@scripts/setup.sh scripts/deps-fuzz.txt
	@test -f $(FUZZ_BUILD)/CMakeCache.txt || CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DRENOVARA_FUZZ=ON -DRENOVARA_TESTS=OFF -DRENOVARA_BENCH=OFF \
		$(if $(shell command -v ccache),-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# Random play for SOAK_SECONDS (15 minutes by default) in the sanitizer build: the player must
# get back to play after every burst; the memory in use is reported at start and end.
# Leak checks are off as for the drawing tests: the random player shares pictures, and Mesa's
# GL driver keeps a few allocations to the end of the process.
SOAK_SECONDS ?= 900
soak:
	@$(MAKE) --no-print-directory configure BUILD=$(SAN_BUILD) TYPE=Debug CMAKE_FLAGS=-DRENOVARA_SANITIZE=ON
	cmake --build $(SAN_BUILD) -j $(JOBS) --target test_drawing
	ASAN_OPTIONS=detect_leaks=0 RENOVARA_SOAK_SECONDS=$(SOAK_SECONDS) $(SAN_BUILD)/test_drawing --gtest_filter='Soak.*' --gtest_color=no

# One style for every C++ file of the tree (.clang-format); `make lint` checks it without
# changing anything, then runs clang-tidy (.clang-tidy) over every file the build compiles.
# clang-format and clang-tidy come from scripts/deps-lint.txt (CI does not lint).
CLANG_FORMAT ?= clang-format
RUN_CLANG_TIDY ?= run-clang-tidy
FORMAT_FILES = git ls-files -z '*.cpp' '*.h'
format:
	@scripts/setup.sh scripts/deps-lint.txt
	$(FORMAT_FILES) | xargs -0 $(CLANG_FORMAT) -i

# clang-tidy reads the compile commands of a configure of its own without precompiled headers
# (clang cannot read GCC's); nothing is built there.
LINT_BUILD = build/lint
lint: setup
	@scripts/setup.sh scripts/deps-lint.txt
	$(FORMAT_FILES) | xargs -0 $(CLANG_FORMAT) --dry-run -Werror
	cmake -S . -B $(LINT_BUILD) -DCMAKE_BUILD_TYPE=$(TYPE) -DRENOVARA_PCH=OFF $(CMAKE_FLAGS) >/dev/null
	$(RUN_CLANG_TIDY) -p $(LINT_BUILD) -j $(JOBS) -quiet

# The same tree built with clang++ in its own folder, warnings as errors (GCC and clang warn
# about different things).
CLANG_BUILD = build/clang
clang:
	@scripts/setup.sh scripts/deps.txt
	@scripts/setup.sh scripts/deps-lint.txt
	@test -f $(CLANG_BUILD)/CMakeCache.txt || CC=clang CXX=clang++ cmake -S . -B $(CLANG_BUILD) -DCMAKE_BUILD_TYPE=Release \
		-DRENOVARA_WERROR=ON $(if $(shell command -v ccache),-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
	cmake --build $(CLANG_BUILD) -j $(JOBS)

# The browser build: libraries from Debian's source packages (cached by their inputs), the art
# and sound from the host build's generator, the page in build/web/.
WEB_BUILD = build/web-build
WEB_DEPS = build/web-deps
WEB_PORT ?= 8080
WEB_ENV = NODE_PATH=/usr/share/nodejs
WEB_CMAKE_FLAGS = -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
	"-DCMAKE_CROSSCOMPILING_EMULATOR=node;--no-experimental-fetch" -DCMAKE_BUILD_TYPE=Release \
	-DRENOVARA_WEB_DEPS=$(abspath $(WEB_DEPS)) -DRENOVARA_HOST_ASSETS=$(abspath $(BUILD))/assets

web-setup:
	@scripts/setup.sh web

web-deps: web-setup
	@JOBS=$(JOBS) scripts/web-deps.sh $(WEB_DEPS)

web: web-deps configure
	cmake --build $(BUILD) --target generate_assets -j $(JOBS)
	$(WEB_ENV) cmake -S . -B $(WEB_BUILD) $(WEB_CMAKE_FLAGS) >/dev/null
	$(WEB_ENV) cmake --build $(WEB_BUILD) --target renovara -j $(JOBS)
	node web/pack.mjs build/web $(abspath $(BUILD))/assets

web-serve: web
	node web/serve.mjs build/web $(WEB_PORT)

# The engine's tests under node, then the game played in headless Chromium and compared with
# the native build's pictures.
web-test: web build
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	node web/pack.mjs build/web $(abspath $(BUILD))/assets
	cd $(WEB_BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600
	node web/browser-test.mjs --page build/web --native $(BUILD)/renovara --out build/web-test

clean:
	rm -rf build
