# Drovash: the two commands a new user needs are `make demo` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DDROVASH_WERROR=ON
endif

.PHONY: all deps configure build test test-asan demo package fuzz format format-check clean

all: build

deps:
	@scripts/setup-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 300

# The test suite again, built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer in its own tree, leak checking on. -O1 keeps the
# build short; the benchmarks and the browser engine are left out. Suppressions cover system
# libraries only (.ci/asan.supp, .ci/lsan.supp, .ci/ubsan.supp); the build sees the same
# settings since it lists each test program's tests by running it.
ASAN_BUILD ?= build-asan
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:suppressions=$(CURDIR)/.ci/asan.supp \
  LSAN_OPTIONS=suppressions=$(CURDIR)/.ci/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=suppressions=$(CURDIR)/.ci/ubsan.supp:print_stacktrace=1:halt_on_error=1
test-asan: deps
	@CXX=clang++ CC=clang cmake -S . -B $(ASAN_BUILD) -G Ninja $(CMAKE_FLAGS) -DDROVASH_SANITIZE=ON \
	  -DDROVASH_BENCH=OFF -DDROVASH_WEB_ENGINE=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" >/dev/null
	@$(SANITIZER_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) --timeout 600

demo: build
	@scripts/demo $(BUILD)

# The Debian package of the installed layout, in $(BUILD)/.
package: build
	@cd $(BUILD) && cpack -G DEB

# libFuzzer targets under ASan and UBSan, built with clang in their own tree.
fuzz: deps
	@CXX=clang++ CC=clang cmake -S . -B build-fuzz -G Ninja -DDROVASH_FUZZ=ON -DBUILD_TESTING=OFF \
	  -DDROVASH_BENCH=OFF -DDROVASH_WEB_ENGINE=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target $$(cd fuzz && ls */*_fuzz.cpp | sed 's|/.*||;s|^|fuzz_|')

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	@scripts/check-format

clean:
	@rm -rf $(BUILD) $(ASAN_BUILD)
