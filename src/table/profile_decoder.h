#pragma once
// Reading a player's seat-info frame (command 20) and ready frame (command
// 23), and the small choices the table makes from them: the ready-mark tier,
// the player picture and the captions under it. Widget-free.

#include "protocol/frame.h"
#include "protocol/seat_info_frame.h"
#include "state/table_state.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

namespace drovash {

// Byte offsets of the ready frame.
namespace ReadyAt {
inline constexpr std::size_t Ready = 15;
inline constexpr std::size_t Account = 16; // 16, ASCII
} // namespace ReadyAt

inline constexpr int ReadyTiers = 3;
inline constexpr int FacesPerGender = 10;

// The picture code of a player who sent none.
inline const QString DefaultFace = QStringLiteral("m1");

// Shown in the system lines when the third player sits down.
inline const QString GameStartsSoonLine = QStringLiteral("游戏将在15秒内开始");

// Little-endian unsigned numbers of the profile block: 8 bytes never
// overflow or turn negative, whatever the top byte.
ProfileAmount ReadProfileAmount(const Frame &frame, std::size_t offset);

// The whole profile carried by a seat-info frame; every text is read afresh.
PlayerProfile ParseProfile(const Frame &frame);

// The account identifier of a seat-info frame (bytes 168..183).
QString SeatInfoAccount(const Frame &frame);

// The local player's seat bit, which the first seat-info frame fixes.
std::uint8_t ReceiverSeatBit(const Frame &frame);

// The seat bit of the player the frame describes.
std::uint8_t ProfileSeatBit(const Frame &frame);

// Whether the player the frame describes is ready (byte 208 is 1).
bool SeatInfoReady(const Frame &frame);

// The account and flag of a ready frame; only the value 1 means ready.
QString ReadyAccount(const Frame &frame);
bool ReadyFrameReady(const Frame &frame);

// The views whose place shows a name and belongs to `account`: a seat-info
// frame for such a view is a repeat, a ready frame marks those views.
std::array<bool, Views> ViewsOfAccount(const TableState &state,
                                       const std::array<bool, Views> &nameShown,
                                       const QString &account);

// Ready-mark picture tier by wealth: 0 below 20000 coins, 1 below 60000, else 2.
int ReadyMarkTier(ProfileAmount coins);

// HeadPicId entry for a picture code: "m1".."m9" men 0..8 and "w1".."w9"
// women 10..18; two-digit numbers count on (9 for 10), 11 and beyond fall back
// to 0 before the women's offset. Codes of another length, or whose number
// part is not all digits, use `fallback` (the ready-mark tier). Always 0..19.
int FacePictureIndex(const QString &face, int fallback = 0);

// Captions of the place: "[title] nick name", coins followed by 金币, the level.
QString NameCaption(const PlayerProfile &profile);
QString CoinCaption(const PlayerProfile &profile);
QString LevelCaption(const PlayerProfile &profile);

} // namespace drovash
