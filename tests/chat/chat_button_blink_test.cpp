/*
 * Checks the chat-button blink added to a pump whose timer is driven by hand. With BlinkCount at 8
 * and task slot 3 on, each run of the task swaps the button picture between entries 3 and 2, for
 * eight runs. After that the button rests on entry 2 and the task switches itself off.
 */
#include "chat/chat_button_blink.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "net/connection.h"
#include "net/pump.h"
#include "state/table_state.h"
#include "support/recording_roles.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

TEST(ChatButtonBlink, ChangesEightTimesAndRests) {
    TableState state;
    MemorySocket socket;
    FrameLogFile log;
    Connection connection{state, socket, log};
    RecordingRoles hall;
    Pump pump{state, connection, hall, /*manualTimer=*/true};
    MainForm form;
    PictureCache pictures;
    const PictureIds ids = InitPictureIds(true);
    AddChatButtonBlink(pump, state, form, pictures, ids);
    // Maps a picture entry to its cache key, so the shown pixmap can be matched against entries 3
    // and 2; -1 records a face that is neither.
    const auto face = [&](int entry) {
        return pictures.Picture(PictureAt(ids.AnNiuPicId, entry)).cacheKey();
    };

    state.BlinkCount = 8;
    state.TaskOn[3] = true;
    std::vector<int> faces; // the face after each run of the blink
    for (int tick = 0; tick < 8 * 10; ++tick) {
        // Whether the task runs is read before Tick, because Tick changes TaskTicks[3]; a tick
        // counter at 7 marks the tick on which the blink runs.
        const bool due = state.TaskOn[3] && state.TaskTicks[3] == 7;
        pump.Tick();
        if (due) {
            const qint64 shown = form.AnNiu[1]->pixmap().cacheKey();
            faces.push_back(shown == face(3) ? 3 : shown == face(2) ? 2 : -1);
        }
    }
    // Eight alternating faces come from the eight counted runs, and a ninth sample shows the
    // resting face 2.
    EXPECT_EQ(faces, (std::vector<int>{3, 2, 3, 2, 3, 2, 3, 2, 2}));
    EXPECT_FALSE(state.TaskOn[3]);
}

} // namespace
} // namespace drovash
