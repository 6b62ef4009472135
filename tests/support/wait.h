#pragma once
// Lets real sockets deliver: runs the event loop until a condition holds or a
// deadline passes. Time on the table itself is stepped by hand.

#include <functional>

namespace drovash::testing {

bool WaitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);

} // namespace drovash::testing
