/*
 * Builds 2 to the n by doubling; n above 15 gives 0, and n of zero or below gives 1.
 */
#include "rules/play_kind.h"

namespace drovash {

std::uint16_t PowerOfTwo(int n) {
    if (n > 15) {
        return 0;
    }
    std::uint16_t power = 1;
    for (int i = 0; i < n; ++i) {
        power = static_cast<std::uint16_t>(power * 2);
    }
    return power;
}

} // namespace drovash
