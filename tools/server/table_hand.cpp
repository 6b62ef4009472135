/*
 * Runs one hand from the deal through the bidding and the plays to a stored outcome, telling seats
 * what happens only through HandEvents: ToSeat for each seat's own cards, ToAll for what everyone
 * sees, Note for the log. Start must come first. Bid acts only in the Bidding phase, and Play and
 * Pass only in Playing, each for the current actor alone. When a seat empties its hand, Finish
 * fills the FinishedHand that NoticeFor and DescribeSettlement read. The random generator is held
 * by reference, so every deal and voice draw advances the caller's generator.
 */
#include "server/table_hand.h"

#include <algorithm>
#include <sstream>

namespace drovash::server {
namespace {

constexpr int kLowestBid = 10;
constexpr int kTopBid = 30;

bool IsBomb(PlayKind kind) {
    return kind == kSoftBomb || kind == kHardBomb;
}

// A request of 1 or 2 is kept; any other value draws 1 or 2 from the shared generator, which also
// moves the sequence that later deals draw from.
std::uint8_t VoiceTakeFor(std::uint8_t asked, std::mt19937_64 &rng) {
    return asked == 1 || asked == 2 ? asked : static_cast<std::uint8_t>(1 + rng() % 2);
}

} // namespace

TableHand::TableHand(HandEvents &events, std::mt19937_64 &rng, std::uint32_t roomBase,
                     std::array<std::int64_t, kSeats> coins)
    : events_(events), rng_(rng), roomBase_(roomBase), coins_(coins) {}

void TableHand::Start(int firstBidder) {
    firstBidder_ = firstBidder;
    Deal();
}

// Used by Start and again when every seat passes, so it resets all bidding state, and deals_
// counts those re-deals as well. The first bidder stays the same across re-deals.
void TableHand::Deal() {
    DealtHand dealt = ShuffleAndDeal(rng_);
    ++deals_;
    hands_ = std::move(dealt.hands);
    bottom_ = dealt.bottom;
    phase_ = Phase::Bidding;
    bidsMade_ = 0;
    highestBid_ = 0;
    highestBidder_ = -1;
    actor_ = firstBidder_;
    events_.Note("deal " + std::to_string(deals_) + ": wild rank " +
                 std::to_string(dealt.wildRank) + ", first bidder seat " + std::to_string(actor_));
    for (int seat = 0; seat < kSeats; ++seat)
        events_.ToSeat(seat, DealFrame(HandOf(seat)));
    events_.ToAll(FirstBidderFrame(SeatBitOf(actor_)));
}

// Only 10, 20 or 30 strictly above the current highest counts; anything else counts as a pass, and
// only a nonzero one is logged. For example, with 20 standing a bid of 10 is logged and taken as
// 0. Bidding ends at once on 30, or after each of the three seats has bid once.
bool TableHand::Bid(int seat, int bid, std::uint8_t voiceTake) {
    if (phase_ != Phase::Bidding || seat != actor_)
        return false;
    const bool valid = (bid == 10 || bid == 20 || bid == kTopBid) && bid > highestBid_;
    if (bid != 0 && !valid)
        events_.Note("seat " + std::to_string(seat) + " bid " + std::to_string(bid) +
                     " is not above " + std::to_string(highestBid_) + ": taken as no bid");
    if (!valid)
        bid = 0;
    ++bidsMade_;
    if (bid > 0) {
        highestBid_ = bid;
        highestBidder_ = seat;
    }
    const std::uint8_t take = VoiceTakeFor(voiceTake, rng_);
    // The closing bid gets no BidMadeFrame; the landlord frame or the fresh deal stands in for it.
    if (highestBid_ == kTopBid || bidsMade_ == kSeats) {
        if (highestBidder_ < 0 && firstBidderTakesAllPass_) {
            highestBid_ = kLowestBid;
            highestBidder_ = firstBidder_;
            events_.Note("every seat passed: seat " + std::to_string(firstBidder_) +
                         " takes the hand at the lowest bid");
            NameLandlord(highestBidder_, take);
        } else if (highestBidder_ < 0) {
            events_.Note("every seat passed: dealing again");
            Deal();
        } else {
            NameLandlord(highestBidder_, take);
        }
        return true;
    }
    actor_ = NextSeat(seat);
    events_.ToAll(BidMadeFrame(SeatBitOf(seat), static_cast<std::uint8_t>(bid), take));
    return true;
}

// In the all-pass case highestBid_ was just set to the lowest bid, so that is what the landlord
// frame announces. The landlord's hand grows by the bottom cards before play begins.
void TableHand::NameLandlord(int seat, std::uint8_t voiceTake) {
    landlord_ = seat;
    auto &hand = hands_[static_cast<std::size_t>(seat)];
    hand.insert(hand.end(), bottom_.begin(), bottom_.end());
    events_.ToAll(
        LandlordFrame(SeatBitOf(seat), static_cast<std::uint8_t>(highestBid_), bottom_, voiceTake));
    phase_ = Phase::Playing;
    actor_ = seat;
    table_ = TablePlay{};
    tableOwner_ = -1;
    passesInRow_ = 0;
    // The opening turn: nothing was played, the landlord leads.
    events_.ToAll(PlayFrame({SeatBitOf(seat), SeatBitOf(seat), true, 0, {}}));
}

// Each played card removes the first held card with the same CardId. The frame goes out before
// Finish, and once the phase is Over every later Play or Pass returns false.
bool TableHand::Play(int seat, const ResolvedPlay &play) {
    if (phase_ != Phase::Playing || seat != actor_)
        return false;
    auto &hand = hands_[static_cast<std::size_t>(seat)];
    for (const CardCode card : play.cards) {
        const auto it = std::find_if(hand.begin(), hand.end(), [card](CardCode held) {
            return CardId(held) == CardId(card);
        });
        if (it != hand.end())
            hand.erase(it);
    }
    table_.LastPlayKind = play.kind;
    // The count is the number of ranks in the play, not the number of cards.
    table_.LastPlayCount = static_cast<std::int16_t>(play.ranks.size());
    std::copy(play.ranks.begin(), play.ranks.end(), table_.LastPlayRanks.begin());
    tableOwner_ = seat;
    passesInRow_ = 0;
    bombs_ += IsBomb(play.kind) ? 1 : 0;
    actor_ = NextSeat(seat);
    events_.ToAll(PlayFrame({SeatBitOf(seat), SeatBitOf(actor_), false,
                             static_cast<std::uint8_t>(play.kind), play.cards}));
    if (hand.empty())
        Finish(seat);
    return true;
}

// With three seats, two passes in a row after a play end the round. For example, seat 0 plays,
// then seat 2 passes (1) and seat 1 passes (2), so seat 0 leads again on a cleared table.
bool TableHand::Pass(int seat) {
    if (phase_ != Phase::Playing || seat != actor_)
        return false;
    bool newRound = false;
    if (table_.LastPlayKind == kNoPlay) {
        actor_ = NextSeat(seat); // a lead cannot be passed on: the next seat leads
        newRound = true;
    } else if (++passesInRow_ == kSeats - 1) {
        actor_ = tableOwner_;
        newRound = true;
    } else {
        actor_ = NextSeat(seat);
    }
    if (newRound) {
        table_ = TablePlay{};
        passesInRow_ = 0;
    }
    // newRound tells clients the table was cleared and the named actor leads.
    events_.ToAll(PlayFrame({SeatBitOf(seat), SeatBitOf(actor_), newRound, 0, {}}));
    return true;
}

// Returns nothing once the hand is over, or for any seat that is not to act.
std::optional<Frame> TableHand::TurnReminder(int seat) const {
    if (phase_ == Phase::Over || seat != actor_)
        return std::nullopt;
    if (phase_ == Phase::Bidding)
        return FirstBidderFrame(SeatBitOf(seat));
    // Shaped as the player's own pass so that no other seat's play is drawn again.
    return PlayFrame({SeatBitOf(seat), SeatBitOf(seat), table_.LastPlayKind == kNoPlay, 0, {}});
}

void TableHand::Finish(int emptiedSeat) {
    phase_ = Phase::Over;
    FinishedHand result;
    result.emptied = emptiedSeat;
    // The landlord wins only by emptying their own hand. The coins are the ones captured when this
    // hand was built, not current ones.
    result.outcome = {landlord_, emptiedSeat == landlord_, highestBid_, roomBase_, bombs_, coins_};
    result.settlements = Settle(result.outcome);
    // A copy of every hand as it stands now; the emptied seat's entry is empty.
    result.remaining = hands_;
    finished_ = std::move(result);
}

SettlementNotice NoticeFor(int receiver, const FinishedHand &hand, std::uint32_t roomBase,
                           bool coins, const std::array<std::uint8_t, kSeats> &levels) {
    SettlementNotice notice;
    notice.roomBase = roomBase;
    notice.coins = coins;
    for (std::size_t o = 0; o < 2; ++o) {
        // The opponents are the next two indices. For example, receiver 2 sees seats 0 and 1.
        const int opponent = (receiver + 1 + static_cast<int>(o)) % kSeats;
        notice.opponentBits[o] = SeatBitOf(opponent);
        notice.opponentCards[o] = hand.remaining[static_cast<std::size_t>(opponent)];
    }
    for (std::size_t c = 0; c < kSeats; ++c) {
        const SeatSettlement &s = hand.settlements[c];
        notice.entries[c] = {SeatBitOf(static_cast<int>(c)), s.score, s.coinChange, levels[c]};
    }
    return notice;
}

std::string DescribeSettlement(int handNumber, const FinishedHand &hand,
                               const std::array<std::string, kSeats> &accounts, bool coins) {
    // Only positive values get a plus sign; zero prints as plain 0.
    const auto signedText = [](std::int64_t v) { return (v > 0 ? "+" : "") + std::to_string(v); };
    const HandOutcome &outcome = hand.outcome;
    std::ostringstream line;
    line << "hand " << handNumber << " settled: landlord seat " << outcome.landlord << " ("
         << accounts[static_cast<std::size_t>(outcome.landlord)] << ") bid " << outcome.bid << ", "
         << (outcome.landlordWon ? "landlord wins" : "farmers win") << ", stake "
         << StakeOf(outcome) << (coins ? " coins" : " bars");
    for (std::size_t seat = 0; seat < kSeats; ++seat) {
        const SeatSettlement &s = hand.settlements[seat];
        line << "; seat " << seat << " score " << signedText(s.score) << " coins "
             << signedText(s.coinChange)
             << (s.tax > 0 ? " (tax " + std::to_string(s.tax) + ")" : "")
             << (s.capped ? " (capped)" : "");
    }
    return line.str();
}

} // namespace drovash::server
