#include "table/settlement_lines.h"

#include "state/table_state.h"

#include <limits>

namespace drovash {
namespace {

namespace At {
constexpr std::size_t RoomBase = 8; // big-endian, unlike the rest of the frame
constexpr std::size_t Currency = 15;
constexpr std::size_t RevealedCards = 16; // 80 bytes per opponent
constexpr std::size_t RevealedBytes = 80;
constexpr std::size_t RevealedSeat = 176;
constexpr std::size_t EntrySeat = 184;
constexpr std::size_t ScoreSign = 188;
constexpr std::size_t Score = 192;
constexpr std::size_t CoinSign = 216;
constexpr std::size_t CoinChange = 220;
constexpr std::size_t Level = 244;
} // namespace At

constexpr int LevelCount = 40;
const QString Rule = QStringLiteral("-------------------");

std::uint64_t ReadU64(const Frame &frame, std::size_t offset) {
    std::uint64_t value = 0;
    for (std::size_t i = 8; i-- > 0;)
        value = (value << 8) | ByteAt(frame, offset + i);
    return value;
}

SignedAmount ReadAmount(const Frame &frame, std::size_t signAt, std::size_t valueAt) {
    return {ByteAt(frame, signAt) == 0, ReadU64(frame, valueAt)};
}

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
    wentBelowZero = false;
    if (change.negative) {
        if (change.size > amount) {
            wentBelowZero = true;
            return 0;
        }
        return amount - change.size;
    }
    const std::uint64_t room = std::numeric_limits<std::uint64_t>::max() - amount;
    return change.size > room ? std::numeric_limits<std::uint64_t>::max() : amount + change.size;
}

QStringList &List(ScoreLists &lists, int index) {
    return lists[static_cast<std::size_t>(index)];
}

} // namespace

double SignedAmount::Value() const {
    const auto value = static_cast<double>(size);
    return negative ? -value : value;
}

QString SignedAmount::Text() const {
    const QString digits = QString::number(size);
    return Negative() ? QStringLiteral("-") + digits : digits;
}

Settlement DecodeSettlement(const Frame &frame, int ownSeatBit) {
    Settlement settlement;
    for (std::size_t i = 0; i < 4; ++i)
        settlement.roomBase = (settlement.roomBase << 8) | ByteAt(frame, At::RoomBase + i);
    settlement.coins = ByteAt(frame, At::Currency) == 1;
    for (std::size_t k = 0; k < RevealedOpponents; ++k)
        settlement.revealedView[k] = ViewOfSeat(ByteAt(frame, At::RevealedSeat + k), ownSeatBit);
    for (std::size_t c = 0; c < settlement.entries.size(); ++c) {
        SettlementEntry &entry = settlement.entries[c];
        entry.view = ViewOfSeat(ByteAt(frame, At::EntrySeat + c), ownSeatBit);
        entry.score = ReadAmount(frame, At::ScoreSign + c, At::Score + 8 * c);
        entry.coinChange = ReadAmount(frame, At::CoinSign + c, At::CoinChange + 8 * c);
        entry.level = ByteAt(frame, At::Level + c);
    }
    return settlement;
}

std::uint32_t RevealedCode(const Frame &frame, int opponent, int k) {
    if (opponent < 0 || opponent >= RevealedOpponents || k < 0 || k >= HandRoom)
        return 0;
    return ReadU32(frame, At::RevealedCards +
                              At::RevealedBytes * static_cast<std::size_t>(opponent) +
                              4 * static_cast<std::size_t>(k));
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
        QStringList &finalLines = List(text.lists, v + 4);
        const QString change = entry.coinChange.Text() + unit;
        if (settlement.coins) {
            lines << QStringLiteral("总分：") + entry.score.Text() + unit;
            finalLines << QString() << QString() << QString();
        } else {
            lines << QStringLiteral("   总分：") + entry.score.Text() + unit;
        }
        finalLines << QStringLiteral("最终分：") + change;
        text.grade[static_cast<std::size_t>(v)] = PadLeft(change, 13);
        lines << QString();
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
        profile.Points = Add(profile.Points, entry.coinChange, belowZero);
        if (belowZero)
            profile.Points = 1;
    }
}

QString HandNumberLine(int handNo) {
    return PadLeft(QString::number(handNo), 12);
}

} // namespace drovash
