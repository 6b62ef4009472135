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

// What each desktop reports around a minimise, as the steps the watch hears:
// m minimised (while active), M minimised from the task bar (inactive),
// n the state back to normal, d deactivated, a activated, u unexposed,
// e exposed.
TEST(MinimiseWatch, NoticesEachRestoreOnceFromWhatTheDesktopReports) {
    struct Case {
        const char *name;
        const char *steps;
        const char *restores; // the steps that were noticed as the restore
    };
    const Case cases[] = {
        {"X11: the state comes back", "mduena", "___r__"},
        {"X11: activated before the state", "mdan", "__r_"},
        {"Wayland: activation", "mda", "__r"},
        {"Wayland: exposure", "mdue", "___r"},
        {"Wayland: twice", "mdaamdea", "__r____r"},
        {"activation on the way down is no return", "ma", "__"},
        {"a paint on the way down is no return", "mde", "___"},
        {"put down while inactive, then given the keyboard", "Ma", "_r"},
        {"no minimise, no restore", "daduen", "______"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MinimiseWatch watch;
        bool minimised = false;
        std::string noticed;
        for (const char *step = c.steps; *step; ++step) {
            using Change = MinimiseWatch::Change;
            Change change = Change::None;
            switch (*step) {
            case 'm':
            case 'M':
                change = watch.StateChanged(minimised, true, *step == 'm');
                minimised = true;
                EXPECT_EQ(change, Change::Minimised);
                break;
            case 'n':
                change = watch.StateChanged(minimised, false, true);
                minimised = false;
                break;
            case 'd':
                watch.Deactivated();
                break;
            case 'a':
                change = watch.Activated();
                break;
            case 'u':
                watch.Unexposed();
                break;
            case 'e':
                change = watch.Exposed();
                break;
            }
            if (change == Change::Restored)
                minimised = false; // the table clears a state the desktop left behind
            noticed += change == Change::Restored ? 'r' : '_';
        }
        EXPECT_EQ(noticed, c.restores);
    }
}

} // namespace
} // namespace drovash
