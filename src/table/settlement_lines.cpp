/*
 * Turns a decoded settlement frame into per-view entries, then into the score panel's lines and
 * the history board's grades, and applies its coins, points, wins and losses to the table state.
 * SettlementInViews maps seats to views once, so SettlementLines and ApplySettlement both index
 * lists and players by view. Both skip entries whose view falls outside 0..2. Amounts are added
 * with saturation, so they never wrap.
 */
#include "table/settlement_lines.h"

#include "state/table_state.h"

#include <limits>

namespace drovash {
namespace {

// The highest level LevelTitle names, so Numeral only has to cover 1..40.
constexpr int LevelCount = 40;
const QString Rule = QStringLiteral("-------------------");

// Builds the numeral from tens and units. 23 gives the digit two, the ten sign and the digit
// three; 10 gives only the ten sign; 15 gives the ten sign, then five.
QString Numeral(int n) {
    static const QString digits = QStringLiteral("一二三四五六七八九");
    const QString ten = QStringLiteral("十");
    QString text;
    if (n >= 20)
        text += digits[n / 10 - 1];
    if (n >= 10)
        text += ten;
    if (n % 10 != 0)
        text += digits[n % 10 - 1];
    return text;
}

// The sum of an amount and a signed change, kept in the range of the amount.
std::uint64_t Add(std::uint64_t amount, const SignedAmount &change, bool &wentBelowZero) {
    // Reset first, so a caller reusing one flag sees only this call's result.
    wentBelowZero = false;
    if (change.negative) {
        if (change.size > amount) {
            wentBelowZero = true;
            return 0;
        }
        return amount - change.size;
    }
    // Gains clamp at the largest uint64 instead of wrapping.
    const std::uint64_t room = std::numeric_limits<std::uint64_t>::max() - amount;
    return change.size > room ? std::numeric_limits<std::uint64_t>::max() : amount + change.size;
}

QStringList &List(ScoreLists &lists, int index) {
    return lists[static_cast<std::size_t>(index)];
}

} // namespace

Settlement SettlementInViews(const SettlementFields &fields, int ownSeatBit) {
    Settlement settlement;
    settlement.roomBase = fields.roomBase;
    settlement.coins = fields.coins;
    for (std::size_t k = 0; k < RevealedOpponents; ++k)
        settlement.revealedView[k] = ViewOfSeat(fields.revealedSeat[k], ownSeatBit);
    // Entry c comes from field seat c; only its seat number is turned into a view.
    for (std::size_t c = 0; c < settlement.entries.size(); ++c) {
        const SettledSeat &seat = fields.seats[c];
        settlement.entries[c] = {ViewOfSeat(seat.seat, ownSeatBit), seat.score, seat.coinChange,
                                 seat.level};
    }
    return settlement;
}

Settlement DecodeSettlement(const Frame &frame, int ownSeatBit) {
    return SettlementInViews(DecodeSettlementFrame(frame), ownSeatBit);
}

QString LevelTitle(int level) {
    if (level < 1 || level > LevelCount)
        return {};
    return QStringLiteral("第") + Numeral(level) + QStringLiteral("级");
}

QString PadLeft(const QString &text, int width) {
    if (text.size() >= width)
        return text;
    return QString(width - text.size(), u' ') + text;
}

QString CurrencyWord(bool coins) {
    return coins ? QStringLiteral("金币") : QStringLiteral("金条");
}

SettlementText SettlementLines(const Settlement &settlement, std::int32_t baseScore,
                               int emptiedView) {
    SettlementText text;
    const QString unit = CurrencyWord(settlement.coins);
    // Lists 0..2 are the per-view score columns; each opens with the room base, the base score and
    // a rule.
    for (int c = 0; c < 3; ++c) {
        // The room base is always in coins, whatever the table plays for.
        List(text.lists, c) << QStringLiteral("房间底金：%1金币").arg(settlement.roomBase)
                            << QStringLiteral("本局底分：%1").arg(baseScore) << QString() << Rule
                            << QString();
    }
    for (int c = 0; c < 3; ++c)
        List(text.lists, c) << QString() << Rule << QString();

    for (const SettlementEntry &entry : settlement.entries) {
        const int v = entry.view;
        if (v < 0 || v >= Views)
            continue;
        QStringList &lines = List(text.lists, v);
        // The view's final-score column sits four lists further on, past the empty list 3.
        QStringList &finalLines = List(text.lists, v + 4);
        const QString change = entry.coinChange.Text() + unit;
        if (settlement.coins) {
            lines << QStringLiteral("总分：") + entry.score.Text() + unit;
            finalLines << QString() << QString() << QString();
        } else {
            lines << QStringLiteral("   总分：") + entry.score.Text() + unit;
        }
        finalLines << QStringLiteral("最终分：") + change;
        // The grade is right-aligned to 13 characters: a change text of 7 characters gets 6
        // leading blanks.
        text.grade[static_cast<std::size_t>(v)] = PadLeft(change, 13);
        lines << QString();
        // A coin change whose size differs from the score counts as capped. A negative one shows
        // the cap sign, except at the view that emptied its hand first.
        const bool capped = entry.coinChange.size != entry.score.size;
        if (capped && entry.coinChange.Negative() && v != emptiedView)
            lines << QStringLiteral("封  顶");
        if (entry.coinChange.Positive())
            lines << QStringLiteral("扣税：3%") << QString();
        else
            lines << QString() << QString();
        lines << QStringLiteral("最终分：") + change;
    }
    return text;
}

void ApplySettlement(TableState &state, const Settlement &settlement) {
    for (const SettlementEntry &entry : settlement.entries) {
        // All hand scores are set before any coins move, because the second loop reads them to
        // count wins and losses.
        if (entry.view >= 0 && entry.view < Views)
            state.Player[static_cast<std::size_t>(entry.view)].HandScore = entry.score.Value();
    }
    for (const SettlementEntry &entry : settlement.entries) {
        if (entry.view < 0 || entry.view >= Views)
            continue;
        const auto v = static_cast<std::size_t>(entry.view);
        state.CoinChange[v] = entry.coinChange.Value();
        PlayerProfile &profile = state.Profile[v];
        bool belowZero = false;
        profile.Coins = Add(profile.Coins, entry.coinChange, belowZero);
        const double score = state.Player[v].HandScore;
        if (score > 0)
            ++profile.Wins;
        else if (score < 0)
            ++profile.Losses;
        // The flag now reflects only this second Add, because Add clears it; coins that hit 0
        // leave the points alone.
        profile.Points = Add(profile.Points, entry.coinChange, belowZero);
        if (belowZero)
            profile.Points = 1;
    }
}

QString HandNumberLine(int handNo) {
    return PadLeft(QString::number(handNo), 12);
}

} // namespace drovash
