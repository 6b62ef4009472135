/*
 * Tests the reconnect controller with its timers fired by hand. Loading starts TimerReconnect.
 * When it fires, it starts a 3-second count timer. Each count makes one attempt while in a hand
 * and not connected, and the count after 21 attempts gives up. Counting stops when the socket is
 * connected again, or quietly once the hand has ended. The last test checks that a keep-alive is
 * queued only while connected.
 */
#include "net/keep_alive.h"
#include "net/reconnect_controller.h"
#include "pump_fixture.h"

#include "protocol/outbound_frames.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

struct ControllerFixture : PumpFixture {
    // With manual timers, a timer acts only when Fire is called.
    ReconnectController controller{state, socket, /*manualTimers=*/true};
    int attempts = 0;
    int givenUp = 0;

    ControllerFixture() {
        // In a hand by default, because outside a hand the count stops quietly.
        state.InHand = true;
        controller.Reconnect = [this] { ++attempts; };
        controller.GiveUp = [this] { ++givenUp; };
    }

    // One 3-second tick of the attempt timer.
    void Count() { controller.TimerCount.Fire(); }
};

TEST(ReconnectController, FirstAttemptComesOneCountAfterLoading) {
    ControllerFixture f;
    f.controller.Load();
    EXPECT_TRUE(f.controller.TimerReconnect.IsActive());
    EXPECT_FALSE(f.controller.TimerCount.IsActive());
    f.Count();
    // Firing the count timer before it is started has no effect.
    EXPECT_EQ(f.attempts, 0) << "the count timer is not running yet";
    f.controller.TimerReconnect.Fire();
    EXPECT_FALSE(f.controller.TimerReconnect.IsActive());
    EXPECT_TRUE(f.controller.TimerCount.IsActive());
    EXPECT_EQ(f.controller.TimerCount.Interval(), 3000);
    f.Count();
    EXPECT_EQ(f.attempts, 1);
}

TEST(ReconnectController, GivesUpAfterTwentyOneAttempts) {
    ControllerFixture f;
    f.controller.Load();
    f.controller.TimerReconnect.Fire();
    // 21 counts make 21 attempts. The 22nd gives up and stops the timer, so a further count does
    // not give up again.
    for (int i = 0; i < 21; ++i)
        f.Count();
    EXPECT_EQ(f.attempts, 21);
    EXPECT_EQ(f.givenUp, 0);
    f.Count();
    EXPECT_EQ(f.givenUp, 1);
    EXPECT_FALSE(f.controller.TimerCount.IsActive());
    f.Count();
    EXPECT_EQ(f.givenUp, 1);
}

TEST(ReconnectController, StopsOnceConnectedAgain) {
    ControllerFixture f;
    f.controller.Load();
    f.controller.TimerReconnect.Fire();
    f.Count();
    // Connected before the second count, which then stops instead of making an attempt.
    f.socket.state = SocketState::Connected;
    f.Count();
    EXPECT_FALSE(f.controller.Loaded());
    EXPECT_FALSE(f.controller.TimerCount.IsActive());
    EXPECT_EQ(f.attempts, 1);
}

TEST(ReconnectController, StopsQuietlyWhenTheHandEnded) {
    ControllerFixture f;
    f.controller.Load();
    f.controller.TimerReconnect.Fire();
    f.state.InHand = false;
    f.Count();
    EXPECT_EQ(f.attempts, 0);
    EXPECT_EQ(f.givenUp, 0);
    // Unlike reconnecting, an ended hand leaves the controller loaded.
    EXPECT_TRUE(f.controller.Loaded());
    EXPECT_FALSE(f.controller.TimerCount.IsActive());
}

TEST(KeepAlive, SendsOnlyWhileConnected) {
    PumpFixture f;
    // The seat should appear in the keep-alive frame that is built.
    f.state.Player[0].Seat = 4;
    KeepAliveTick(f.state, f.connection);
    // Nothing is queued while unconnected.
    EXPECT_EQ(f.connection.rings.QueuedBytes(), 0);
    f.socket.state = SocketState::Connected;
    KeepAliveTick(f.state, f.connection);
    Frame queued;
    ASSERT_TRUE(f.connection.rings.TakeQueuedFrame(queued));
    EXPECT_EQ(queued, BuildKeepAliveFrame(4));
}

} // namespace
} // namespace drovash
