/*
 * Tests how seat-info and ready frames fill the table. The fixture routes dispatched frames to
 * HandleSeatInfo and HandlePlayerReady, and SeatAll seats three players as seen from seat 2. The
 * checks cover the mapping of server seats to views, each place's labels and pictures, ignoring a
 * repeated player, and preparing the table once both opponents are ready. They also check that the
 * full table comes forward without being maximised and without platform warnings. WindowWatch
 * records the window's state changes and every Qt message while it lives.
 */
#include "display/picture_box.h"
#include "seat_frames.h"
#include "table/seating.h"
#include "table_fixture.h"

#include "display/window_system.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace drovash {
namespace {

// Every state the table window takes and every warning the platform gives
// while it is watched.
class WindowWatch : public QObject {
public:
    explicit WindowWatch(QWidget &window) : window_(window) {
        window_.installEventFilter(this);
        // The list is static because the message handler is a plain function pointer and can't
        // capture; clearing it drops messages from any earlier watch.
        warnings_.clear();
        previous_ = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { warnings_ << text; });
    }
    // Puts back the handler that was in place, so later tests log as before.
    ~WindowWatch() override { qInstallMessageHandler(previous_); }

    std::vector<Qt::WindowStates> states;
    QStringList Warnings() const { return warnings_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == &window_ && event->type() == QEvent::WindowStateChange)
            states.push_back(window_.windowState());
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &window_;
    QtMessageHandler previous_ = nullptr;
    static inline QStringList warnings_;
};

struct SeatingFixture : HandlerFixture {
    SeatingFixture() {
        // LayOut places the widgets before any frame arrives; the handlers are then hooked into
        // the dispatcher so Dispatch reaches them.
        LayOut();
        dispatcher.families.HandleSeatInfo = [this](const Frame &frame) {
            HandleSeatInfo(context, frame);
        };
        dispatcher.families.HandlePlayerReady = [this](const Frame &frame) {
            HandlePlayerReady(context, frame);
        };
    }
    void SeatAll(bool opponentsReady = false) {
        // Every frame names receiver seat 2, so the local player is at seat 2; seat 4 then takes
        // the left view and seat 1 the right.
        Dispatch(SeatInfoFrame(2, 2, "alice", u"小明"_qs, 1200, false));
        Dispatch(SeatInfoFrame(2, 4, "bob", u"阿花"_qs, 56000, opponentsReady, "w2"));
        Dispatch(SeatInfoFrame(2, 1, "carol", u"老王"_qs, 90000, opponentsReady));
    }
};

TEST(SeatInfo, FillsThePlacesByViewWithPicturesAndCaptions) {
    SeatingFixture f;
    f.SeatAll();
    EXPECT_EQ(f.state.Player[0].Seat, 2);
    EXPECT_EQ(f.state.Player[1].UserId, u"bob"_qs) << "the seat after ours sits on the left";
    EXPECT_EQ(f.state.Player[2].UserId, u"carol"_qs);
    EXPECT_EQ(f.state.Player[1].Seat, 4);
    EXPECT_EQ(f.form.Nid[1]->text(), u"[雀神] 阿花"_qs);
    EXPECT_EQ(f.form.Cash[2]->text(), u"90000金币"_qs);
    EXPECT_EQ(f.form.Level[0]->text(), u"高手"_qs);
    EXPECT_EQ(f.form.Nid[0]->textFormat(), Qt::PlainText);
    EXPECT_EQ(f.form.Tou[1]->pixmap().cacheKey(),
              f.pictures.Picture(f.ids.HeadPicId[11]).cacheKey());
    EXPECT_EQ(f.form.OK[2]->pixmap().cacheKey(),
              f.pictures.Picture(f.ids.ReadyPicId[2]).cacheKey());
    EXPECT_EQ(f.state.PlayerCount, 3);
    EXPECT_TRUE(f.state.HandPrepared);
    EXPECT_EQ(f.Lines(0), QStringList{u"游戏将在15秒内开始"_qs});
    // A full table ends in a new-hand reset, which is why the frame count reads 0 here.
    EXPECT_EQ(f.state.SeatInfoCount, 0) << "the new-hand reset of the full table cleared it";
    EXPECT_FALSE(f.state.ButtonLatch[2]);
}

TEST(SeatInfo, TheFullTableComesForwardWithNoMaximiseAndNoWordFromThePlatform) {
    SeatingFixture f;
    f.form.show();
    // Waiting for exposure before watching keeps the show itself out of the recorded states.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.form));
    WindowWatch watch(f.form);
    f.SeatAll();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.form)) << "the table window has the keyboard";
    for (Qt::WindowStates state : watch.states)
        EXPECT_FALSE(state.testFlag(Qt::WindowMaximized))
            << "a fixed-size window is never maximised";
    EXPECT_EQ(f.form.windowState(), Qt::WindowNoState);
    EXPECT_TRUE(watch.Warnings().isEmpty()) << watch.Warnings().join(u'\n').toStdString();
    // Bringing the full table forward also asks for the hall to be minimised.
    EXPECT_NE(std::find(f.roles.events.begin(), f.roles.events.end(), "MinimizeHall"),
              f.roles.events.end());
}

struct PlatformCase {
    const char *name;
    bool raises;
};

TEST(WindowSystem, OnlyTheHeadlessPlatformsCannotRaiseAWindow) {
    const PlatformCase cases[] = {{"xcb", true},        {"wayland", true},  {"wayland-egl", true},
                                  {"offscreen", false}, {"minimal", false}, {"eglfs", true}};
    for (const PlatformCase &c : cases)
        EXPECT_EQ(PlatformRaisesWindows(QString::fromLatin1(c.name)), c.raises) << c.name;
}

TEST(SeatInfo, TheFirstFrameFixesTheLocalSeat) {
    SeatingFixture f;
    // The second frame's receiver seat 1 is ignored: the first frame fixed the local seat at 4,
    // and seat 1 comes after 4, so bob sits in view 1.
    f.Dispatch(SeatInfoFrame(4, 4, "alice", u"小明"_qs, 10, false));
    f.Dispatch(SeatInfoFrame(1, 1, "bob", u"阿花"_qs, 10, false));
    EXPECT_EQ(f.state.Player[0].Seat, 4);
    EXPECT_EQ(f.state.Player[1].UserId, u"bob"_qs);
}

TEST(SeatInfo, ARepeatedPlayerChangesNothingMore) {
    SeatingFixture f;
    f.Dispatch(SeatInfoFrame(2, 4, "bob", u"阿花"_qs, 10, false));
    // The same account at the same seat again, with a new name, coins and ready flag: the place
    // keeps what the first frame set, though both frames count in SeatInfoCount.
    f.Dispatch(SeatInfoFrame(2, 4, "bob", u"改名"_qs, 99, true));
    EXPECT_EQ(f.state.PlayerCount, 1);
    EXPECT_EQ(f.form.Nid[1]->text(), u"[雀神] 阿花"_qs);
    EXPECT_FALSE(f.form.OK[1]->isVisible());
    EXPECT_EQ(f.state.SeatInfoCount, 2);
}

TEST(SeatInfo, BothOpponentsReadyPrepareTheTable) {
    SeatingFixture f;
    f.form.show();
    f.SeatAll(/*opponentsReady=*/true);
    EXPECT_TRUE(f.form.OK[1]->isVisible());
    EXPECT_TRUE(f.form.OK[2]->isVisible());
    EXPECT_TRUE(f.state.HandPrepared);
    EXPECT_TRUE(f.Lines(0).isEmpty()) << "already prepared: no start line";
}

TEST(ReadyFrame, MarksTheNamedPlayerOnly) {
    SeatingFixture f;
    f.form.show();
    f.SeatAll();
    // Cleared by hand so the test sees whether ready frames alone prepare the table: bob's frame
    // alone does not, and carol's not-ready frame keeps her mark hidden until her ready frame
    // prepares it.
    f.state.HandPrepared = false;
    f.Dispatch(ReadyFrame("bob"));
    EXPECT_TRUE(f.form.OK[1]->isVisible());
    EXPECT_FALSE(f.form.OK[2]->isVisible());
    EXPECT_FALSE(f.state.HandPrepared);
    f.Dispatch(ReadyFrame("carol", /*ready=*/false));
    EXPECT_FALSE(f.form.OK[2]->isVisible());
    f.Dispatch(ReadyFrame("carol"));
    EXPECT_TRUE(f.state.HandPrepared);
}

} // namespace
} // namespace drovash
