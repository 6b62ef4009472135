#pragma once

#include <cstdint>
#include <span>

namespace drovash {

// A card code is the server's 32-bit value, held unsigned so that every field reads as the
// unsigned value of its byte, also for card ids of 128 and more (whose signed value would be
// negative). Byte 0: suit bit (low nibble) and acts-as rank (high nibble); byte 1: rank;
// byte 2: wild flag (low nibble); byte 3: card id. In frames it travels little-endian.
using CardCode = std::uint32_t;

// The wild card of a hand that holds none. It is the signed value -1 seen as 32 bits; its rank
// byte must not be read as a rank, so use WildRank().
inline constexpr CardCode kNoWildCard = 0xFFFFFFFFu;

// Ranks in the order of the game: the face 4 is the lowest, the face 3 (rank 16) the highest.
inline constexpr int kLowestRank = 4;
inline constexpr int kHighestRank = 16;
// The rank a wild card may take just below the 4, at the bottom of a sequence.
inline constexpr int kRankBelowFour = 3;
inline constexpr int kRankJack = 11;
inline constexpr int kRankQueen = 12;
inline constexpr int kRankKing = 13;
inline constexpr int kRankAce = 14;
inline constexpr int kRankTwo = 15;
inline constexpr int kRankThree = 16;

constexpr int SuitBit(CardCode code) {
    return static_cast<int>(code & 0x0Fu);
}
constexpr int ActsAs(CardCode code) {
    return static_cast<int>((code >> 4) & 0x0Fu);
}
constexpr int Rank(CardCode code) {
    return static_cast<int>((code >> 8) & 0xFFu);
}
constexpr int WildFlag(CardCode code) {
    return static_cast<int>((code >> 16) & 0x0Fu);
}
constexpr int CardId(CardCode code) {
    return static_cast<int>(code >> 24);
}

// Only the flag value 1 marks a wild card; every other value counts as a natural card.
constexpr bool IsWild(CardCode code) {
    return WildFlag(code) == 1;
}

// A rank that a dealt card can carry; codes with other rank bytes form no play.
constexpr bool IsDeckRank(int rank) {
    return rank >= kLowestRank && rank <= kHighestRank;
}

// The halving rule of seat bits applied to the suit bit: 1, 2, 4, 8 give 0, 1, 2, 3.
constexpr int SuitIndex(CardCode code) {
    int bit = SuitBit(code);
    int index = 0;
    while (bit > 1) {
        bit /= 2;
        ++index;
    }
    return index;
}

// The face printed on the card: the rank, except that rank 16 shows the face 3.
constexpr int Face(CardCode code) {
    return Rank(code) == kRankThree ? 3 : Rank(code);
}

constexpr int PictureIndex(CardCode code) {
    return SuitIndex(code) * 16 + Face(code);
}

constexpr CardCode MakeCard(int rank, int suitBit, bool wild = false, int cardId = 0) {
    return static_cast<CardCode>(suitBit & 0x0F) | static_cast<CardCode>(rank & 0xFF) << 8 |
           static_cast<CardCode>(wild ? 1 : 0) << 16 | static_cast<CardCode>(cardId & 0xFF) << 24;
}

// A wild card as a play carries it: its own code with the rank it stands for
// in the acts-as nibble. The face 3 (rank 16) does not fit four bits and
// travels as 0; readers take a wild card's 0 as 16.
constexpr CardCode WithActsAs(CardCode code, int rank) {
    return (code & ~CardCode{0xF0}) | static_cast<CardCode>((rank & 0x0F) << 4);
}
constexpr int ActsAsRank(CardCode code) {
    return ActsAs(code) == 0 ? kRankThree : ActsAs(code);
}
// The rank a played card counts as: a wild card's acts-as rank, else its own.
constexpr int PlayedRank(CardCode code) {
    return IsWild(code) ? ActsAsRank(code) : Rank(code);
}

// The server marks all four cards of one rank as wild in each hand, so the wild cards of a
// hand name the hand's wild rank. Returns the first wild card of the list, or kNoWildCard.
CardCode FindWildCard(std::span<const CardCode> cards);

// The rank wild cards of kinds 7, 8 and 9 stand for: the wild card's own rank, 0 without one.
constexpr int WildRank(CardCode wildCard) {
    return wildCard == kNoWildCard ? 0 : Rank(wildCard);
}

} // namespace drovash
