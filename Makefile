# Drovash: the two commands a new user needs are `make demo` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DDROVASH_WERROR=ON
endif

.PHONY: all deps configure build test demo fuzz format format-check clean

all: build

deps:
	@scripts/setup-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 300

demo: build
	@scripts/demo $(BUILD)

# libFuzzer targets under ASan and UBSan, built with clang in their own tree.
fuzz: deps
	@CXX=clang++ CC=clang cmake -S . -B build-fuzz -G Ninja -DDROVASH_FUZZ=ON -DBUILD_TESTING=OFF \
	  -DDROVASH_BENCH=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target $$(cd fuzz && ls */*_fuzz.cpp | sed 's|/.*||;s|^|fuzz_|')

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	@scripts/check-format

clean:
	@rm -rf $(BUILD)
