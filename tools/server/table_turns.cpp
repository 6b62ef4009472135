// Running the hand: the moves players send, the computer players and the
// turn clock, starting hands and settling them.

#include "server/table_engine.h"

#include "protocol/outbound_frames.h"
#include "server/computer_player.h"

#include <algorithm>

namespace drovash::server {

void TableEngine::HandBid(int seat, const Frame &frame) {
    if (!hand_ || !hand_->Bid(seat, frame[FrameAt::Value], frame[117]))
        Note("seat " + std::to_string(seat) + ": bid out of turn ignored");
    ScheduleTurn(nowMs_);
}

void TableEngine::HandPlay(int seat, const Frame &frame) {
    if (!hand_ || hand_->CurrentPhase() != TableHand::Phase::Playing || hand_->Actor() != seat) {
        Note("seat " + std::to_string(seat) + ": play out of turn ignored");
        return;
    }
    std::string why = "sub-code " + std::to_string(frame[FrameAt::SubCode]);
    std::optional<ResolvedPlay> play;
    if (frame[FrameAt::SubCode] == PlaySubCode::Play) {
        if (const auto claimed = DecodeClientPlay(frame, hand_->HandOf(seat), why)) {
            play = ResolvePlay(claimed->selection, hand_->Table(), claimed->kind, claimed->ranks);
            why = "cards do not beat the table";
        }
    } else if (frame[FrameAt::SubCode] == PlaySubCode::Pass &&
               hand_->Table().LastPlayKind != kNoPlay) {
        why.clear();
    } else if (frame[FrameAt::SubCode] == PlaySubCode::Pass) {
        why = "a pass on a lead";
    }
    if (play) {
        hand_->Play(seat, *play);
    } else {
        if (!why.empty())
            Note("seat " + std::to_string(seat) + ": illegal play (" + why + ") taken as a pass");
        hand_->Pass(seat);
    }
    ScheduleTurn(nowMs_);
}

void TableEngine::RunDue(std::int64_t nowMs) {
    if (closed_)
        return;
    DropExpired(nowMs);
    // Each step acts once; with no think time the computers play a whole hand here.
    constexpr int kMostSteps = 10000;
    for (int i = 0; i < kMostSteps && !closed_ && StepOnce(nowMs); ++i) {
    }
}

bool TableEngine::StepOnce(std::int64_t nowMs) {
    if (hand_ && hand_->Finished()) {
        SettleHand(nowMs);
        return true;
    }
    if (!hand_)
        return TryStartHand(nowMs);
    if (nowMs < turnDueMs_)
        return false;
    const int actor = hand_->Actor();
    if (seats_[static_cast<std::size_t>(actor)].computer)
        ActForComputer(actor);
    else
        ActOnTimeout(actor);
    ScheduleTurn(nowMs);
    return true;
}

bool TableEngine::TryStartHand(std::int64_t nowMs) {
    if (options_.handLimit > 0 && handsSettled_ >= options_.handLimit)
        return false;
    bool changed = false;
    for (std::size_t seat = 0; seat < seats_.size(); ++seat) {
        Seat &s = seats_[seat];
        // A player told of a shortage is not readied by the clock: the hand
        // could not start, and every tick would say it again.
        const bool personDue = !s.computer && !s.toldShort && options_.readySeconds > 0 &&
                               s.connection && nowMs >= s.seatedAtMs + options_.readySeconds * 1000;
        if (s.taken && !s.ready && personDue) {
            MarkReady(static_cast<int>(seat));
            changed = true;
        }
    }
    const bool peopleReady = std::all_of(seats_.begin(), seats_.end(), [](const Seat &s) {
        return !s.taken || s.computer || s.ready;
    });
    const std::int64_t thoughtMs = lastSettledMs_ + options_.thinkMs;
    for (std::size_t seat = 0; seat < seats_.size(); ++seat) {
        Seat &s = seats_[seat];
        const bool computerDue =
            s.computer && (nowMs >= s.readyAtMs || (peopleReady && nowMs >= thoughtMs));
        if (s.taken && !s.ready && computerDue) {
            MarkReady(static_cast<int>(seat));
            changed = true;
        }
    }
    const bool allReady =
        std::all_of(seats_.begin(), seats_.end(), [](const Seat &s) { return s.taken && s.ready; });
    // The pause lets slow tables (clients still drawing the last hand) catch up.
    const bool paused = handsSettled_ > 0 && nowMs < lastSettledMs_ + options_.handPauseMs;
    if (!allReady || paused)
        return changed;
    for (Seat &s : seats_)
        if (s.computer && s.profile.coins < options_.roomBase)
            s.profile.coins = options_.startingCoins; // the house keeps its players in funds
    // A player told after the last settlement hears it again on readying short.
    if (AnnounceShortCoins()) {
        for (Seat &s : seats_)
            s.ready = false;
        return false;
    }
    for (Seat &s : seats_)
        s.ready = false;
    hand_.emplace(static_cast<HandEvents &>(*this), rng_, options_.roomBase, Coins());
    if (options_.firstBidderTakesAllPass)
        hand_->FirstBidderTakesAllPass();
    hand_->Start(handsStarted_++ % kSeats);
    ScheduleTurn(nowMs);
    return true;
}

std::array<std::int64_t, kSeats> TableEngine::Coins() const {
    std::array<std::int64_t, kSeats> coins{};
    for (std::size_t seat = 0; seat < seats_.size(); ++seat)
        coins[seat] = seats_[seat].profile.coins;
    return coins;
}

void TableEngine::ScheduleTurn(std::int64_t nowMs) {
    if (!hand_)
        return;
    const bool computer = seats_[static_cast<std::size_t>(hand_->Actor())].computer;
    const std::int64_t clockMs =
        std::int64_t{1000} * (options_.turnSeconds + options_.graceSeconds);
    // With no turn clock the server plays for everyone at the computers' pace,
    // so that a hand reaches the players move by move rather than all at once.
    turnDueMs_ = nowMs + (computer || clockMs == 0 ? options_.thinkMs : clockMs);
}

void TableEngine::ActForComputer(int seat) {
    if (hand_->CurrentPhase() == TableHand::Phase::Bidding)
        hand_->Bid(seat, ChooseBid(hand_->HandOf(seat), hand_->HighestBid()), 0);
    else if (const auto play = ChoosePlay(TurnViewOf(*hand_, seat)))
        hand_->Play(seat, *play);
    else
        hand_->Pass(seat);
}

void TableEngine::ActOnTimeout(int seat) {
    Note("seat " + std::to_string(seat) + ": turn time is up, the server acts");
    if (hand_->CurrentPhase() == TableHand::Phase::Bidding) {
        hand_->Bid(seat, 0, 0);
    } else if (const auto play = TimeoutPlay(hand_->HandOf(seat), hand_->Table())) {
        hand_->Play(seat, *play);
    } else {
        hand_->Pass(seat);
    }
}

void TableEngine::SettleHand(std::int64_t nowMs) {
    const FinishedHand &done = *hand_->Finished();
    std::array<std::uint8_t, kSeats> levels{};
    std::array<std::string, kSeats> accounts;
    for (std::size_t seat = 0; seat < seats_.size(); ++seat) {
        PlayerProfile &p = seats_[seat].profile;
        const SeatSettlement &s = done.settlements[seat];
        seats_[seat].toldShort = false; // the coins change: a shortage is news again
        p.coins = std::max<std::int64_t>(p.coins + s.coinChange, 0);
        p.points = std::max<std::int64_t>(p.points + s.coinChange, 1);
        p.wins += s.score > 0 ? 1 : 0;
        p.losses += s.score < 0 ? 1 : 0;
        levels[seat] = static_cast<std::uint8_t>(LevelOfPoints(p.points));
        accounts[seat] = p.account;
    }
    for (int seat = 0; seat < kSeats; ++seat)
        ToSeat(seat,
               SettlementFrame(NoticeFor(seat, done, options_.roomBase, options_.coins, levels)));
    hand_.reset();
    ++handsSettled_;
    MaybeComputerPhrase();
    output_.Log(DescribeSettlement(handsSettled_, done, accounts, options_.coins));
    lastSettledMs_ = nowMs;
    DrawComputerReadyPauses(nowMs);
    if (options_.closeAfterHands > 0 && handsSettled_ >= options_.closeAfterHands) {
        CloseTable(options_.closeNotice);
        return;
    }
    // Told now, while the settlement is on the screen, rather than when the
    // player presses start: a player who walks away short would never hear it.
    AnnounceShortCoins();
}

void TableEngine::DrawComputerReadyPauses(std::int64_t nowMs) {
    const int low = std::max(0, options_.readyPauseMinMs);
    const int high = std::max(low, options_.readyPauseMaxMs);
    for (Seat &s : seats_)
        if (s.computer)
            s.readyAtMs =
                nowMs + std::max(options_.thinkMs,
                                 std::uniform_int_distribution<int>(low, high)(readyRng_));
}

// Tells the table, once, of every person who cannot cover the base; true
// when there is one.
bool TableEngine::AnnounceShortCoins() {
    bool any = false;
    for (std::size_t seat = 0; seat < seats_.size(); ++seat) {
        Seat &s = seats_[seat];
        if (!s.taken || s.computer || s.profile.coins >= options_.roomBase)
            continue;
        any = true;
        if (s.toldShort)
            continue;
        s.toldShort = true;
        Note("seat " + std::to_string(seat) + " cannot cover the base " +
             std::to_string(options_.roomBase));
        HandEvents::ToAll(CoinShortageFrame(SeatBitOf(static_cast<int>(seat))));
    }
    return any;
}

// A player who dropped and did not come back in time leaves: during a hand
// that ends the hand for the others, as leaving by the button would.
void TableEngine::DropExpired(std::int64_t nowMs) {
    for (std::size_t seat = 0; seat < seats_.size(); ++seat) {
        const Seat &s = seats_[seat];
        const bool expired =
            s.droppedAtMs >= 0 &&
            nowMs >= s.droppedAtMs + std::int64_t{1000} * options_.reconnectSeconds;
        if (s.taken && !s.connection && !s.computer && (expired || (!hand_ && s.droppedAtMs < 0)))
            Leave(static_cast<int>(seat));
    }
}

} // namespace drovash::server
