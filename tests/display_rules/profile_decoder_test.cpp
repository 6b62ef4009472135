/*
 * Checks how a seat-info frame is decoded into a PlayerProfile, and the small display rules built
 * on that profile. SeatInfoFrame writes one fixed frame through the Put helpers, placing each
 * field at its SeatInfoAt offset. Most tests copy that frame, overwrite one field and call
 * ParseProfile, so the untouched fields show that neighbours are left intact. Parameterised suites
 * cover amounts at the edges of the unsigned range and the face codes. Plain tests cover the ready
 * frame, ViewsOfAccount, ReadyMarkTier and the name, coin and level captions.
 */
#include "table/profile_decoder.h"

#include "protocol/gbk_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace drovash {
namespace {

// Copies raw bytes with no bounds check, so the caller must keep offset plus size inside the
// frame. No terminator is written, so the bytes after the field keep whatever they already held.
void PutBytes(Frame &frame, std::size_t offset, const QByteArray &bytes) {
    std::memcpy(frame.data() + offset, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Writes the GBK bytes of the text with no terminator. A text that fills its field is therefore
// followed directly by the next field's bytes, which FullFieldsStopAtTheirEnd depends on.
void PutGbk(Frame &frame, std::size_t offset, const QString &text) {
    PutBytes(frame, offset, ToGbk(text));
}

// Stores the low width bytes of value, least significant first: 300 with width 4 gives 0x2C, 0x01,
// 0, 0. Higher bytes are dropped, so a 64-bit value written with width 4 keeps only its low 32
// bits.
void PutLittleEndian(Frame &frame, std::size_t offset, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i)
        frame[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A seat-info frame as the server sends it for a seated player.
Frame SeatInfoFrame() {
    namespace At = SeatInfoAt;
    // Value-initialised, so every byte not written below is zero and each string shorter than its
    // field is followed by zeros.
    Frame f{};
    f[FrameAt::Command] = 20;
    f[At::ReceiverSeat] = 2;
    PutGbk(f, At::NickName, QStringLiteral("张三丰"));
    PutGbk(f, At::Face, QStringLiteral("w5"));
    f[At::Male] = 1;
    PutGbk(f, At::HomePlace, QStringLiteral("广东"));
    // Each numeric field gets a distinct value, so a read at the wrong offset or width shows up as
    // a mismatch.
    PutLittleEndian(f, At::Points, 1500, 8);
    PutLittleEndian(f, At::Credit, 42, 8);
    PutLittleEndian(f, At::Coins, 123456, 8);
    PutLittleEndian(f, At::Spare1, 7, 8);
    PutGbk(f, At::LevelName, QStringLiteral("新手上路"));
    PutLittleEndian(f, At::Spare2, 8, 8);
    PutLittleEndian(f, At::Spare3, 9, 8);
    PutLittleEndian(f, At::Spare4, 10, 8);
    PutLittleEndian(f, At::Logins, 300, 4);
    PutLittleEndian(f, At::Drops, 2, 4);
    PutLittleEndian(f, At::Wins, 120, 4);
    PutLittleEndian(f, At::Losses, 95, 4);
    PutGbk(f, At::Account, QStringLiteral("kelvra01"));
    PutGbk(f, At::Title, QStringLiteral("大师"));
    f[At::Ready] = 1;
    PutGbk(f, At::Tag1, QStringLiteral("tag-one"));
    PutGbk(f, At::Tag2, QStringLiteral("tag-two"));
    PutLittleEndian(f, At::Spare5, 0x30F4, 8);
    return f;
}

// Each field is compared with exactly what SeatInfoFrame wrote, so a wrong offset, width or text
// decoding in ParseProfile fails here.
TEST(ParseProfile, ReadsEveryField) {
    const PlayerProfile p = ParseProfile(SeatInfoFrame());
    EXPECT_EQ(p.NickName, QStringLiteral("张三丰"));
    EXPECT_EQ(p.Face, QStringLiteral("w5"));
    EXPECT_EQ(p.Male, 1);
    EXPECT_EQ(p.HomePlace, QStringLiteral("广东"));
    EXPECT_EQ(p.Points, 1500u);
    EXPECT_EQ(p.Credit, 42u);
    EXPECT_EQ(p.Coins, 123456u);
    EXPECT_EQ(p.Spare1, 7u);
    EXPECT_EQ(p.LevelName, QStringLiteral("新手上路"));
    EXPECT_EQ(p.Spare2, 8u);
    EXPECT_EQ(p.Spare3, 9u);
    EXPECT_EQ(p.Spare4, 10u);
    EXPECT_EQ(p.Logins, 300u);
    EXPECT_EQ(p.Drops, 2u);
    EXPECT_EQ(p.Wins, 120u);
    EXPECT_EQ(p.Losses, 95u);
    EXPECT_EQ(p.Account, QStringLiteral("kelvra01"));
    EXPECT_EQ(p.Title, QStringLiteral("大师"));
    EXPECT_EQ(p.Tag1, QStringLiteral("tag-one"));
    EXPECT_EQ(p.Tag2, QStringLiteral("tag-two"));
    EXPECT_EQ(p.Spare5, 0x30F4u);
}

// ReceiverSeat, Account and Ready are read here through their own accessors on the raw frame, not
// through PlayerProfile.
TEST(ParseProfile, FrameBytesOutsideTheProfile) {
    Frame f = SeatInfoFrame();
    f[SeatInfoAt::ReceiverSeat] = 0xF4;
    EXPECT_EQ(ReceiverSeatBit(f), 4);
    EXPECT_EQ(ProfileSeatBit(f), 4); // the high bits of byte 226 are not the seat
    EXPECT_EQ(SeatInfoAccount(f), QStringLiteral("kelvra01"));
    EXPECT_TRUE(SeatInfoReady(f));
    // Ready counts only as 1, so 2 reads as not ready.
    f[SeatInfoAt::Ready] = 2;
    EXPECT_FALSE(SeatInfoReady(f));
}

TEST(ParseProfile, EmptyFaceIsMaleOne) {
    Frame f = SeatInfoFrame();
    // Zeroes the 16 bytes that the next test fills with a 16-character face code, leaving the
    // field empty.
    std::memset(f.data() + SeatInfoAt::Face, 0, 16);
    EXPECT_EQ(ParseProfile(f).Face, DefaultFace);
    EXPECT_EQ(DefaultFace, QStringLiteral("m1"));
}

// Fields that fill their whole width end there and never run into the next.
TEST(ParseProfile, FullFieldsStopAtTheirEnd) {
    Frame f = SeatInfoFrame();
    // Sixteen two-byte GBK characters fill all 32 bytes of the nick name, the same width the next
    // test fills with 31 letters and a lead byte.
    const QString sixteen = QStringLiteral("一二三四五六七八九十甲乙丙丁戊己");
    PutGbk(f, SeatInfoAt::NickName, sixteen);
    PutGbk(f, SeatInfoAt::Face, QStringLiteral("w123456789abcdef"));
    // Four GBK characters, eight bytes, fill the home place; the twelve-character title fills 24
    // bytes.
    PutGbk(f, SeatInfoAt::HomePlace, QStringLiteral("黑龙江省"));
    PutGbk(f, SeatInfoAt::Account, QStringLiteral("0123456789abcdef"));
    PutGbk(f, SeatInfoAt::Title, QStringLiteral("一二三四五六七八九十甲乙"));
    const PlayerProfile p = ParseProfile(f);
    EXPECT_EQ(p.NickName, sixteen);
    EXPECT_EQ(p.Face, QStringLiteral("w123456789abcdef"));
    EXPECT_EQ(p.HomePlace, QStringLiteral("黑龙江省"));
    EXPECT_EQ(p.Account, QStringLiteral("0123456789abcdef"));
    EXPECT_EQ(p.Title, QStringLiteral("一二三四五六七八九十甲乙"));
}

// A lead byte in the last place of the nick name stands alone; the face code
// after it must not be taken as its second byte.
TEST(ParseProfile, LeadByteInLastPlaceOfNickName) {
    Frame f = SeatInfoFrame();
    // 31 ASCII letters, then the lead byte in the 32nd and last place of the nick name; the next
    // frame byte is the 'w' of the face.
    PutBytes(f, SeatInfoAt::NickName, QByteArray(31, 'a') + QByteArray(1, '\xD5'));
    const PlayerProfile p = ParseProfile(f);
    // The lone lead byte still yields one character, so the length is 32: 31 letters and one
    // replacement.
    ASSERT_EQ(p.NickName.size(), 32);
    EXPECT_TRUE(p.NickName.startsWith(QString(31, QLatin1Char('a'))));
    // Paired with the 'w' after it, the byte would read as a valid character.
    ASSERT_EQ(FromGbk("\xD5w").size(), 1);
    // U+FFFD is the Unicode replacement character, produced for the unpaired byte.
    EXPECT_EQ(p.NickName.back(), QChar(0xFFFD));
    EXPECT_EQ(p.Face, QStringLiteral("w5"));
}

// One amount for ProfileAmounts; name labels the case in test output, both through PrintTo and
// through the suite's name generator.
struct AmountCase {
    const char *name;
    std::uint64_t value;
};

void PrintTo(const AmountCase &c, std::ostream *os) {
    *os << c.name;
}

class ProfileAmounts : public testing::TestWithParam<AmountCase> {};

// The numbers are unsigned: a top byte of 128 or more is a large amount,
// never a failure or a negative one.
TEST_P(ProfileAmounts, ReadWhole) {
    // The same value goes into two eight-byte fields and two four-byte counters, so each width is
    // checked with the same bits.
    const std::uint64_t value = GetParam().value;
    Frame f = SeatInfoFrame();
    PutLittleEndian(f, SeatInfoAt::Coins, value, 8);
    PutLittleEndian(f, SeatInfoAt::Spare5, value, 8);
    PutLittleEndian(f, SeatInfoAt::Logins, value, 4);
    PutLittleEndian(f, SeatInfoAt::Losses, value, 4);
    const PlayerProfile p = ParseProfile(f);
    EXPECT_EQ(p.Coins, value);
    EXPECT_EQ(p.Spare5, value);
    // A counter keeps only the low 32 bits: 0x0102030405060708 reads back as 0x05060708.
    EXPECT_EQ(p.Logins, static_cast<std::uint32_t>(value));
    EXPECT_EQ(p.Losses, static_cast<std::uint32_t>(value));
    EXPECT_EQ(p.Credit, 42u); // neighbours untouched
    EXPECT_EQ(p.Tag2, QStringLiteral("tag-two"));
}

// The cases are none and all bits set, the top bit of four and of eight bytes, and a distinct
// value in each byte to catch swapped bytes.
INSTANTIATE_TEST_SUITE_P(Values, ProfileAmounts,
                         testing::Values(AmountCase{"Zero", 0},
                                         AmountCase{"OneByteEach", 0x0102030405060708u},
                                         AmountCase{"TopBitOfFourBytes", 0x80000000u},
                                         AmountCase{"TopBitOfEightBytes", 0x8000000000000000u},
                                         AmountCase{"AllOnes", UINT64_MAX}),
                         [](const auto &info) { return std::string(info.param.name); });

// A zeroed frame reads as not ready. Only a ready byte of 1 turns ReadyFrameReady true, so 3 reads
// as false again.
TEST(ReadyFrame, AccountAndFlag) {
    Frame f{};
    f[FrameAt::Command] = 23;
    PutGbk(f, ReadyAt::Account, QStringLiteral("kelvra02"));
    EXPECT_EQ(ReadyAccount(f), QStringLiteral("kelvra02"));
    EXPECT_FALSE(ReadyFrameReady(f));
    f[ReadyAt::Ready] = 1;
    EXPECT_TRUE(ReadyFrameReady(f));
    f[ReadyAt::Ready] = 3;
    EXPECT_FALSE(ReadyFrameReady(f));
}

// Only views whose flag is true are searched. View 2 also holds "bob" but its flag is false, so
// only view 1 is marked. An unknown account, or an empty one with every view off, marks no view.
TEST(ViewsOfAccount, OnlyPlacesThatShowTheName) {
    TableState state;
    state.Player[0].UserId = QStringLiteral("me");
    state.Player[1].UserId = QStringLiteral("bob");
    state.Player[2].UserId = QStringLiteral("bob"); // left behind by a place not shown
    using Views3 = std::array<bool, Views>;
    EXPECT_EQ(ViewsOfAccount(state, {true, true, false}, QStringLiteral("bob")),
              (Views3{false, true, false}));
    EXPECT_EQ(ViewsOfAccount(state, {true, true, true}, QStringLiteral("eve")), Views3{});
    state.Player[2].UserId.clear();
    EXPECT_EQ(ViewsOfAccount(state, {false, false, false}, QString()), Views3{});
}

// The tier changes at 20000 and 60000: 19999 is tier 0, 59999 is tier 1, and every amount from
// 60000 up to UINT64_MAX is tier 2.
TEST(ReadyMarkTier, ByWealth) {
    EXPECT_EQ(ReadyMarkTier(0), 0);
    EXPECT_EQ(ReadyMarkTier(19999), 0);
    EXPECT_EQ(ReadyMarkTier(20000), 1);
    EXPECT_EQ(ReadyMarkTier(59999), 1);
    EXPECT_EQ(ReadyMarkTier(60000), 2);
    EXPECT_EQ(ReadyMarkTier(UINT64_MAX), 2);
}

// fallback is the tier passed to FacePictureIndex, and index is the picture number expected back.
struct FaceCase {
    const char *name;
    const char *face;
    int fallback;
    int index;
};

void PrintTo(const FaceCase &c, std::ostream *os) {
    *os << c.name;
}

class FacePicture : public testing::TestWithParam<FaceCase> {};

// Whatever the code, the index must stay within the 2 * FacesPerGender pictures.
TEST_P(FacePicture, Index) {
    const FaceCase &c = GetParam();
    const int n = FacePictureIndex(QString::fromLatin1(c.face), c.fallback);
    EXPECT_EQ(n, c.index);
    EXPECT_GE(n, 0);
    EXPECT_LT(n, 2 * FacesPerGender);
}

// By these cases, m1 to m10 map to 0 to 9 and w1 to w10 map to 10 to 19. A number of zero or past
// ten falls to the first face of its gender: m11 gives 0 and w12 gives 10. An empty, letter-only,
// over-long or non-digit code takes the fallback tier, plus 10 for a woman, so "w" with tier 1
// gives 11. A letter other than lower-case w counts as a man, and tier 37 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Codes, FacePicture,
    testing::Values(
        FaceCase{"DefaultMan", "m1", 2, 0}, FaceCase{"Woman5", "w5", 0, 14},
        FaceCase{"Woman3", "w3", 0, 12}, FaceCase{"Man9", "m9", 0, 8},
        FaceCase{"Man10", "m10", 0, 9}, FaceCase{"Woman10", "w10", 0, 19},
        FaceCase{"Man11FallsToZero", "m11", 1, 0}, FaceCase{"Man12FallsToZero", "m12", 2, 0},
        FaceCase{"Woman12FallsToFirstWoman", "w12", 2, 10}, FaceCase{"UnknownLetter", "x99", 0, 0},
        FaceCase{"Man0", "m0", 2, 0}, FaceCase{"Woman00", "w00", 2, 10},
        FaceCase{"EmptyTakesTier", "", 2, 2}, FaceCase{"LetterAloneTakesTier", "w", 1, 11},
        FaceCase{"LongCodeTakesTier", "m1234", 2, 2}, FaceCase{"NotDigitsTakesTier", "mx", 1, 1},
        FaceCase{"SignIsNotADigit", "w-1", 2, 12}, FaceCase{"UpperCaseIsAMan", "W5", 0, 4},
        FaceCase{"HighByte", "w\xB9", 0, 10}, FaceCase{"TierOutOfRange", "", 37, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// NameCaption puts the title in brackets before the nick name and keeps empty brackets when there
// is no title. CoinCaption prints the full unsigned amount, all 20 digits of UINT64_MAX.
TEST(Captions, NameCoinsLevel) {
    PlayerProfile p = ParseProfile(SeatInfoFrame());
    EXPECT_EQ(NameCaption(p), QStringLiteral("[大师] 张三丰"));
    EXPECT_EQ(CoinCaption(p), QStringLiteral("123456金币"));
    EXPECT_EQ(LevelCaption(p), QStringLiteral("新手上路"));
    p.Title.clear();
    p.Coins = UINT64_MAX;
    EXPECT_EQ(NameCaption(p), QStringLiteral("[] 张三丰"));
    EXPECT_EQ(CoinCaption(p), QStringLiteral("18446744073709551615金币"));
}

} // namespace
} // namespace drovash
