// A real table inside a Wayland session: run by the session test under a
// headless compositor, with Qt's Wayland plugin and no X display. A protocol
// error from the compositor ends this process, which the session test sees.

#include "chat/chat_windows.h"
#include "chat/speech_bubble.h"
#include "chat/table_chat.h"
#include "display/main_form.h"
#include "panels/score.h"
#include "panels/side_panels.h"
#include "protocol/gbk_text.h"
#include "shell/table_dialogs.h"
#include "support/table_fixture.h"
#include "table/seat_frames.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::LaunchLineFor;
using testing::TableFixture;

QString shotPath; // where the table after a bubble's fade is saved, if given
// The platform the session gives; the same check also runs under X for its
// screenshot.
QString platform = QStringLiteral("wayland");

// Waits for the compositor to ask for the next frames of `window`: it has
// then taken what the client committed before, and a protocol error would
// have ended this process.
class FrameWatch : public QObject {
public:
    explicit FrameWatch(QWindow &window) : window_(window) { window_.installEventFilter(this); }

    bool Next() {
        for (int frame = 0; frame < 3; ++frame) {
            asked_ = false;
            window_.requestUpdate();
            if (!QTest::qWaitFor([&] { return asked_; }, 30000))
                return false;
        }
        return true;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == &window_ && event->type() == QEvent::UpdateRequest)
            asked_ = true;
        return QObject::eventFilter(watched, event);
    }

private:
    QWindow &window_;
    bool asked_ = false;
};

Frame SpokenLine(std::uint8_t speaker, const QString &text) {
    Frame frame{};
    frame[3] = 19;
    frame[5] = 1; // with a bubble
    frame[6] = speaker;
    WriteGbkText(frame, {16, 200}, text);
    return frame;
}

struct WaylandTable : TableFixture {
    WaylandTable() : TableFixture(QStringLiteral("Quenmere"), false, QSize(1280, 1024)) {
        ownChat = true;
        table = MakeTable();
        table->Start(LaunchLineFor(server.Port()));
        TickUntil([&] { return server.Frames().size() == 1; });
        server.Send(testing::AdmittedFrame());
        TickUntil([&] { return table->state.LoginOk; });
        table->state.Player[0].Seat = 2;
    }
    MainForm &form() { return table->mainForm(); }
    QWindow *window() { return form().windowHandle(); }
};

TEST(WaylandTable, PlaysThroughSeatingBoardsChatAndTheBossKey) {
    ASSERT_TRUE(QGuiApplication::platformName().startsWith(platform))
        << QGuiApplication::platformName().toStdString();
    WaylandTable t;
    MainForm &form = t.form();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, 30000));
    FrameWatch frames(*t.window());
    const auto RoundTrip = [&](const char *after) {
        ASSERT_TRUE(frames.Next()) << "the compositor draws the table after " << after;
    };
    RoundTrip("the first showing");

    // The third seat brings the table forward; the compositor keeps us.
    for (const Frame &seat : {SeatInfoFrame(2, 2, "alice", u"小明"_qs, 1200, false),
                              SeatInfoFrame(2, 4, "left", u"阿花"_qs, 5600, false),
                              SeatInfoFrame(2, 1, "right", u"老王"_qs, 9000, false)})
        t.server.Send(seat);
    ASSERT_TRUE(t.TickUntil([&] { return t.table->state.PlayerCount == 3; }));
    form.repaint();
    RoundTrip("the third seat");
    EXPECT_FALSE(form.isMaximized());
    EXPECT_EQ(form.size(), QSize(1040, 796));

    // The boards and the chat window sit at their places on the table.
    t.table->dialogs().ShowScoreBoard();
    Score &score = t.table->panels().score();
    ASSERT_TRUE(score.isVisible());
    EXPECT_EQ(score.parentWidget(), &form);
    EXPECT_EQ(score.geometry().center(), form.rect().center()) << "centred on the table";
    score.hide();
    QTest::mouseClick(t.window(), Qt::LeftButton, {},
                      form.Lbchat->mapTo(&form, form.Lbchat->rect().center()));
    auto &chat = dynamic_cast<TableChat &>(t.table->context().chat);
    TalkWindow &talk = chat.Talk();
    ASSERT_TRUE(talk.isVisible());
    EXPECT_EQ(talk.parentWidget(), &form);
    EXPECT_EQ(talk.pos(),
              QPoint(static_cast<int>(0.3 * form.width()), static_cast<int>(0.66 * form.height())));
    talk.hide();
    RoundTrip("the chat window");

    // A bubble fades and leaves the table as it was.
    form.repaint();
    const QImage before = form.grab().toImage();
    t.server.Send(SpokenLine(4, u"left说道： 快点吧"_qs));
    ASSERT_TRUE(t.TickUntil([&] { return chat.Bubble(1) && !chat.Bubble(1)->Parked(); }));
    SpeechBubble *bubble = chat.Bubble(1);
    for (int i = 0; i < 20; ++i) {
        t.clock.Advance(0.1);
        bubble->tmrFadeIn().Fire();
    }
    EXPECT_NE(form.grab().toImage().copy(bubble->geometry()), before.copy(bubble->geometry()))
        << "the bubble shows";
    for (int i = 0; i < 100 && !bubble->Parked(); ++i) {
        t.clock.Advance(0.1);
        bubble->tmrFadeIn().Fire();
    }
    ASSERT_TRUE(bubble->Parked());
    EXPECT_TRUE(bubble->isHidden());
    form.repaint();
    RoundTrip("the bubble's fade start");
    const QImage after = form.grab().toImage();
    // The spoken line also shows in the system lines; the bubble's place is as before.
    const QRect place = bubble->geometry();
    EXPECT_EQ(after.copy(place), before.copy(place)) << "nothing of the bubble stays";
    if (!shotPath.isEmpty()) {
        EXPECT_TRUE(after.save(shotPath));
    }

    // Dealt, our turn; F1 hides the table and plays for us; the window
    // shown again gives the turns back.
    t.server.Send(testing::DealFrame());
    ASSERT_TRUE(t.TickUntil([&] { return t.table->state.InHand && t.table->state.DealDone; }));
    Frame lead{};
    lead[3] = 6;
    lead[11] = 2;
    lead[15] = 1;
    t.server.Send(lead);
    ASSERT_TRUE(t.TickUntil([&] { return t.table->state.MyPlayTurn; }));
    // To the table window's widget: Qt's Wayland plugin stumbles over a key
    // made up for a line edit in a session without a keyboard.
    QTest::keyClick(&form, Qt::Key_F1);
    ASSERT_TRUE(t.table->state.AutoPlay);
    ASSERT_TRUE(t.table->state.HiddenAway);
    // What the compositor delivers when the player brings the table back: the
    // keyboard goes, then comes again; no state change from minimised.
    QEvent away(QEvent::WindowDeactivate);
    QApplication::sendEvent(&form, &away);
    QEvent back(QEvent::WindowActivate);
    QApplication::sendEvent(&form, &back);
    EXPECT_FALSE(t.table->state.AutoPlay) << "the player plays by hand again";
    EXPECT_FALSE(t.table->state.HiddenAway);
    EXPECT_EQ(t.table->state.TurnTime, 25);
    EXPECT_FALSE(form.isMinimized());
    t.server.Send(lead);
    ASSERT_TRUE(t.TickUntil([&] { return t.table->state.MyPlayTurn; }));
    EXPECT_FALSE(t.table->state.AutoPlay) << "the next turn is the player's own";
}

} // namespace
} // namespace drovash

int main(int argc, char **argv) {
    // The platform is the session's: Wayland, as a desktop would pick it.
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (QString arg = QString::fromLocal8Bit(argv[i]); arg.startsWith(u"--shot="))
            drovash::shotPath = arg.mid(7);
        else if (arg.startsWith(u"--platform="))
            drovash::platform = arg.mid(11);
    return RUN_ALL_TESTS();
}
