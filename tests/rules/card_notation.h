#pragma once

// Cards written as faces, the way players say them: "10 J Q K A 2 3", "*5" for a wild 5.

#include "rules/beating.h"
#include "rules/card.h"
#include "rules/hand.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace drovash::test {

inline int RankOfFace(const std::string &face) {
    static const char *const kFaces[] = {"4", "5", "6", "7", "8", "9", "10",
                                         "J", "Q", "K", "A", "2", "3"};
    for (int i = 0; i < 13; ++i) {
        if (face == kFaces[i]) {
            return kLowestRank + i;
        }
    }
    if (face == "r3") { // the rank below 4 that only a wild card takes
        return kRankBelowFour;
    }
    throw std::invalid_argument("unknown face " + face);
}

// Cards in the order written; equal faces get different suits so each code is a distinct card.
inline std::vector<CardCode> Cards(const std::string &text) {
    std::vector<CardCode> cards;
    std::istringstream in(text);
    std::string word;
    int id = 1;
    while (in >> word) {
        const bool wild = word[0] == '*';
        const int rank = RankOfFace(wild ? word.substr(1) : word);
        int sameRank = 0;
        for (const CardCode c : cards) {
            sameRank += Rank(c) == rank ? 1 : 0;
        }
        cards.push_back(MakeCard(rank, 1 << (sameRank % 4), wild, id++));
    }
    return cards;
}

// A selection as the play command passes it: natural cards first, then the wild cards.
inline std::vector<CardCode> Selection(const std::string &text) {
    std::vector<CardCode> naturals;
    std::vector<CardCode> wilds;
    for (const CardCode c : Cards(text)) {
        (IsWild(c) ? wilds : naturals).push_back(c);
    }
    naturals.insert(naturals.end(), wilds.begin(), wilds.end());
    return naturals;
}

inline std::vector<HandItem> Hand(const std::string &text) {
    std::vector<HandItem> hand;
    for (const CardCode c : Cards(text)) {
        hand.push_back({c, static_cast<std::int16_t>(hand.size())});
    }
    return hand;
}

inline std::vector<std::int16_t> Ranks(const std::string &text) {
    std::vector<std::int16_t> ranks;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        ranks.push_back(static_cast<std::int16_t>(RankOfFace(word)));
    }
    return ranks;
}

inline std::string FaceOfRank(int rank) {
    static const char *const kFaces[] = {"?", "?",  "?", "r3", "4", "5", "6", "7", "8",
                                         "9", "10", "J", "Q",  "K", "A", "2", "3"};
    return rank >= 0 && rank <= 16 ? kFaces[rank] : "?";
}

inline std::string Faces(const std::vector<HandItem> &hand) {
    std::string text;
    for (const HandItem &item : hand) {
        text += (text.empty() ? "" : " ") + std::string(IsWild(item.Code) ? "*" : "") +
                FaceOfRank(Rank(item.Code));
    }
    return text;
}

template <typename Range> std::string RankFaces(const Range &ranks) {
    std::string text;
    for (const auto rank : ranks) {
        text += (text.empty() ? "" : " ") + FaceOfRank(rank);
    }
    return text;
}

// The play on the table, its ranks written as faces.
inline TablePlay Table(PlayKind kind, const char *ranks) {
    TablePlay table;
    table.LastPlayKind = kind;
    const std::vector<std::int16_t> list = Ranks(ranks);
    table.LastPlayCount = static_cast<std::int16_t>(list.size());
    std::ranges::copy(list, table.LastPlayRanks.begin());
    return table;
}

} // namespace drovash::test
