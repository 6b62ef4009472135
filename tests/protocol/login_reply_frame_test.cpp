/*
 * Checks DecodeLoginReplyFrame, which reads the result at byte 15, the turn seconds at byte 11,
 * and the ad page address as one character per byte from offset 16. The address ends at its first
 * zero or at the end of its field at byte 115. ReconnectResult must read the same result from the
 * same frame.
 */
#include "protocol/frame_bytes.h"
#include "protocol/login_reply_frame.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::FrameBytes;

struct LoginReplyCase {
    const char *name;
    FrameBytes frame;
    std::uint8_t result;
    std::uint8_t turnSeconds;
    QString adPageAddress;
};

void PrintTo(const LoginReplyCase &c, std::ostream *os) {
    *os << c.name;
}

// Byte 3 holds 18 in the first row but is not among the checked fields. The 120 'a's overrun the
// address field, and only the 100 bytes up to 115 are read. With 0xFF everywhere, the address is
// 100 U+00FF characters, since no zero ends it.
const LoginReplyCase LoginReplyCases[] = {
    {"AdmittedWithAnAdPage",
     {.bytes = {{3, 18}, {11, 25}, {15, 1}}, .texts = {{16, "http://ads.example/a"}}},
     LoginResult::Admitted,
     25,
     QStringLiteral("http://ads.example/a")},
    {"StartFailedWithoutAnAddress", {.bytes = {{15, 2}}}, LoginResult::StartFailed, 0, {}},
    {"AddressEndsAtItsFirstZero",
     {.bytes = {{15, 1}}, .texts = {{16, std::string("abc\0def", 7)}}},
     LoginResult::Admitted,
     0,
     QStringLiteral("abc")},
    {"AddressEndsWithItsFieldAtByte115",
     {.texts = {{16, std::string(120, 'a')}}},
     0,
     0,
     QString(100, u'a')},
    {"BytesOf255StayWhole", {.background = 0xFF}, 255, 255, QString(100, QChar(0xFF))},
};

class DecodeLoginReply : public ::testing::TestWithParam<LoginReplyCase> {};

TEST_P(DecodeLoginReply, NamesEveryField) {
    const LoginReplyCase &c = GetParam();
    const Frame frame = c.frame.Build();
    const LoginReplyFields fields = DecodeLoginReplyFrame(frame);
    EXPECT_EQ(fields.result, c.result);
    EXPECT_EQ(fields.turnSeconds, c.turnSeconds);
    EXPECT_EQ(fields.adPageAddress, c.adPageAddress);
    EXPECT_EQ(ReconnectResult(frame), c.result) << "the reconnect reply's result sits alike";
}

INSTANTIATE_TEST_SUITE_P(Cases, DecodeLoginReply, ::testing::ValuesIn(LoginReplyCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace drovash
