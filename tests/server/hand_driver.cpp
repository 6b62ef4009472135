/*
 * Drives one hand of a game by reading the frames received by one observer seat's ScriptedPlayer.
 * It keeps its own copy of each driven seat's cards and of the last table play. Until a landlord
 * is known, driven seats answer with ChooseBid; after that they answer with ChoosePlay, or a pass
 * when there is none. Play starts at per-seat frame indices, stops at the settlement and then
 * stores each driven seat's latest settlement frame in the HandRecord. Two hooks change its
 * behaviour: beforeTurn can withhold a seat's answer, and tryIllegalPlay sends one card no hand
 * holds and records the refusal that follows.
 */
#include "server/hand_driver.h"

#include "protocol/outbound_frames.h"
#include "server/computer_player.h"
#include "server/table_hand.h"
#include "support/wait.h"

#include <algorithm>

namespace drovash::server {
namespace {

// Only the low three bits count: 1, 2 and 4 map to seats 0, 1 and 2, and any other pattern, such
// as 3, gives -1.
int SeatIndexOf(std::uint8_t bit) {
    return (bit & 7) == 1 ? 0 : (bit & 7) == 2 ? 1 : (bit & 7) == 4 ? 2 : -1;
}

// Reads `count` consecutive 4-byte codes starting at `offset`.
std::vector<CardCode> CardsAt(const Frame &frame, std::size_t offset, std::size_t count) {
    std::vector<CardCode> cards;
    for (std::size_t i = 0; i < count; ++i)
        cards.push_back(ReadU32(frame, offset + 4 * i));
    return cards;
}

// Matches by CardId, not the full code, and removes only the first match. A card that is not held
// leaves the hand unchanged.
void RemoveById(std::vector<CardCode> &hand, CardCode card) {
    const auto it = std::find_if(hand.begin(), hand.end(),
                                 [card](CardCode held) { return CardId(held) == CardId(card); });
    if (it != hand.end())
        hand.erase(it);
}

} // namespace

// A null entry in bySeat marks a seat the driver does not answer for.
HandDriver::HandDriver(std::array<ScriptedPlayer *, kSeats> bySeat, int observerSeat)
    : bySeat_(bySeat), observer_(observerSeat) {}

// `from` gives each seat's frame index to start at. dealsSeen_ begins there, so deals from earlier
// hands are skipped. Returns false if a wait times out.
bool HandDriver::Play(const std::array<std::size_t, kSeats> &from, HandRecord &record) {
    ScriptedPlayer &observer = *bySeat_[static_cast<std::size_t>(observer_)];
    dealsSeen_ = from;
    for (std::size_t i = from[static_cast<std::size_t>(observer_)];; ++i) {
        if (!testing::WaitUntil([&] { return observer.Frames().size() > i; }))
            return false;
        const Frame frame = observer.Frames()[i];
        if (!Handle(frame, record))
            break;
    }
    // Every driven seat gets its settlement.
    for (int seat = 0; seat < kSeats; ++seat) {
        ScriptedPlayer *p = bySeat_[static_cast<std::size_t>(seat)];
        if (!p)
            continue;
        const std::size_t after = from[static_cast<std::size_t>(seat)];
        if (!p->WaitFor(ServerCommand::Settlement, after))
            return false;
        // Keeps the last settlement frame after `after`, not the first.
        int at = -1;
        for (int i = p->Find(ServerCommand::Settlement, after); i >= 0;
             i = p->Find(ServerCommand::Settlement, static_cast<std::size_t>(i) + 1))
            at = i;
        record.settlement[static_cast<std::size_t>(seat)] =
            p->Frames()[static_cast<std::size_t>(at)];
    }
    return true;
}

// False once the settlement has been read.
bool HandDriver::Handle(const Frame &frame, HandRecord &record) {
    // The actor is decoded from the frame's seat byte; it is -1 when no single seat bit is set.
    const int actor = SeatIndexOf(frame[FrameAt::Seat]);
    switch (CommandOf(frame)) {
    case ServerCommand::Deal:
        // Each driven seat consumes its next Deal frame after the ones already seen, and reads its
        // kDealtCards codes from byte 16. Advancing `seen` makes the next hand read the following
        // deal.
        for (int seat = 0; seat < kSeats; ++seat) {
            ScriptedPlayer *p = bySeat_[static_cast<std::size_t>(seat)];
            if (!p)
                continue;
            auto &seen = dealsSeen_[static_cast<std::size_t>(seat)];
            testing::WaitUntil([&] { return p->Find(ServerCommand::Deal, seen) >= 0; });
            const int at = p->Find(ServerCommand::Deal, seen);
            seen = static_cast<std::size_t>(at) + 1;
            hands_[static_cast<std::size_t>(seat)] =
                CardsAt(p->Frames()[static_cast<std::size_t>(at)], 16, kDealtCards);
            record.dealt[static_cast<std::size_t>(seat)] = hands_[static_cast<std::size_t>(seat)];
        }
        // Resetting here keeps the previous hand's bids, turn and plays out of this one.
        highestBid_ = 0;
        turn_ = -1;
        record.played.clear();
        return true;
    case ServerCommand::Bidding:
        // The bottom cards join only a driven landlord's tracked hand. With turn_ at -1 nobody
        // answers until a later frame names a seat.
        if (frame[FrameAt::SubCode] == BiddingSubCode::Landlord) {
            record.landlord = actor;
            record.bottom = CardsAt(frame, 16, kBottomCards);
            auto &hand = hands_[static_cast<std::size_t>(actor)];
            if (bySeat_[static_cast<std::size_t>(actor)])
                hand.insert(hand.end(), record.bottom.begin(), record.bottom.end());
            turn_ = -1;
            return true;
        }
        // After a bid, the turn passes to the next seat. Any other bidding frame names the seat to
        // bid, and answered_ is cleared only when that seat changes, so a repeated frame does not
        // bid twice.
        if (frame[FrameAt::SubCode] == BiddingSubCode::BidMade) {
            highestBid_ = std::max<int>(highestBid_, frame[FrameAt::Value]);
            turn_ = NextSeat(actor);
            answered_ = false;
        } else if (actor != turn_) {
            turn_ = actor;
            answered_ = false;
        }
        Answer(turn_, record);
        return true;
    case ServerCommand::Play: {
        // The next seat comes from the Value byte and the card count from byte 17. A frame with no
        // cards whose actor is also the next seat is a prompt.
        const int next = SeatIndexOf(frame[FrameAt::Value]);
        const std::size_t n = frame[17];
        const bool prompt = n == 0 && actor == next;
        if (n > 0) {
            // Cards start at byte 20 and the kind is at byte 18. A wild card enters the table
            // under the rank it acts as.
            const auto cards = CardsAt(frame, 20, n);
            record.played.insert(record.played.end(), cards.begin(), cards.end());
            for (CardCode c : cards)
                RemoveById(hands_[static_cast<std::size_t>(actor)], c);
            table_.LastPlayKind = frame[18];
            table_.LastPlayCount = static_cast<std::int16_t>(n);
            for (std::size_t k = 0; k < n; ++k)
                table_.LastPlayRanks[k] = static_cast<std::int16_t>(
                    IsWild(cards[k]) ? ActsAsRank(cards[k]) : Rank(cards[k]));
        } else if (!prompt && actor == illegalFrom_) {
            record.refusals.push_back(frame);
            illegalFrom_ = -1;
        }
        // SubCode 1 resets the table to a default TablePlay.
        if (frame[FrameAt::SubCode] == 1)
            table_ = TablePlay{};
        // A prompt to the seat already on turn keeps answered_, so the same turn is not answered
        // again.
        if (!prompt || next != turn_) {
            answered_ = false;
            turn_ = next;
        }
        // Once a driven actor has played its last card, nobody answers.
        if (n > 0 && hands_[static_cast<std::size_t>(actor)].empty() &&
            bySeat_[static_cast<std::size_t>(actor)])
            return true; // the hand is over; the settlement follows
        Answer(turn_, record);
        return true;
    }
    case ServerCommand::Settlement:
        return false;
    default:
        return true;
    }
}

// Skips when no seat is on turn, it has already answered or it is not driven. A beforeTurn refusal
// leaves answered_ false, so a later frame can still get an answer.
void HandDriver::Answer(int seat, HandRecord &record) {
    if (seat < 0 || answered_ || !bySeat_[static_cast<std::size_t>(seat)])
        return;
    if (beforeTurn && !beforeTurn(seat))
        return;
    answered_ = true;
    if (record.landlord < 0)
        SendBid(seat);
    else
        SendPlay(seat, record);
}

void HandDriver::SendBid(int seat) {
    const int bid = ChooseBid(hands_[static_cast<std::size_t>(seat)], highestBid_);
    bySeat_[static_cast<std::size_t>(seat)]->Send(
        BuildBidFrame(SeatBitOf(seat), static_cast<std::uint8_t>(bid)));
}

// The illegal play is tried only once, and only when the table holds a play. It sends the first
// card already played, which was removed from the hand that played it.
void HandDriver::SendPlay(int seat, HandRecord &record) {
    ScriptedPlayer &player = *bySeat_[static_cast<std::size_t>(seat)];
    if (tryIllegalPlay && table_.LastPlayKind != kNoPlay) {
        tryIllegalPlay = false;
        illegalFrom_ = seat;
        const auto notHeld = static_cast<std::uint8_t>(CardId(record.played.front()));
        const std::uint8_t ids[] = {notHeld};
        player.Send(BuildPlayFrame({SeatBitOf(seat), kSingle, ids, {}}));
        return;
    }
    TurnView view;
    view.hand = hands_[static_cast<std::size_t>(seat)];
    view.table = table_;
    const auto play = ChoosePlay(view);
    if (!play) {
        player.Send(BuildPassFrame(SeatBitOf(seat)));
        return;
    }
    // Every card goes by id; wild cards also travel as full codes in a separate list.
    std::vector<std::uint8_t> ids;
    std::vector<std::uint32_t> wilds;
    for (CardCode c : play->cards) {
        ids.push_back(static_cast<std::uint8_t>(CardId(c)));
        if (IsWild(c))
            wilds.push_back(c);
    }
    player.Send(
        BuildPlayFrame({SeatBitOf(seat), static_cast<std::uint8_t>(play->kind), ids, wilds}));
}

} // namespace drovash::server
