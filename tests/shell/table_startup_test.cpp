/*
 * Launches tables from good and broken launch lines against a loopback server. Each test checks
 * what Start returns, the state read from the line, the messages the hall link hears, and the
 * client's terminations and warnings. A good line connects, sends one login frame and leaves the
 * table awaiting the login. A refused line returns false and terminates once, and only some
 * failures send the hall 0x112 with 0xF120.
 */
#include "display/main_form.h"
#include "protocol/outbound_frames.h"
#include "shell/hall_link.h"
#include "support/table_fixture.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::LaunchLineFor;
using testing::TableFixture;
using testing::WaitUntil;

TEST(TableStartup, ANormalLaunchConnectsAndTheHallHearsConnectingThenConnected) {
    TableFixture f;
    ASSERT_TRUE(f.table->Start(LaunchLineFor(f.server.Port())));
    EXPECT_EQ(f.table->hall().Title(), u"Quenmere"_qs);
    EXPECT_FALSE(f.table->state.ZeroTurnTime);
    EXPECT_EQ(f.table->state.TurnTime, 20);
    EXPECT_EQ(f.table->mainForm().Sysmsg[0]->item(0)->text(), u"正在连接服务器..."_qs);
    // 272 bytes make one whole frame, the login.
    ASSERT_TRUE(f.TickUntil([&] { return f.server.received.size() >= 272; }));
    ASSERT_TRUE(WaitUntil([&] { return f.hall->Heard(0x303); }));
    const auto messages = f.hall->Messages();
    EXPECT_EQ(messages.front(), 0x16u);
    EXPECT_EQ(messages.back(), 0x303u);
    const Frame login = f.server.Frames().at(0);
    EXPECT_EQ(login, *BuildLoginFrame("alice", testing::TestToken.toStdString()));
    EXPECT_TRUE(f.table->state.AwaitingLogin);
    EXPECT_EQ(f.terminations, 0);
}

TEST(TableStartup, ZeroTurnTimeKeepsTheHallTitleAndCaption) {
    TableFixture f(u"大厅 #2"_qs);
    // With these arguments TurnTime comes out 0, and the hall title given to both the fixture and
    // the line is kept as it is.
    ASSERT_TRUE(f.table->Start(LaunchLineFor(f.server.Port(), u"1"_qs, u"0"_qs, u"大厅 #2"_qs)));
    EXPECT_EQ(f.table->hall().Title(), u"大厅 #2"_qs);
    EXPECT_EQ(f.table->mainForm().windowTitle(), u"Caption"_qs);
    EXPECT_EQ(f.table->state.TurnTime, 0);
    ASSERT_TRUE(f.TickUntil([&] { return f.hall->Heard(0x303); }));
}

TEST(TableStartup, ProxyTypeThreeMakesNoConnection) {
    TableFixture f;
    ASSERT_TRUE(f.table->Start(LaunchLineFor(f.server.Port(), u"0"_qs, u"3"_qs)));
    // After twenty ticks with proxy type 3, no connection has been accepted and the system list
    // still has its single line.
    f.Ticks(20);
    EXPECT_EQ(f.server.Accepted(), 0);
    EXPECT_EQ(f.table->mainForm().Sysmsg[0]->count(), 1);
    EXPECT_EQ(f.terminations, 0);
}

// restoresHall says whether the hall must hear 0x112 with 0xF120; an empty warning means no
// warning is expected.
struct FailureCase {
    const char *name;
    QString line;
    bool restoresHall;
    QString warning;
};

void PrintTo(const FailureCase &c, std::ostream *os) {
    *os << c.name;
}

class TableStartupFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(TableStartupFailure, EndsTheClient) {
    const FailureCase &c = GetParam();
    TableFixture f;
    EXPECT_FALSE(f.table->Start(c.line));
    EXPECT_EQ(f.terminations, 1);
    EXPECT_EQ(f.warnings, c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
    // A predicate that is never true only waits, so a late hall message is counted before the
    // check.
    WaitUntil([] { return false; }, 50);
    EXPECT_EQ(f.hall->Heard(0x112, 0xF120), c.restoresHall);
}

// Only the empty line leaves the hall unrestored. Each other line changes one thing in a good
// line: too few fields, the port, a non-ASCII user id, or a full-width digit in the token.
INSTANTIATE_TEST_SUITE_P(
    Lines, TableStartupFailure,
    ::testing::Values(
        FailureCase{"Empty", u""_qs, false, u"本游戏需从游戏大厅中启动！"_qs},
        FailureCase{"TenFields", u"a$b$c$4000$r$0$h$1$u$p$"_qs, true, {}},
        FailureCase{"PortOutOfRange", LaunchLineFor(1).replace(u"$1$"_qs, u"$40000$"_qs), true, {}},
        FailureCase{
            "NonAsciiUserId", LaunchLineFor(4000).replace(u"alice"_qs, u"艾丽丝"_qs), true, {}},
        FailureCase{
            "NonAsciiToken", LaunchLineFor(4000).replace(u"0123"_qs, u"０123"_qs), true, {}}),
    [](const auto &param) { return std::string(param.param.name); });

TEST(TableStartup, ASecondCopyIsRefused) {
    TableFixture f;
    ASSERT_TRUE(f.table->Start(LaunchLineFor(f.server.Port())));
    // A second table made by the same fixture is refused while the first one runs.
    auto second = f.MakeTable();
    EXPECT_FALSE(second->Start(LaunchLineFor(f.server.Port())));
    EXPECT_EQ(f.warnings, QStringList{u"Drovash已经运行！"_qs});
    EXPECT_EQ(f.terminations, 1);
    ASSERT_TRUE(WaitUntil([&] { return f.hall->Heard(0x112, 0xF120); }));
}

} // namespace
} // namespace drovash
