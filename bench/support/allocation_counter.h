#pragma once
// Counts heap allocations in a benchmark binary, so a benchmark can report
// allocations per iteration next to its time.

#include <cstddef>

namespace drovash::bench {
std::size_t Allocations();
} // namespace drovash::bench
