/*
 * Tests the launch-line parser: which lines count as empty or malformed, how the zero-turn-time
 * field and a trailing spectator value set their flags, and which field lands in which LaunchLine
 * member. It also tests ParseInt16's accepted range and input forms, and how JoinCommandLine joins
 * arguments. The Line helper builds a valid line, and each case changes one part of it.
 */
#include "shell/launch_line.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

// A normal line: thirteen fields, each followed by "$"; field 11 and the port vary.
QString Line(const QString &zero = u"0"_qs, const QString &port = u"4000"_qs,
             const QString &proxyType = u"0"_qs) {
    // The fields in order are user, token, host, port, room, proxy type, proxy host, proxy port,
    // proxy user, proxy password, zero, hall title and caption. Thirteen fields each end in "$",
    // so anything added after the final "$" is read as the spectator seat, as the Spectator case
    // shows.
    return u"alice$0123456789abcdef0123456789abcdef$127.0.0.1$"_qs + port + u"$快乐房间$"_qs +
           proxyType + u"$proxy.local$1080$pu$pp$"_qs + zero + u"$My Hall$Table 7$"_qs;
}

// One parser case. zeroTurnTime and spectator are only compared when error is LaunchError::None.
struct LineCase {
    const char *name;
    QString line;
    LaunchError error;
    bool zeroTurnTime;
    bool spectator;
};

// Prints only the case name, so gtest does not try to print the QString.
void PrintTo(const LineCase &c, std::ostream *os) {
    *os << c.name;
}

class LaunchLines : public testing::TestWithParam<LineCase> {};

// ASSERT stops a wrong error kind before the flags are read, and a rejected line's flags are not
// checked at all.
TEST_P(LaunchLines, Parse) {
    const LineCase &c = GetParam();
    const LaunchParse parse = ParseLaunchLine(c.line);
    ASSERT_EQ(parse.error, c.error);
    if (c.error == LaunchError::None) {
        EXPECT_EQ(parse.line.ZeroTurnTime, c.zeroTurnTime);
        EXPECT_EQ(parse.line.IsSpectator, c.spectator);
    }
}

// ZeroTurnTime is true for "1", "1.0", "01" and "1abc", which all begin with the value one, and
// false for "2", empty text and "yes". The port cases are rejected for letters, zero, a fraction,
// or 40000, which is above 32767, the largest value ParseInt16 accepts. A proxy type that is not
// numeric, only ten fields, or a missing final "$" also make the line malformed.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaunchLines,
    testing::Values(
        LineCase{"Normal", Line(), LaunchError::None, false, false},
        LineCase{"SurroundingBlanks", u"  "_qs + Line() + u"  "_qs, LaunchError::None, false,
                 false},
        LineCase{"ZeroTurnTimeOne", Line(u"1"_qs), LaunchError::None, true, false},
        LineCase{"ZeroTurnTimeOnePointZero", Line(u"1.0"_qs), LaunchError::None, true, false},
        LineCase{"ZeroTurnTimeLeadingZero", Line(u"01"_qs), LaunchError::None, true, false},
        LineCase{"ZeroTurnTimeNumberThenText", Line(u"1abc"_qs), LaunchError::None, true, false},
        LineCase{"ZeroTurnTimeTwo", Line(u"2"_qs), LaunchError::None, false, false},
        LineCase{"ZeroTurnTimeEmpty", Line(u""_qs), LaunchError::None, false, false},
        LineCase{"ZeroTurnTimeText", Line(u"yes"_qs), LaunchError::None, false, false},
        LineCase{"Spectator", Line() + u"2"_qs, LaunchError::None, false, true},
        LineCase{"Empty", u""_qs, LaunchError::Empty, false, false},
        LineCase{"OnlyBlanks", u"   "_qs, LaunchError::Empty, false, false},
        LineCase{"TenFields", u"a$b$c$4000$r$0$h$1$u$p$"_qs, LaunchError::Malformed, false, false},
        LineCase{"LastFieldWithoutDollar", Line().chopped(1), LaunchError::Malformed, false, false},
        LineCase{"PortTooLarge", Line(u"0"_qs, u"40000"_qs), LaunchError::Malformed, false, false},
        LineCase{"PortLetters", Line(u"0"_qs, u"port"_qs), LaunchError::Malformed, false, false},
        LineCase{"PortZero", Line(u"0"_qs, u"0"_qs), LaunchError::Malformed, false, false},
        LineCase{"PortFraction", Line(u"0"_qs, u"40.5"_qs), LaunchError::Malformed, false, false},
        LineCase{"ProxyTypeText", Line(u"0"_qs, u"4000"_qs, u"socks"_qs), LaunchError::Malformed,
                 false, false}),
    [](const auto &param) { return std::string(param.param.name); });

TEST(LaunchLine, FieldsLandWhereTheyBelong) {
    const LaunchLine line = ParseLaunchLine(Line()).line;
    EXPECT_EQ(line.UserId, u"alice"_qs);
    EXPECT_EQ(line.SessionToken.size(), 32);
    EXPECT_EQ(line.ServerHost, u"127.0.0.1"_qs);
    EXPECT_EQ(line.ServerPort, 4000);
    EXPECT_EQ(line.RoomName, u"快乐房间"_qs);
    EXPECT_EQ(line.ProxyType, 0);
    EXPECT_EQ(line.ProxyHost, u"proxy.local"_qs);
    EXPECT_EQ(line.ProxyPort, 1080);
    EXPECT_EQ(line.ProxyUser, u"pu"_qs);
    EXPECT_EQ(line.ProxyPassword, u"pp"_qs);
    EXPECT_EQ(line.HallTitle, u"My Hall"_qs);
    EXPECT_EQ(line.WindowCaption, u"Table 7"_qs);
}

TEST(LaunchLine, SpectatorSeatFollowsTheLastDollar) {
    // The text after the last "$" becomes the spectator seat as a double, so "2" gives 2.0.
    EXPECT_EQ(ParseLaunchLine(Line() + u"2"_qs).line.SpectatorSeat, 2.0);
}

// ParseInt16 accepts exactly -32768 to 32767 and trims surrounding blanks. It rejects 32768, a
// twenty-digit overflow, empty text, a lone sign and full-width digits.
TEST(LaunchLine, StrictInt16) {
    EXPECT_EQ(ParseInt16(u"32767"_qs), 32767);
    EXPECT_EQ(ParseInt16(u"-32768"_qs), -32768);
    EXPECT_EQ(ParseInt16(u" 80 "_qs), 80);
    EXPECT_FALSE(ParseInt16(u"32768"_qs));
    EXPECT_FALSE(ParseInt16(u"99999999999999999999"_qs));
    EXPECT_FALSE(ParseInt16(u""_qs));
    EXPECT_FALSE(ParseInt16(u"-"_qs));
    EXPECT_FALSE(ParseInt16(u"１２"_qs)) << "full-width digits are not numbers here";
}

TEST(LaunchLine, CommandLineIsJoinedWithSingleBlanks) {
    // The blank-only third argument leaves no trailing blank, and the "$" signs inside the other
    // arguments are kept as they are.
    EXPECT_EQ(JoinCommandLine({u"a$b"_qs, u"c$"_qs, u" "_qs}), u"a$b c$"_qs);
}

} // namespace
} // namespace drovash
