/*
 * Readies the local player for the next hand, or leaves for the hall when a leave is pending. A
 * click is acted on once per hand. It resets the button's face, shows OK[0], stops the bid
 * countdown and clock and sets the Start latch before the ready frame goes out. The new hand is
 * prepared unless HandPrepared says it already was.
 */
#include "actions/start_button.h"

#include "display/hover_faces.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "display/turn_clock.h"
#include "net/connection.h"
#include "protocol/outbound_frames.h"
#include "state/table_state.h"
#include "table/exits.h"
#include "table/reset.h"
#include "table/table_context.h"
#include "web/web_panes.h"

#include <QLabel>

namespace drovash {

void StartButtonClick(TableContext &context) {
    TableState &state = context.state;
    if (state.LeavePending) {
        context.exits.LeaveForHall();
        return;
    }
    // Once the latch is set, further clicks send no second ready frame.
    if (state.ButtonLatch[TableButton::Start])
        return; // readied already for this hand
    MainForm &form = context.form;
    form.AnNiu[TableButton::Start]->SetPicture(context.pictures.Picture(
        PictureAt(context.ids.AnNiuPicId, AnNiuNormalFace(TableButton::Start))));
    form.OK[0]->show();
    form.OK[0]->raise();
    // The pane under the cloth's middle goes behind the cards of the coming hand.
    context.webPanes.ShowAtBack(2);
    state.TaskOn[Task::BidCountdown] = false;
    context.turnClock.Hide();
    state.ButtonLatch[TableButton::Start] = true;
    // HandPrepared keeps the hand from being prepared twice; it is set right after.
    if (!state.HandPrepared) {
        PrepareNewHand(context);
        state.HandPrepared = true;
    }
    context.connection.SendCommand(BuildReadyFrame(state.Player[0].Seat));
}

} // namespace drovash
