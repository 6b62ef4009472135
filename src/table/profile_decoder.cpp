/*
 * Turns the bytes of a seat-info or ready frame into profile values and derives small display
 * choices from them. Texts go through the gbk_text readers with a fixed offset and width, numbers
 * through ReadProfileAmount or ReadU32, and the picture index and ready tier are computed from the
 * parsed profile.
 */
#include "table/profile_decoder.h"

#include "protocol/gbk_text.h"

#include <optional>

namespace drovash {
namespace {

QString Mixed(const Frame &frame, std::size_t offset, std::size_t width) {
    return ReadMixedText(frame, {offset, width}, LastLeadByte::TakeAlone);
}

QString DoubleByte(const Frame &frame, std::size_t offset, std::size_t width) {
    return ReadDoubleByteText(frame, {offset, width});
}

QString Ascii(const Frame &frame, std::size_t offset, std::size_t width) {
    return ReadAsciiText(frame, {offset, width});
}

// The number written by the decimal digits of `digits`; none for any other text.
std::optional<int> DigitsValue(QStringView digits) {
    int value = 0;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

} // namespace

ProfileAmount ReadProfileAmount(const Frame &frame, std::size_t offset) {
    ProfileAmount value = 0;
    // i walks from 7 down to 0 and the value shifts left a byte each time, so offset+7 ends up
    // highest: bytes 10 27 00 00 00 00 00 00 give 0x2710, that is 10000.
    for (std::size_t i = 8; i-- > 0;)
        value = value << 8 | ByteAt(frame, offset + i); // most significant byte first
    return value;
}

PlayerProfile ParseProfile(const Frame &frame) {
    namespace At = SeatInfoAt;
    PlayerProfile p;
    p.NickName = Mixed(frame, At::NickName, 32);
    p.Face = Ascii(frame, At::Face, 16);
    // An absent picture code is replaced here, so FacePictureIndex later sees DefaultFace rather
    // than an empty code.
    if (p.Face.isEmpty())
        p.Face = DefaultFace;
    p.Male = frame[At::Male];
    p.HomePlace = DoubleByte(frame, At::HomePlace, 8);
    p.Points = ReadProfileAmount(frame, At::Points);
    p.Credit = ReadProfileAmount(frame, At::Credit);
    p.Coins = ReadProfileAmount(frame, At::Coins);
    p.Spare1 = ReadProfileAmount(frame, At::Spare1);
    p.LevelName = DoubleByte(frame, At::LevelName, 16);
    p.Spare2 = ReadProfileAmount(frame, At::Spare2);
    p.Spare3 = ReadProfileAmount(frame, At::Spare3);
    p.Spare4 = ReadProfileAmount(frame, At::Spare4);
    p.Logins = ReadU32(frame, At::Logins);
    p.Drops = ReadU32(frame, At::Drops);
    p.Wins = ReadU32(frame, At::Wins);
    p.Losses = ReadU32(frame, At::Losses);
    // The same text HandleSeatInfo stores as the seat's UserId, which ViewsOfAccount compares
    // against.
    p.Account = SeatInfoAccount(frame);
    p.Title = DoubleByte(frame, At::Title, 24);
    p.Tag1 = Ascii(frame, At::Tag1, 8);
    p.Tag2 = Ascii(frame, At::Tag2, 8);
    p.Spare5 = ReadProfileAmount(frame, At::Spare5);
    return p;
}

QString SeatInfoAccount(const Frame &frame) {
    return Ascii(frame, SeatInfoAt::Account, 16);
}

std::uint8_t ReceiverSeatBit(const Frame &frame) {
    return static_cast<std::uint8_t>(frame[SeatInfoAt::ReceiverSeat] & 0x0F);
}

std::uint8_t ProfileSeatBit(const Frame &frame) {
    return static_cast<std::uint8_t>(frame[SeatInfoAt::Spare5] & 0x0F);
}

bool SeatInfoReady(const Frame &frame) {
    return frame[SeatInfoAt::Ready] == 1;
}

QString ReadyAccount(const Frame &frame) {
    return Ascii(frame, ReadyAt::Account, 16);
}

bool ReadyFrameReady(const Frame &frame) {
    return frame[ReadyAt::Ready] == 1;
}

std::array<bool, Views> ViewsOfAccount(const TableState &state,
                                       const std::array<bool, Views> &nameShown,
                                       const QString &account) {
    std::array<bool, Views> views{};
    // A view counts only while its name label shows text, so a place whose label was cleared never
    // matches, whatever user id it still holds.
    for (std::size_t v = 0; v < views.size(); ++v)
        views[v] = nameShown[v] && state.Player[v].UserId == account;
    return views;
}

int ReadyMarkTier(ProfileAmount coins) {
    // 19999 coins give tier 0, 20000 give 1 and 60000 give 2.
    if (coins < 20000)
        return 0;
    return coins < 60000 ? 1 : 2;
}

int FacePictureIndex(const QString &face, int fallback) {
    std::optional<int> number;
    // Only the characters after the first are read as a number; the first letter is not checked,
    // so "x3" counts as a man's picture 2.
    if (face.size() == 2 || face.size() == 3)
        number = DigitsValue(QStringView(face).mid(1));
    // A picture number of 0 ("m0") is as unknown as one of 10 and above.
    int n = number ? *number - 1 : fallback;
    if (n < 0 || n >= FacesPerGender)
        n = 0;
    // Any code starting with w is a woman's picture, even when the fallback was used: "w10" gives
    // 9 + 10 = 19, and "wab" with fallback 1 gives 11.
    if (face.startsWith(QLatin1Char('w')))
        n += FacesPerGender;
    return n;
}

QString NameCaption(const PlayerProfile &profile) {
    return QLatin1Char('[') + profile.Title + QStringLiteral("] ") + profile.NickName;
}

QString CoinCaption(const PlayerProfile &profile) {
    return QString::number(profile.Coins) + QStringLiteral("金币");
}

QString LevelCaption(const PlayerProfile &profile) {
    return profile.LevelName;
}

} // namespace drovash
