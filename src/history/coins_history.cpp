/*
 * Turns kept hand headers into chart data. OutcomeOf classifies one hand from its figures.
 * CoinsPoints orders the headers by deal time and makes one point per hand. SumUp counts the
 * finished hands and tracks the extreme coin changes. Unfinished hands still get a point but are
 * left out of every figure.
 */
#include "history/coins_history.h"

#include <algorithm>

namespace drovash {

HandOutcome OutcomeOf(const HandFigures &figures) {
    if (!figures.finished)
        return HandOutcome::Unfinished;
    // A finished hand with a score of zero counts as lost, not won.
    if (figures.handScore <= 0)
        return HandOutcome::Lost;
    return figures.landlord ? HandOutcome::WonAsLandlord : HandOutcome::WonAsFarmer;
}

std::vector<CoinsPoint> CoinsPoints(std::vector<HandHeader> headers) {
    std::stable_sort(headers.begin(), headers.end(), [](const HandHeader &a, const HandHeader &b) {
        return a.startedMs < b.startedMs;
    });
    std::vector<CoinsPoint> points;
    points.reserve(headers.size());
    // Each point's bars flag is the inverse of the header's coins flag. Hands with equal start
    // times keep their input order because the sort is stable.
    for (const HandHeader &header : headers)
        points.push_back({header.startedMs, header.figures.coinsAfter, !header.figures.coins,
                          OutcomeOf(header.figures)});
    return points;
}

CoinsFigures SumUp(const std::vector<HandHeader> &headers) {
    CoinsFigures figures;
    for (const HandHeader &header : headers) {
        const HandFigures &f = header.figures;
        if (!f.finished)
            continue;
        ++figures.played;
        switch (OutcomeOf(f)) {
        case HandOutcome::WonAsLandlord:
            ++figures.wonAsLandlord;
            break;
        case HandOutcome::WonAsFarmer:
            ++figures.wonAsFarmer;
            break;
        default:
            break;
        }
        // Both start at 0, so biggestWin stays 0 when nothing was gained and biggestLoss stays 0
        // when nothing was lost; changes of +30 and -12 give 30 and -12.
        figures.biggestWin = std::max(figures.biggestWin, f.coinChange);
        figures.biggestLoss = std::min(figures.biggestLoss, f.coinChange);
    }
    return figures;
}

} // namespace drovash
