// The score and history boards follow the players who sit down, whenever
// they come.

#include "panels/hero.h"
#include "panels/score.h"
#include "panels/side_panels.h"
#include "protocol/gbk_text.h"
#include "shell/table_dialogs.h"
#include "support/table_fixture.h"
#include "table/profile_decoder.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <cstring>

namespace drovash {
namespace {

using testing::TableFixture;

// The seat-info frame of a player at `seat` with `nick`, as received by the
// player at seat 1.
Frame SeatInfo(std::uint8_t seat, const QString &nick, const char *account) {
    // Value-initialised, so every byte not written below stays zero and ends each copied string.
    Frame frame{};
    frame[FrameAt::Command] = 20;
    frame[SeatInfoAt::ReceiverSeat] = 1;
    const QByteArray name = ToGbk(nick);
    // The GBK bytes of the nick are copied without a terminator and cut at 31 bytes, so a longer
    // nick arrives truncated.
    std::memcpy(frame.data() + SeatInfoAt::NickName, name.constData(),
                static_cast<std::size_t>(std::min<qsizetype>(name.size(), 31)));
    // The account goes in at its strlen; the zeroed frame supplies the end.
    std::memcpy(frame.data() + SeatInfoAt::Account, account, std::strlen(account));
    // The sitting player's seat travels in Spare5, while ReceiverSeat above always names seat 1.
    frame[SeatInfoAt::Spare5] = seat;
    return frame;
}

TEST(Boards, NamesOfPlayersWhoSitDownAfterTheBoardsOpenedShowWhole) {
    TableFixture f;
    f.table->Start(testing::LaunchLineFor(f.server.Port()));
    ASSERT_TRUE(f.TickUntil([&] { return f.server.Frames().size() == 1; }));
    f.server.Send(testing::AdmittedFrame());
    ASSERT_TRUE(f.TickUntil([&] { return f.table->state.LoginOk; }));
    f.server.Send(SeatInfo(1, QStringLiteral("me"), "alice"));
    ASSERT_TRUE(f.TickUntil([&] { return f.table->state.Player[0].Seat == 1; }));
    // Both boards are opened before the second player sits, so the checks below are on boards that
    // must take up a late arrival.
    f.table->dialogs().ToggleHistoryBoard();
    f.table->dialogs().ShowScoreBoard();

    const QString longNick = QStringLiteral("远方来的一位牌友阿右");
    f.server.Send(SeatInfo(4, longNick, "carol"));
    ASSERT_TRUE(f.TickUntil([&] { return f.table->state.PlayerCount >= 2; }));
    // The newcomer's view slot is not fixed by seat 4, so views 1 and 2 are searched by nickname;
    // a view of 0 means the profile never arrived.
    int view = 0;
    for (int v = 1; v <= 2; ++v)
        if (f.table->state.Profile[static_cast<std::size_t>(v)].NickName == longNick)
            view = v;
    ASSERT_NE(view, 0);
    const auto at = static_cast<std::size_t>(view);
    for (QLabel *label : {f.table->panels().hero().ID[at], f.table->panels().score().ID[at]}) {
        EXPECT_EQ(label->text(), longNick);
        // The label must be at least as wide as the nick's full advance, so nothing is elided; the
        // window's object name tells which board failed.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(longNick))
            << label->window()->objectName().toStdString();
    }
}

} // namespace
} // namespace drovash
