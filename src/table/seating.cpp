/*
 * Seats players as the server describes them and tracks their ready marks. A seat-info frame fixes
 * the local seat on first arrival, maps the described seat to a view, skips a repeat for an
 * account already shown, then stores the profile and fills the place's picture, captions and ready
 * mark. A ready frame only shows marks; both paths then check whether both opponents are marked
 * and, if so, clear the table for the next hand.
 */
#include "table/seating.h"

#include "display/dialogs.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "net/hall.h"
#include "net/pump_tasks.h"
#include "state/table_state.h"
#include "table/profile_decoder.h"
#include "table/reset.h"
#include "table/settlement.h"
#include "table/table_context.h"
#include "video/video.h"

#include <QLabel>
#include <QListWidget>

namespace drovash {
namespace {

std::array<bool, Views> NamesShown(const MainForm &form) {
    std::array<bool, Views> shown{};
    for (std::size_t v = 0; v < Views; ++v)
        shown[v] = !form.Nid[v]->text().isEmpty();
    return shown;
}

void ShowReadyMark(MainForm &form, int view) {
    PictureBox *mark = form.OK[static_cast<std::size_t>(view)];
    mark->show();
    mark->raise();
}

// Both opponents ready: the table gets ready for the next hand. The reset
// hides the clock, but the start countdown still runs for the local player,
// who keeps seeing how long is left.
void PrepareWhenOpponentsReady(TableContext &context) {
    // The visible ready marks are the test, so a mark hidden by ClearPlace holds the reset back.
    if (!context.form.OK[1]->isVisible() || !context.form.OK[2]->isVisible())
        return;
    ClearTable(context);
    TableState &state = context.state;
    state.HandPrepared = true;
    if (state.TaskOn[Task::BidCountdown] && !state.MyBidTurn)
        ShowStartCountdown(context);
}

void ShowPlace(TableContext &context, int view, int tier) {
    MainForm &form = context.form;
    const auto v = static_cast<std::size_t>(view);
    const PlayerProfile &profile = context.state.Profile[v];
    const int face = FacePictureIndex(profile.Face, tier);
    form.Tou[v]->SetPicture(context.pictures.Picture(PictureAt(context.ids.HeadPicId, face)));
    form.Nid[v]->setText(NameCaption(profile));
    form.Cash[v]->setText(CoinCaption(profile));
    form.Level[v]->setText(LevelCaption(profile));
    for (QLabel *label : {form.Nid[v], form.Cash[v], form.Level[v]})
        label->raise();
}

// The table is full: its window comes in front of the hall.
void RaiseTableWindow(TableContext &context) {
    MainForm &form = context.form;
    form.raise();
    context.hall.MinimizeHall();
    form.activateWindow();
}

} // namespace

void HandleSeatInfo(TableContext &context, const Frame &frame) {
    TableState &state = context.state;
    MainForm &form = context.form;
    state.LeavePending = false;
    state.DealDone = true;
    context.dialogs.CloseOtherExitNotice();
    const QString account = SeatInfoAccount(frame);
    // Counted before the repeat check, so a repeated frame still counts toward three.
    ++state.SeatInfoCount;
    // Seat 0 means no local seat yet; the first frame's receiver bit fixes it and later frames
    // leave it.
    if (state.Player[0].Seat == 0)
        state.Player[0].Seat = ReceiverSeatBit(frame);
    const int view = ViewOfSeat(ProfileSeatBit(frame), state.Player[0].Seat);
    const auto v = static_cast<std::size_t>(view);
    if (view == 0)
        state.ButtonLatch[TableButton::Start] = false;

    const auto repeats = ViewsOfAccount(state, NamesShown(form), account);
    // A repeat for a shown account returns before PlayerCount, the user id or the profile change.
    if (std::find(repeats.begin(), repeats.end(), true) != repeats.end())
        return;

    if (++state.PlayerCount == 3)
        RaiseTableWindow(context);
    state.Player[v].UserId = account;
    if (view == 0 && !state.VideoReady)
        context.video.StartCamera();
    if (view != 0)
        state.Player[v].Seat = ProfileSeatBit(frame);
    // The whole profile is replaced, including the fields ClearLeaverProfile kept.
    state.Profile[v] = ParseProfile(frame);

    const int tier = ReadyMarkTier(state.Profile[v].Coins);
    form.OK[v]->SetPicture(context.pictures.Picture(PictureAt(context.ids.ReadyPicId, tier)));
    if (SeatInfoReady(frame))
        ShowReadyMark(form, view);
    // This may call ClearTable, which leaves profiles alone, so ShowPlace below still has this
    // player's data.
    PrepareWhenOpponentsReady(context);

    ShowPlace(context, view, tier);
    if (view != 0)
        context.video.LinkPlayer(view);

    // If PrepareWhenOpponentsReady above already prepared the hand, this second clear is skipped.
    if (state.PlayerCount == 3 && !state.HandPrepared) {
        ClearTable(context);
        state.HandPrepared = true;
        form.Sysmsg[0]->clear();
        form.ShowSystemLine(0, GameStartsSoonLine);
    }
    // ClearTable sets SeatInfoCount back to 0, so this runs only when three frames arrive with no
    // clear between them; setting 4 keeps it from running again until then.
    if (state.SeatInfoCount == 3) {
        state.SeatInfoCount = 4;
        state.ButtonLatch[TableButton::Record] = false;
        state.ButtonLatch[TableButton::Level] = false;
    }
}

void HandlePlayerReady(TableContext &context, const Frame &frame) {
    // Only a flag of 1 shows marks; the readiness check still runs for any flag.
    if (ReadyFrameReady(frame)) {
        const auto views =
            ViewsOfAccount(context.state, NamesShown(context.form), ReadyAccount(frame));
        for (int w = 0; w < Views; ++w)
            if (views[static_cast<std::size_t>(w)])
                ShowReadyMark(context.form, w);
    }
    PrepareWhenOpponentsReady(context);
}

} // namespace drovash
