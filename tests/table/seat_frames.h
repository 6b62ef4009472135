/*
 * Builds seat-info and ready frames byte by byte for the seating tests. Each starts from a zeroed
 * frame, so copied names need no terminator and unset fields read as zero. Text is written as GBK
 * into fixed windows, and coins go in as eight little-endian bytes.
 */
#pragma once
// Seat-info and ready frames as the server writes them.

#include "protocol/frame.h"
#include "protocol/gbk_text.h"

#include <QString>

#include <cstring>

namespace drovash {

inline Frame SeatInfoFrame(std::uint8_t receiverSeat, std::uint8_t seat, const char *account,
                           const QString &nick, std::uint64_t coins, bool ready,
                           const char *face = "m3") {
    Frame frame{};
    frame[3] = 20;
    frame[6] = receiverSeat;
    WriteGbkText(frame, {16, 32}, nick);
    std::memcpy(frame.data() + 48, face, std::strlen(face));
    // For example 1200, 0x4B0, puts 0xB0 at byte 96, 0x04 at byte 97 and zeros after.
    for (std::size_t b = 0; b < 8; ++b)
        frame[96 + b] = static_cast<std::uint8_t>(coins >> (8 * b));
    WriteGbkText(frame, {112, 16}, u"高手"_qs);
    std::memcpy(frame.data() + 168, account, std::strlen(account));
    WriteGbkText(frame, {184, 24}, u"雀神"_qs);
    frame[208] = ready ? 1 : 0;
    frame[226] = seat;
    return frame;
}

inline Frame ReadyFrame(const char *account, bool ready = true) {
    Frame frame{};
    frame[3] = 23;
    frame[15] = ready ? 1 : 0;
    std::memcpy(frame.data() + 16, account, std::strlen(account));
    return frame;
}

} // namespace drovash
