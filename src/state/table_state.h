#pragma once
// Everything the client knows about the one table it sits at. Plain data:
// the dispatcher and its handlers write it, the actions and the display read
// it. Flags are plain bools (a set flag is "true"); counters keep the widths
// the protocol gives them.

#include "protocol/frame.h"
#include "rules/card_tally.h"
#include "rules/hand.h"
#include "rules/hints.h"

#include <QString>

#include <array>
#include <cstdint>

namespace drovash {

inline constexpr int Views = 3;     // 0 = local player, 1 = left, 2 = right
inline constexpr int HandRoom = 20; // 16 dealt + 4 bottom cards
inline constexpr int TaskSlots = 10;

// One card of a hand: its code and the card image that shows it.
using CardSlot = HandItem;

struct PlayerSeat {
    QString UserId;
    double HandScore = 0;
    std::uint8_t Seat = 0;
    bool IsLandlord = false;
    std::int16_t HandX = 0;
    std::int16_t HandY = 0;
    std::array<CardSlot, HandRoom> Cards{};
    std::int16_t CardCount = 0;
};

// Whole numbers of up to 64 bits from the server's profile block.
using ProfileAmount = std::uint64_t;

struct PlayerProfile {
    QString NickName;
    QString Face;
    std::uint8_t Male = 0;
    QString HomePlace;
    ProfileAmount Points = 0;
    ProfileAmount Credit = 0;
    ProfileAmount Coins = 0;
    ProfileAmount Spare1 = 0;
    QString LevelName;
    ProfileAmount Spare2 = 0;
    ProfileAmount Spare3 = 0;
    ProfileAmount Spare4 = 0;
    std::uint32_t Logins = 0;
    std::uint32_t Drops = 0;
    std::uint32_t Wins = 0;
    std::uint32_t Losses = 0;
    QString Account;
    QString Title;
    QString Tag1;
    QString Tag2;
    ProfileAmount Spare5 = 0;
};

// Card images of a view's current or previous play; element 20 holds the count.
using PlayRow = std::array<std::int16_t, HandRoom + 1>;
// The element of a play row that holds how many images it lists.
inline constexpr std::size_t PlayRowCount = HandRoom;

// The nine table buttons AnNiu(0..8); ButtonLatch is indexed the same way.
namespace TableButton {
inline constexpr int Send = 0;
inline constexpr int QuickChat = 1;
inline constexpr int Start = 2; // also the way out while LeavePending
inline constexpr int Settings = 3;
inline constexpr int Minimise = 4;
inline constexpr int Record = 5;
inline constexpr int Level = 6;
inline constexpr int Rules = 7;
inline constexpr int Leave = 8;
} // namespace TableButton

struct TableState {
    std::array<PlayerSeat, Views> Player{};
    std::array<PlayerProfile, Views> Profile{};

    // Seating and the hand cycle.
    std::int16_t PlayerCount = 0;
    std::int16_t SeatInfoCount = 0;
    bool InHand = false;
    // The table plays a kept hand back: the player's own plays come from the
    // server's relay and nothing acts for the player.
    bool Replaying = false;
    bool HandPrepared = false;
    bool IsSpectator = false;
    bool LoginOk = false;
    bool Reconnected = false;
    bool LeavePending = false;
    bool DealDone = true;
    bool VideoReady = false;
    std::int16_t HandNo = 0;
    std::array<bool, 9> ButtonLatch{};

    // Bidding and landlord.
    std::int32_t BaseScore = 0;
    std::uint8_t LandlordView = 0;
    bool LandlordKnown = false;
    std::int32_t RoomBase = 0;
    bool MyBidTurn = false;

    // Turn timing.
    std::int16_t Countdown = 0;
    std::int16_t TurnTime = 20;
    // The table's own turn time, as the login reply gave it: what TurnTime
    // returns to when automatic play ends, and what the other seats' clocks
    // show while it runs.
    std::int16_t TableTurnTime = 20;
    bool AutoPlay = false;
    bool ZeroTurnTime = false;
    std::int16_t TimeoutCount = 0;
    bool MyPlayTurn = false;
    bool PlayClock = false;
    bool OpeningTurn = false;
    bool PlayOpen = false;

    // The play on the table and the display state.
    std::int16_t LastPlayKind = 0;
    std::int16_t LastPlayCount = 0;
    std::array<std::int16_t, HandRoom> LastPlayRanks{};
    std::array<PlayRow, Views> ShownPlay{};
    std::array<PlayRow, Views> OlderPlay{};
    std::array<std::int16_t, 2> PlayedSlot{};
    std::int16_t WordView = 0;
    std::int16_t EmptiedView = 0;
    std::array<double, Views> CoinChange{};
    bool LastPlaysViewable = false;
    bool RankOrderOn = true;
    CardCode WildCard = kNoWildCard; // a wild card of this hand once one was seen
    CardTally SeenCards;             // the own hand, the bottom cards and every play of this hand
    HintState Hint;                  // the hints of the local player's turn

    // Scale of the table surface.
    float UnitX = 1.0f;
    float UnitY = 1.0f;
    std::int16_t HandTop = 0;

    // Session.
    SessionTagBytes SessionTag{};
    QString AdPageUrl;
    bool AwaitingLogin = false;
    bool GameStream = true;
    Frame LoginFrame{}; // kept for the whole run; a reconnect changes its command byte

    // Pump tasks and their state.
    std::array<bool, TaskSlots> TaskOn{};
    std::array<std::int32_t, TaskSlots> TaskTicks{};
    std::int32_t IdleChecks = 0;
    std::int16_t BlinkCount = 0;
    double TurnMark = 0; // monotonic clock readings, seconds
    double StartMark = 0;
    std::int32_t WinTicks = 0;
    bool HiddenAway = false;
    // The practice table plays every turn with its window in view; the boss
    // key's and the time-outs' automatic play hide it instead.
    bool AutoPlayInView = false;

    // Sound switches.
    bool MusicOn = true;
    bool SoundOn = true;
    bool VoiceOn = true;
};

// Halves a seat bit to its index: 1 -> 0, 2 -> 1, 4 -> 2, 8 -> 3, 0 -> 0.
std::uint8_t SeatIndex(int bit);

// Where a seat is drawn relative to the local player: 0 bottom, 1 left, 2 right.
int ViewOfSeat(int seatBit, int ownSeatBit);

// The hand's wild card is learnt from the cards the local player sees (the
// deal and the bottom cards); the new-hand reset forgets it.
// `found` is what FindWildCard gave for those cards.
void NoteWildCard(TableState &state, CardCode found);
// The rank of this hand's wild cards; 0 while none was seen.
int HandWildRank(const TableState &state);

// The player takes the turns back from automatic play, a practice table's
// too: the table's turn time is back and the time-outs count from zero.
void EndAutoPlay(TableState &state);

// Whether the local hand holds the card image `index`.
bool HandHasImage(const TableState &state, int index);

} // namespace drovash
