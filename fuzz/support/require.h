#pragma once
// A failed check in a fuzz target: abort, so libFuzzer keeps the input.

#include <cstdlib>

namespace drovash::fuzz {

inline void Require(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace drovash::fuzz
