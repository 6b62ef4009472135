#pragma once
// The frames an in-memory socket sent, cut on the 272-byte grid.

#include "net/game_socket.h"
#include "protocol/frame.h"

#include <algorithm>
#include <vector>

namespace drovash::testing {

inline std::vector<Frame> SentFrames(const MemorySocket &socket) {
    std::vector<Frame> frames;
    for (qsizetype at = 0; at + 272 <= socket.sent.size(); at += 272) {
        Frame frame;
        std::copy_n(socket.sent.constData() + at, 272, reinterpret_cast<char *>(frame.data()));
        frames.push_back(frame);
    }
    return frames;
}

} // namespace drovash::testing
