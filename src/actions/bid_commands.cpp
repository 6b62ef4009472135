/*
 * Sends the player's bid from one of four buttons. BidClick stops the bid clock and builds the
 * frame through BuildBidOf. When voices are on, it plays the matching voice. It then sends the
 * frame and hides every bid button.
 */
#include "actions/bid_commands.h"

#include "actions/play_commands.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/turn_clock.h"
#include "net/connection.h"
#include "protocol/outbound_frames.h"
#include "sound/sound.h"
#include "sound/sound_files.h"
#include "state/table_state.h"
#include "table/table_context.h"
#include "table/table_sounds.h"
#include "table/turns.h"

#include <QLabel>

namespace drovash {
namespace {

struct BidButton {
    std::uint8_t bid;
    std::uint8_t voiceCategory;
    const char *voiceTag;
};

// Indexed by button, each entry holds the bid value, the voice category byte and the voice file
// tag; button 3 bids 0.
constexpr BidButton BidButtons[4] = {{10, 3, "03"}, {20, 3, "03"}, {30, 4, "04"}, {0, 3, "03"}};
constexpr std::size_t VoiceCategoryAt = 116;
constexpr std::size_t VoiceTakeAt = 117;

} // namespace

Frame BuildBidOf(int button, std::uint8_t seat, bool voiceOn, int take) {
    // The button is clamped to 0..3, so -1 builds button 0's frame and 7 builds button 3's.
    const BidButton &b = BidButtons[std::clamp(button, 0, 3)];
    Frame frame = BuildBidFrame(seat, b.bid);
    if (voiceOn) {
        frame[VoiceCategoryAt] = b.voiceCategory;
        frame[VoiceTakeAt] = static_cast<std::uint8_t>(take);
    }
    return frame;
}

void BidClick(TableContext &context, int button) {
    TableState &state = context.state;
    // The range is checked here as well, because BidButtons[button] below is indexed without a
    // clamp.
    if (!state.LoginOk || button < 0 || button > 3)
        return;
    state.MyBidTurn = false;
    context.turnClock.Hide();
    state.TaskOn[Task::BidCountdown] = false;
    state.TaskTicks[Task::BidCountdown] = 0;
    // One take number both picks the local voice file and is written into the frame's voice byte.
    const int take = RandomTake(2);
    const Frame frame = BuildBidOf(button, state.Player[0].Seat, state.VoiceOn, take);
    if (state.VoiceOn)
        PlayVoice(context,
                  VoiceFileName(SeatIndex(state.Player[0].Seat) + 1, state.Profile[0].Male,
                                BidButtons[button].voiceTag, take),
                  SoundChannel::Local);
    context.connection.SendCommand(frame);
    for (PictureBox *bid : context.form.btnJiaofen) {
        bid->hide();
        bid->setEnabled(false);
    }
}

} // namespace drovash
