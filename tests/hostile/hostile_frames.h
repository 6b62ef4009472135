#pragma once
// Frames a hostile server sends: random bodies under the command bytes the
// client's dispatcher routes, now and then an unknown command byte, and the
// frames that once broke the client, replayed before any random one.

#include "protocol/frame.h"

#include <QByteArray>

#include <cstdint>
#include <random>
#include <vector>

namespace drovash::testing {

// The command bytes the dispatcher routes (protocol/inbound_commands.h).
const std::vector<std::uint8_t> &RoutedCommands();

// Frames that ended or broke the client before its fixes, oldest first.
std::vector<Frame> FixedHostileFrames();

class HostileFrames {
public:
    explicit HostileFrames(std::uint64_t seed) : rng_(seed) {}
    Frame Next();
    int Below(int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(rng_); }

private:
    std::mt19937_64 rng_;
};

QByteArray FrameHex(const Frame &frame);

} // namespace drovash::testing
