/*
 * Tests the login and reconnect replies: an admitted login opens the table, posts 0x303 to the
 * hall, prints a status and a welcome line and loads up to two ad panes, while each refusal ends
 * the client. LoginReply builds a command 18 frame with the result byte, the turn time at byte 11
 * and an address from byte 16. The tests read the outcome from the state, the recording roles and
 * the two system lines.
 */
#include "protocol/login_reply_frame.h"
#include "table/login_replies.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace drovash {
namespace {

// Copies at most 100 bytes of the address, without its terminating zero.
Frame LoginReply(std::uint8_t result, std::uint8_t turnTime = 25, const char *ad = "") {
    Frame frame = CommandFrame(18, result);
    frame[11] = turnTime;
    std::memcpy(frame.data() + 16, ad, std::min<std::size_t>(std::strlen(ad), 100));
    return frame;
}

TEST(LoginReply, AdmittedOpensTheTable) {
    HandlerFixture f;
    f.state.AwaitingLogin = true;
    // Pane 1 gets the address from the frame and pane 2 a page on the operator site, in that
    // order.
    ASSERT_TRUE(f.Dispatch(LoginReply(1, 25, "https://ads.example/p?x=1")));
    EXPECT_TRUE(f.state.LoginOk);
    EXPECT_FALSE(f.state.AwaitingLogin);
    EXPECT_TRUE(f.keepAlive.IsActive());
    EXPECT_EQ(f.state.TurnTime, 25);
    EXPECT_EQ(f.roles.hallPosts, std::vector<std::uint32_t>{0x303});
    EXPECT_EQ(f.Lines(0), QStringList{u"连接服务器成功！"_qs});
    EXPECT_EQ(f.Lines(1), QStringList{u"欢迎进入www.kelvra.example"_qs});
    ASSERT_EQ(f.roles.navigations.size(), 2u);
    EXPECT_EQ(f.roles.navigations[0], std::make_pair(1, u"https://ads.example/p?x=1"_qs));
    EXPECT_EQ(f.roles.navigations[1].first, 2);
    EXPECT_TRUE(f.roles.navigations[1].second.endsWith(u"/ad/adzop.php"_qs));
}

TEST(LoginReply, SmallLayoutGetsTheSmallAdPage) {
    HandlerFixture f;
    // A UnitX of 0.78125 selects the _86 ad page; with no address in the frame only pane 2 is
    // loaded.
    f.state.UnitX = 0.78125f;
    f.Dispatch(LoginReply(1));
    ASSERT_EQ(f.roles.navigations.size(), 1u) << "no address, no first pane";
    EXPECT_TRUE(f.roles.navigations[0].second.endsWith(u"/ad/adzop_86.php"_qs));
}

TEST(LoginReply, TheSecondPaneAndTheWelcomeLineComeFromTheOperatorSite) {
    HandlerFixture f;
    f.context.site = OperatorSite(u"127.0.0.1:4080"_qs);
    // Calling HandleLoginReply directly skips the dispatcher, so only the reply's own effects are
    // checked.
    HandleLoginReply(f.context, LoginReply(1));
    EXPECT_EQ(f.Lines(1), QStringList{u"欢迎进入127.0.0.1:4080"_qs});
    ASSERT_EQ(f.roles.navigations.size(), 1u);
    EXPECT_EQ(f.roles.navigations[0], std::make_pair(2, u"http://127.0.0.1:4080/ad/adzop.php"_qs));
}

TEST(LoginReply, ANamedSiteIsWelcomedByItsNameAndServesItsPages) {
    HandlerFixture f;
    // A site given as a name followed by an address is welcomed by the name and builds its pages
    // from the address.
    f.context.site = OperatorSite(u"练习场 http://127.0.0.1:4080"_qs);
    HandleLoginReply(f.context, LoginReply(1));
    EXPECT_EQ(f.Lines(1), QStringList{u"欢迎进入练习场"_qs});
    ASSERT_EQ(f.roles.navigations.size(), 1u);
    EXPECT_EQ(f.roles.navigations[0], std::make_pair(2, u"http://127.0.0.1:4080/ad/adzop.php"_qs));
}

TEST(LoginReply, WithoutAnOperatorSiteTheSecondPaneStaysEmpty) {
    HandlerFixture f;
    // An empty operator site drops both the welcome line and pane 2, leaving only the frame's
    // address in pane 1.
    f.context.site = OperatorSite(QString());
    HandleLoginReply(f.context, LoginReply(1, 20, "http://ads.example/a.html"));
    EXPECT_TRUE(f.Lines(1).isEmpty());
    ASSERT_EQ(f.roles.navigations.size(), 1u);
    EXPECT_EQ(f.roles.navigations[0].first, 1);
}

TEST(LoginReply, AutomaticPlayKeepsTheTurnTimeAtZero) {
    HandlerFixture f;
    f.state.AutoPlay = true;
    f.Dispatch(LoginReply(1, 30));
    EXPECT_EQ(f.state.TurnTime, 0);
}

TEST(LoginReply, OnlyWebAddressesReachTheFirstPane) {
    // Each address is kept in AdPageUrl as sent, but none passes as a web address, so only pane 2
    // is loaded.
    for (const char *address : {"file:///etc/passwd", "javascript:alert(1)", "ftp://x.example/",
                                "http:nohost", "not an address", "http://x.example/\x01"}) {
        HandlerFixture f;
        f.Dispatch(LoginReply(1, 20, address));
        EXPECT_EQ(f.state.AdPageUrl, QString::fromLatin1(address));
        ASSERT_EQ(f.roles.navigations.size(), 1u) << address;
        EXPECT_EQ(f.roles.navigations[0].first, 2);
    }
}

TEST(LoginReply, TheAddressStopsAtByte115) {
    Frame frame = LoginReply(1);
    // 120 non-zero bytes from byte 16 run past the limit, so the address is cut at 100 characters,
    // bytes 16 to 115.
    std::memset(frame.data() + 16, 'a', 120);
    EXPECT_EQ(AdPageAddress(frame).size(), 100);
}

struct RefusalCase {
    const char *name;
    std::uint8_t result;
    QString line;
};

void PrintTo(const RefusalCase &c, std::ostream *os) {
    *os << c.name;
}

class LoginRefused : public testing::TestWithParam<RefusalCase> {};

TEST_P(LoginRefused, PostsConnectingRestoresTheHallAndEnds) {
    HandlerFixture f;
    // Every refusal returns false and posts 0x16 to the hall instead of 0x303.
    EXPECT_FALSE(f.Dispatch(LoginReply(GetParam().result)));
    EXPECT_FALSE(f.state.LoginOk);
    EXPECT_FALSE(f.state.AwaitingLogin);
    EXPECT_EQ(f.roles.hallPosts, std::vector<std::uint32_t>{0x16});
    EXPECT_EQ(f.Lines(0), QStringList{GetParam().line});
    EXPECT_EQ(f.roles.events, (std::vector<std::string>{"RestoreHall", "EndProgram"}));
}

INSTANTIATE_TEST_SUITE_P(
    Results, LoginRefused,
    testing::Values(RefusalCase{"StartFailed", 2, u"启动游戏失败，请重新在大厅就座后进入游戏！"_qs},
                    RefusalCase{"NotVerified", 3, u"验证错误，请重新在大厅就座后进入游戏！"_qs},
                    RefusalCase{"Zero", 0, u"验证错误，请重新在大厅就座后进入游戏！"_qs}),
    [](const auto &param) { return std::string(param.param.name); });

TEST(ReconnectReply, AcceptedCarriesOn) {
    HandlerFixture f;
    // A stale second system line is set up so the accepted reconnect can be seen clearing it.
    f.form.ShowSystemLine(1, u"old"_qs);
    ASSERT_TRUE(f.Dispatch(CommandFrame(29, 1)));
    EXPECT_TRUE(f.state.LoginOk);
    EXPECT_TRUE(f.state.Reconnected);
    EXPECT_EQ(f.Lines(0), QStringList{u"正在重连服务器，请等待...！"_qs});
    EXPECT_TRUE(f.Lines(1).isEmpty());
}

TEST(ReconnectReply, RefusedTellsTheUserAndEnds) {
    HandlerFixture f;
    // A refused reconnect tells the user in a message box rather than a system line.
    EXPECT_FALSE(f.Dispatch(CommandFrame(29, 0)));
    EXPECT_EQ(f.roles.messages, QStringList{u"重连服务器失败，退出后请重新入座！"_qs});
    EXPECT_EQ(f.roles.events, (std::vector<std::string>{"RestoreHall", "EndProgram"}));
}

} // namespace
} // namespace drovash
