/*
 * Connects the table to the recorder and the writer. Received and Sent feed each frame to
 * HandRecorder with the clock's time. Dispatched and CutOff end the hand and pass it, with its
 * figures, to HandWriter. files_ maps each settled hand number to its written path. On a deal the
 * kept profiles are first restated from the table state, so the new hand's set-up reflects earlier
 * settlements.
 */
#include "history/hand_keeper.h"

#include "protocol/inbound_commands.h"
#include "protocol/seat_info_frame.h"
#include "state/clock.h"
#include "state/table_state.h"

#include <QDateTime>

#include <cmath>

namespace drovash {
namespace {

constexpr std::uint8_t CoinsCurrency = 1;

std::int64_t Whole(double value) {
    // Non-finite values such as NaN become 0; all others round to the nearest whole number.
    return std::isfinite(value) ? std::llround(value) : 0;
}

// Writes the value little-endian, one byte at a time, and stops at the frame's end so a field near
// it is cut short rather than overrun.
template <typename Number> void Put(Frame &frame, std::size_t at, Number value) {
    for (std::size_t b = 0; b < sizeof(Number) && at + b < FrameSize; ++b)
        frame[at + b] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * b));
}

// The player's coins as the file keeps them.
std::int64_t CoinsNow(const TableState &state) {
    // The amount is capped at the largest int64 before the cast.
    return static_cast<std::int64_t>(
        std::min<ProfileAmount>(state.Profile[0].Coins, std::numeric_limits<std::int64_t>::max()));
}

} // namespace

void RestateProfile(const TableState &state, Frame &profile) {
    // The low four bits of the spare field hold the profile's own seat. Seat 0, or a seat that
    // maps to no matching view, leaves the frame untouched.
    const int seat = profile[SeatInfoAt::Spare5] & 0x0F;
    const int view = ViewOfSeat(seat, state.Player[0].Seat);
    if (seat == 0 || view < 0 || view >= Views ||
        state.Player[static_cast<std::size_t>(view)].Seat != seat)
        return; // not seated as the frame says: left as it came
    const PlayerProfile &now = state.Profile[static_cast<std::size_t>(view)];
    Put(profile, SeatInfoAt::Points, now.Points);
    Put(profile, SeatInfoAt::Coins, now.Coins);
    Put(profile, SeatInfoAt::Wins, now.Wins);
    Put(profile, SeatInfoAt::Losses, now.Losses);
}

HandFigures SettledFigures(const TableState &state, const Frame &settlement) {
    HandFigures figures;
    figures.finished = true;
    // Currency code 1 in the sub-code means coins; any other code counts as gold bars.
    figures.coins = settlement[FrameAt::SubCode] == CoinsCurrency;
    figures.landlord = state.Player[0].IsLandlord;
    figures.handScore = Whole(state.Player[0].HandScore);
    figures.coinChange = Whole(state.CoinChange[0]);
    figures.coinsAfter = CoinsNow(state);
    return figures;
}

HandKeeper::HandKeeper(const TableState &state, const Clock &clock, QString folder,
                       std::function<HandHeader()> who)
    : state_(state), clock_(clock), who_(std::move(who)), writer_(std::move(folder)) {}

void HandKeeper::Received(const Frame &frame) {
    // Restating must come before the recorder sees the deal, because the deal copies the kept
    // profiles into the new hand's entries.
    if (CommandOf(frame) == Inbound::Deal)
        recorder_.Restate([this](Frame &profile) { RestateProfile(state_, profile); });
    recorder_.Received(frame, clock_.Now(), QDateTime::currentMSecsSinceEpoch());
}

void HandKeeper::Sent(const Frame &frame) {
    recorder_.Sent(frame, clock_.Now());
}

void HandKeeper::Dispatched(const Frame &frame) {
    // A settlement that did not reach the end of its handling (a damaged
    // frame) still ends the hand: the next one starts from its deal.
    if (CommandOf(frame) == Inbound::Settlement)
        Keep(SettledFigures(state_, frame), state_.HandNo);
}

void HandKeeper::CutOff() {
    HandFigures figures;
    figures.coinsAfter = CoinsNow(state_);
    // Hand number 0 keeps the unfinished file out of files_, though Kept is still called for it.
    Keep(figures, 0);
}

void HandKeeper::Keep(const HandFigures &figures, int handNo) {
    // Without a who callback, the account and room stay empty.
    HandHeader header = who_ ? who_() : HandHeader{};
    header.figures = figures;
    auto hand = recorder_.Finish(std::move(header));
    // Finish returns nothing when no hand is open, for example on a CutOff after a settlement has
    // already ended the hand.
    if (!hand)
        return;
    // The callback runs later, when the writer saves. A failed save gives an empty path, and
    // nothing is recorded.
    writer_.Keep(std::move(*hand), [this, handNo](const QString &path) {
        if (path.isEmpty())
            return;
        if (handNo > 0)
            files_[handNo] = path;
        if (Kept)
            Kept(path);
    });
}

QString HandKeeper::FileOfHand(int handNo) const {
    const auto found = files_.find(handNo);
    return found == files_.end() ? QString() : found->second;
}

} // namespace drovash
