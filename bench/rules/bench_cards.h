/*
 * Turns short face text into card codes and numbered hand items, so a benchmark can write a hand
 * the way a player reads it; Hand numbers exactly what Cards returns.
 */
#pragma once

// Cards for the benchmarks, written as faces: "10 J Q K", "*5" for a wild 5.

#include "rules/card.h"
#include "rules/hand.h"

#include <sstream>
#include <string>
#include <vector>

namespace drovash::bench {

// Faces are read left to right, and each one takes the next suit bit in the cycle 1, 2, 4, 8,
// whether it is wild or not; a face outside kFaces gets rank 0.
inline std::vector<CardCode> Cards(const std::string &text) {
    static const std::string kFaces[] = {"4", "5", "6", "7", "8", "9", "10",
                                         "J", "Q", "K", "A", "2", "3"};
    std::vector<CardCode> naturals;
    std::vector<CardCode> wilds;
    std::istringstream in(text);
    std::string word;
    int suit = 0;
    while (in >> word) {
        const bool wild = word[0] == '*';
        const std::string face = wild ? word.substr(1) : word;
        int rank = 0;
        for (int i = 0; i < 13; ++i) {
            // The rank is kLowestRank plus the face's place in kFaces, so "J" gives kLowestRank +
            // 7.
            rank = face == kFaces[i] ? kLowestRank + i : rank;
        }
        (wild ? wilds : naturals).push_back(MakeCard(rank, 1 << (suit++ % 4), wild));
    }
    // Wild cards always come after the naturals: "J *2 Q" gives J (suit 1), Q (suit 4), then *2
    // (suit 2).
    naturals.insert(naturals.end(), wilds.begin(), wilds.end());
    return naturals;
}

inline std::vector<HandItem> Hand(const std::string &text) {
    std::vector<HandItem> hand;
    for (const CardCode code : Cards(text)) {
        // Each item's number is its place in the returned order, so wild cards carry the highest
        // numbers.
        hand.push_back({code, static_cast<std::int16_t>(hand.size())});
    }
    return hand;
}

} // namespace drovash::bench
