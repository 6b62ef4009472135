#pragma once
// The coins over time, from the kept hands' headers alone: a point per hand
// with how it ended for the player, and the figures the chart shows below.

#include "history/hand_file.h"

#include <cstdint>
#include <vector>

namespace drovash {

enum class HandOutcome { Lost, WonAsLandlord, WonAsFarmer, Unfinished };

struct CoinsPoint {
    std::int64_t atMs = 0;
    std::int64_t coins = 0;
    bool bars = false; // the room counted gold bars
    HandOutcome outcome = HandOutcome::Lost;
};

struct CoinsFigures {
    int played = 0; // finished hands
    int wonAsLandlord = 0;
    int wonAsFarmer = 0;
    std::int64_t biggestWin = 0;  // the largest coin change above 0, else 0
    std::int64_t biggestLoss = 0; // the largest coin change below 0 (as a negative), else 0
};

HandOutcome OutcomeOf(const HandFigures &figures);
// The points in the order of the hands' deals.
std::vector<CoinsPoint> CoinsPoints(std::vector<HandHeader> headers);
CoinsFigures SumUp(const std::vector<HandHeader> &headers);

} // namespace drovash
