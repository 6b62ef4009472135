// The hall's four orders to the table, as the hall's window messages ask:
// the state query, the close request, the close order and the reconnect
// order. Any other record changes nothing.

#include "display/hover_faces.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/turn_clock.h"
#include "protocol/hall_messages.h"
#include "protocol/outbound_frames.h"
#include "shell/hall_link.h"
#include "shell/table.h"
#include "shell/table_dialogs.h"
#include "shell/table_hall.h"
#include "table/table_pause.h"
#include "table/table_sounds.h"
#include "video/table_video.h"

namespace drovash {

void Table::HallOrder(std::uint32_t message) {
    namespace Message = HallMessage;
    switch (message) {
    case Message::InHand:
        if (hall_->FindHall())
            hall_->PostToHall(state.InHand ? Message::InHand : Message::Idle);
        return;
    case Message::Close:
        if (!hall_->FindHall())
            return;
        if (state.AwaitingLogin)
            return hall_->PostToHall(Message::LoginPending);
        if (state.InHand)
            return hall_->PostToHall(Message::InHand);
        return CloseForHall();
    case Message::Idle:
        // Carried out whatever runs at the table. The hall hears 0x400 once the
        // table is closed, as after a granted close request, so it always
        // learns that the table has gone.
        return CloseForHall();
    case Message::Reconnect:
        return ConnectAgainForHall();
    default:
        return;
    }
}

void Table::CloseForHall() {
    CloseStaleDialogs();
    exits_->CloseForHall([this] {
        // A hall that went during the pause after the leave frame did so
        // before the client was away: it ends now instead.
        if (!hall_->FindHall())
            exits_->EndProgram();
        hall_->PostToHall(HallMessage::Idle);
    });
}

// What was asked or told about the last session is no longer true.
void Table::CloseStaleDialogs() {
    dialogs_->CloseOtherExitNotice();
    exits_->HideLeaveDialog();
}

void Table::ConnectAgainForHall() {
    CloseStaleDialogs();
    exits_->BackAtTable();
    // Through a proxy the login keeps its command byte (a reconnect login
    // stays one); directly it is a fresh login.
    if (launch.ProxyType == ProxyDirect)
        state.LoginFrame[FrameAt::Command] = Command::Login;
    ConnectAfresh();
    video_->NextTable();
    state.ButtonLatch[TableButton::Start] = false;
    mainForm_->AnNiu[TableButton::Start]->SetPicture(
        pictures_->Picture(PictureAt(ids_.AnNiuPicId, AnNiuStartFace)));
    turnClock_->Hide();
    // Back at a table, waiting for the hand: the music that left with the
    // last table comes back.
    ResumeMusic(*context_);
}

} // namespace drovash
