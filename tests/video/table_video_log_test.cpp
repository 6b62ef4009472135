// The video's debug log: the lines a table writes about the relay login, the
// linking of the players and the frames, when the log is on.

#include "display/main_form.h"
#include "display/picture_cache.h"
#include "state/clock.h"
#include "state/table_state.h"
#include "support/fake_p2p_socket.h"
#include "video/table_video.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace drovash::testing {
namespace {

// Each test gets a table with users in seats 0 to 2. The last hook appends every line the video
// writes to log, so a test can compare the whole sequence of lines in order.
struct LoggedVideo {
    TableState table;
    MainForm form;
    PictureCache pictures;
    ManualClock clock;
    FakeP2PSocket socket;
    QStringList log;
    // video is declared after every member it is given, so those members are built before it and
    // destroyed after it.
    TableVideo video{table,
                     form,
                     pictures,
                     clock,
                     socket,
                     TableVideoSettings{8888, CaptureSource::TestPattern, {}, true, {}},
                     TableVideoHooks{{}, {}, {}, {}, [this](const QString &line) { log << line; }}};

    // Only seats 1 and 2 show up in the expected lines below; seat 0's user is never linked or
    // requested.
    LoggedVideo() {
        table.Player[0].UserId = u"alice"_qs;
        table.Player[1].UserId = u"bob"_qs;
        table.Player[2].UserId = u"carol"_qs;
    }
};

TEST(VideoLog, TheLoginTheCatchUpAndTheLossAreWritten) {
    LoggedVideo v;
    // Server state 2 gives the login line first, then a connect line and a video request line for
    // seat 1, then the same pair for seat 2.
    v.socket.ReportServerState(2);
    EXPECT_EQ(v.log, (QStringList{u"用户登陆FWQ成功"_qs, u"补充连接-1-bob"_qs,
                                  u"补充发送请求视频-1-bob"_qs, u"补充连接-2-carol"_qs,
                                  u"补充发送请求视频-2-carol"_qs}));
    // The log is cleared so the next expectation holds only what the loss of the server writes.
    v.log.clear();
    // State 0 writes the disconnect line and then one status line for each of seats 1 and 2, in
    // seat order.
    v.socket.ReportServerState(0);
    EXPECT_EQ(v.log, (QStringList{u"与FWQ断开连接"_qs, u"断开连接时的状态：1-bob"_qs,
                                  u"断开连接时的状态：2-carol"_qs}));
}

TEST(VideoLog, ASeatedPlayerIsNumberedBeforeTheRequest) {
    LoggedVideo v;
    v.socket.ReportServerState(2);
    // bob is listed with number 1 before the link, so seat 1 takes the branch for a number that
    // already exists. carol has no entry, so seat 2 writes the new-number line instead.
    v.socket.peers = {{{u"bob"_qs, 1}, {}}};
    // This drops the login lines, so only the lines of each LinkPlayer call are compared.
    v.log.clear();
    v.video.LinkPlayer(1);
    EXPECT_EQ(v.log, (QStringList{u"编号-1-bob"_qs, u"编号(已经存在，调整)-1"_qs,
                                  u"编号(调整赋值)-1"_qs, u"请求视频-1-bob"_qs}));
    v.log.clear();
    v.video.LinkPlayer(2);
    EXPECT_EQ(v.log,
              (QStringList{u"编号-2-carol"_qs, u"新编号条件 -carol"_qs, u"请求视频-2-carol"_qs}));
}

} // namespace
} // namespace drovash::testing
