#pragma once

#include "rules/play_kind.h"
#include "rules/readings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace drovash {

// The play to beat, as the table state records it from the last play shown.
struct TablePlay {
    PlayKind LastPlayKind = kNoPlay; // kNoPlay: the player leads
    std::int16_t LastPlayCount = 0;
    std::array<std::int16_t, kMaxHandCards>
        LastPlayRanks{}; // wild cards as the rank they stood for

    // The recorded ranks, never more than the array holds whatever the count says.
    std::span<const std::int16_t> Ranks() const {
        const std::size_t count = LastPlayCount <= 0 ? 0 : static_cast<std::size_t>(LastPlayCount);
        return std::span(LastPlayRanks).first(std::min(count, LastPlayRanks.size()));
    }
};

// A play beats another only with the same kind, the same number of cards and a higher top rank;
// soft bombs and kinds 6 to 10 and 12 beat nothing. Neither list is reordered.
bool BeatsPlay(std::span<const std::int16_t> myRanks, PlayKind myKind,
               std::span<const std::int16_t> tableRanks, PlayKind tableKind);

enum class PlayVerdict {
    Illegal,   // no reading, or none that may be played on this table
    Legal,     // exactly one reading may be played: `reading`
    Ambiguous, // several readings may be played: the player has to choose among `playable`
};

struct PlayCheck {
    PlayVerdict verdict = PlayVerdict::Illegal;
    int reading = -1;
    std::array<bool, kMaxReadings> playable{};
};

// Decides a selection of n cards that ClassifyPlay has just read against the play on the table.
// A reading may be played when the player leads or when it beats the table; readings that could
// not be played anyway do not make a selection ambiguous.
PlayCheck CheckPlay(std::uint16_t classification, const Readings &readings, int n,
                    const TablePlay &table);

bool IsLegalPlay(std::uint16_t classification, const Readings &readings, int n,
                 const TablePlay &table);

} // namespace drovash
