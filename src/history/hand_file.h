#pragma once
// A kept hand: a small header (who, where, when, how it ended) and the frames
// of the hand as they arrived and as the player sent them, with their times
// from the deal. The header stands at the front with its own length, so a
// list of hands reads only the headers.

#include "protocol/frame.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace drovash {

inline constexpr std::uint16_t HandFileVersion = 1;

// What the settlement said of the local player, as the table counted it.
struct HandFigures {
    bool finished = false; // false: cut off by a drop or a leave
    bool coins = true;     // the room counts coins, else gold bars
    bool landlord = false; // the local player was the landlord
    std::int64_t handScore = 0;
    std::int64_t coinChange = 0;
    std::int64_t coinsAfter = 0; // the player's coins (or bars) after the hand
};

struct HandHeader {
    std::uint16_t version = HandFileVersion;
    std::int64_t startedMs = 0; // the deal, milliseconds since 1970 (UTC)
    QString account;
    QString room;
    HandFigures figures;
};

enum class FrameWay : std::uint8_t { Received = 0, Sent = 1 };

struct HandEntry {
    std::int32_t ms = 0; // from the deal; the table's set-up before it stands at 0
    FrameWay way = FrameWay::Received;
    Frame frame{};
};

struct HandFile {
    HandHeader header;
    std::vector<HandEntry> entries;
};

enum class HandFileError { None, Empty, NotAHandFile, UnknownVersion, Truncated, Damaged };

// What the player is told of a file that cannot be replayed.
QString HandFileErrorText(HandFileError error);

QByteArray WriteHandFile(const HandFile &hand);

struct HandFileRead {
    HandFileError error = HandFileError::None;
    HandFile hand;
};
HandFileRead ReadHandFile(const QByteArray &bytes);

struct HandHeaderRead {
    HandFileError error = HandFileError::None;
    HandHeader header;
};
// Needs only the file's first HandHeaderBytesAtMost bytes.
HandHeaderRead ReadHandHeader(const QByteArray &bytes);
inline constexpr qsizetype HandHeaderBytesAtMost = 1024;

} // namespace drovash
