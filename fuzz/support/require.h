#pragma once
// A failed check in a fuzz target: names the check's line, then aborts, so
// libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

namespace drovash::fuzz {

// The builtins stand in for std::source_location, which clang 14 lacks.
inline void Require(bool condition, const char *file = __builtin_FILE(),
                    unsigned line = __builtin_LINE()) {
    if (condition)
        return;
    std::fprintf(stderr, "check failed: %s:%u\n", file, line);
    std::abort();
}

} // namespace drovash::fuzz
