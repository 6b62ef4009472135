#pragma once
// The settlement seen from the local player's place, and the text the score
// panel and the history board show for it. No widgets here.

#include "protocol/settlement_frame.h"
#include "store/hand_record.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace drovash {

struct TableState;

// One result entry: the place it concerns, its score, its coin change, its level byte.
struct SettlementEntry {
    int view = 0;
    SignedAmount score;
    SignedAmount coinChange;
    std::uint8_t level = 0;
};

struct Settlement {
    std::uint32_t roomBase = 0;
    bool coins = true;                                 // else gold bars
    std::array<int, RevealedOpponents> revealedView{}; // view of each revealed hand
    std::array<SettlementEntry, SettledSeats> entries{};
};

// The settlement as the player sitting at `ownSeatBit` sees it.
Settlement SettlementInViews(const SettlementFields &fields, int ownSeatBit);
Settlement DecodeSettlement(const Frame &frame, int ownSeatBit);

// "第一级" .. "第四十级" for levels 1..40; empty for any other byte.
QString LevelTitle(int level);

// Text preceded by blanks up to `width` characters; longer text is unchanged.
QString PadLeft(const QString &text, int width);

// "金币" for coins, "金条" for gold bars.
QString CurrencyWord(bool coins);

// Everything the settlement writes into the score panel and the history board.
struct SettlementText {
    ScoreLists lists; // the score panel's seven lists; list 3 stays empty
    // The history board's row per view: its coin change, blank when no entry names the view
    // (a later entry for the same view wins), so the board's lists stay row-aligned.
    std::array<QString, 3> grade;
};

// The lines of a settlement in the order they are added. `emptiedView` is the
// place that emptied its hand first: a capped loss there is no cap.
SettlementText SettlementLines(const Settlement &settlement, std::int32_t baseScore,
                               int emptiedView);

// The hand scores, coin changes, coins, points, wins and losses of the places.
// Coins never drop below 0; points that would drop below 0 become 1.
void ApplySettlement(TableState &state, const Settlement &settlement);

// The history board's hand-number line.
QString HandNumberLine(int handNo);

} // namespace drovash
