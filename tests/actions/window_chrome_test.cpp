// The table window going down to the task bar and coming back.

#include "actions/window_chrome.h"
#include "table/table_fixture.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

TEST(WindowState, MinimisingClosesTheEnlargedVideoAndSilencesTheVoices) {
    HandlerFixture f;
    WindowMinimised(f.context);
    EXPECT_EQ(f.roles.events, (std::vector<std::string>{"CloseEnlargedWindows", "StopEffects"}));
}

TEST(WindowState, RestoringTakesBackOnlyTheAutomaticPlayOfHidingAway) {
    struct Case {
        const char *name;
        bool hiddenAway;
        bool autoPlay; // after the restore
        int turnTime;
    };
    // The practice table plays for the player in view, without hiding away.
    for (const Case &c : {Case{"hidden away", true, false, 20}, Case{"in view", false, true, 0}}) {
        SCOPED_TRACE(c.name);
        HandlerFixture f;
        f.state.HiddenAway = c.hiddenAway;
        f.state.AutoPlay = true;
        f.state.TurnTime = 0;
        f.state.TimeoutCount = 2;
        f.state.PlayOpen = true;
        WindowRestored(f.context);
        EXPECT_EQ(f.roles.events, (std::vector<std::string>{"MinimizeHall", "RepaintPanes"}));
        EXPECT_EQ(f.state.AutoPlay, c.autoPlay);
        EXPECT_EQ(f.state.TurnTime, c.turnTime);
        EXPECT_EQ(f.state.TimeoutCount, c.hiddenAway ? 0 : 2);
        EXPECT_EQ(f.state.PlayOpen, !c.hiddenAway);
        EXPECT_FALSE(f.state.HiddenAway);
    }
}

} // namespace
} // namespace drovash
