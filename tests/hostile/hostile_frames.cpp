/*
 * Produces the frames a hostile server sends, along with helpers to list routed command bytes and
 * known bad frames. A seeded 64-bit Mersenne Twister picks one of four body shapes, then sets the
 * command byte and sometimes the seat byte over the body, so the same seed always gives the same
 * sequence. FrameHex prints a frame without its trailing zeros for failure reports.
 */
#include "hostile/hostile_frames.h"

#include "protocol/inbound_commands.h"

#include <array>

namespace drovash::testing {
namespace {

// Fills the leading bytes of a zeroed frame. Input longer than a frame is cut at FrameSize, and
// shorter input leaves the rest zero.
Frame FromHex(const char *hex) {
    Frame frame{};
    const QByteArray bytes = QByteArray::fromHex(hex);
    for (qsizetype i = 0; i < bytes.size() && i < static_cast<qsizetype>(FrameSize); ++i)
        frame[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bytes[i]);
    return frame;
}

} // namespace

const std::vector<std::uint8_t> &RoutedCommands() {
    namespace I = Inbound;
    static const std::vector<std::uint8_t> commands{
        I::Deal, I::Bidding,  I::Play,       I::Settlement,  I::TableStatus, I::LoginReply,
        I::Chat, I::SeatInfo, I::PlayerLeft, I::TableClosed, I::PlayerReady, I::ReconnectReply};
    return commands;
}

std::vector<Frame> FixedHostileFrames() {
    // Hex of the leading bytes; the rest of each frame is zero.
    static const std::vector<const char *> hex{};
    // Each hex entry becomes one frame, in list order.
    std::vector<Frame> frames;
    for (const char *text : hex)
        frames.push_back(FromHex(text));
    return frames;
}

Frame HostileFrames::Next() {
    Frame frame{};
    // byte(limit) gives a value from 0 to limit - 1.
    auto byte = [this](int limit) { return static_cast<std::uint8_t>(Below(limit)); };
    // Bodies of several shapes: pure noise rarely gets past the first range
    // check, small numbers and edge words reach the deeper paths.
    switch (Below(4)) {
    // Every byte is random.
    case 0:
        for (auto &b : frame)
            b = byte(256);
        break;
    case 1:
        // k runs from Below(12) down to 0, so 1 to 12 random bytes are set at random positions.
        // Positions may repeat, and the rest stay zero.
        for (int k = Below(12); k >= 0; --k)
            frame[static_cast<std::size_t>(Below(static_cast<int>(FrameSize)))] = byte(256);
        break;
    case 2:
        // Every byte is small, from 0 to 16.
        for (auto &b : frame)
            b = byte(17);
        break;
    default: {
        static constexpr std::array<std::uint32_t, 8> edges{0,          1,          2,          3,
                                                            0xFFFFFFFF, 0x80000000, 0x7FFFFFFF, 54};
        // The bound keeps each 4-byte word inside the frame. Each word is random one time in
        // three, and otherwise one of the edge values.
        for (std::size_t at = 0; at + 4 <= FrameSize; at += 4) {
            const std::uint32_t word =
                Below(3) == 0 ? static_cast<std::uint32_t>(rng_()) : edges[byte(edges.size())];
            WriteU32(frame, at, word);
        }
    }
    }
    const auto &routed = RoutedCommands();
    // Set after the body so it overrides whatever the body put there. One frame in eight gets any
    // byte at all; the rest get a routed command.
    frame[FrameAt::Command] =
        Below(8) == 0 ? byte(256)
                      : routed[static_cast<std::size_t>(Below(static_cast<int>(routed.size())))];
    // Half the frames get a seat from 0 to 3; the others keep the body's byte.
    if (Below(2) == 0)
        frame[FrameAt::Seat] = byte(4);
    return frame;
}

QByteArray FrameHex(const Frame &frame) {
    std::size_t used = FrameSize;
    // Trailing zero bytes are trimmed, so an all-zero frame gives empty hex.
    while (used > 0 && frame[used - 1] == 0)
        --used;
    return QByteArray(reinterpret_cast<const char *>(frame.data()), static_cast<qsizetype>(used))
        .toHex();
}

} // namespace drovash::testing
