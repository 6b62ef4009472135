#include "actions/start_button.h"

#include "display/hover_faces.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "net/connection.h"
#include "protocol/outbound_frames.h"
#include "state/table_state.h"
#include "table/reset.h"
#include "table/table_context.h"
#include "table/table_shell.h"

#include <QLabel>

namespace drovash {

void StartButtonClick(TableContext &context) {
    TableState &state = context.state;
    if (state.LeavePending) {
        context.shell.LeaveForHall();
        return;
    }
    if (state.ButtonLatch[2])
        return; // readied already for this hand
    MainForm &form = context.form;
    form.AnNiu[2]->SetPicture(
        context.pictures.Picture(PictureAt(context.ids.AnNiuPicId, AnNiuNormalFace(2))));
    form.OK[0]->show();
    form.OK[0]->raise();
    state.TaskOn[Task::BidCountdown] = false;
    form.Time_Img->hide();
    form.Number->hide();
    state.ButtonLatch[2] = true;
    if (!state.HandPrepared) {
        ResetTable(context);
        ClearSeatsAndQueues(state, context.connection.rings);
        state.HandPrepared = true;
    }
    context.connection.SendCommand(BuildReadyFrame(state.Player[0].Seat));
}

} // namespace drovash
