/*
 * Carries out the table's side of automatic play: clearing the local turn's controls, putting a
 * card played for the player into the play row, and switching automatic play on and off. Every
 * function works on the shared TableContext state and widgets. TakeOverAutoPlay ends by calling
 * HideAway. ShowAutoPlayedCard only draws the card: it does not change the hand count or send
 * anything.
 */
#include "actions/auto_play.h"

#include "aids/player_aids.h"
#include "chat/chat.h"

#include "display/dialogs.h"
#include "display/hover_faces.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "display/turn_clock.h"
#include "net/connection.h"
#include "net/hall.h"
#include "state/table_state.h"
#include "table/hand_view.h"
#include "table/table_context.h"
#include "table/table_sounds.h"

#include <QLabel>

namespace drovash {

void MarkLocalPass(TableContext &context) {
    TableState &state = context.state;
    // The play countdown's slot is switched off first, so the clock can neither step nor expire
    // once the player has passed.
    state.TaskOn[Task::PlayCountdown] = false;
    StopCountdownWarning(context);
    state.PlayOpen = false;
    context.turnClock.Hide();
    for (int j = 0; j < 3; ++j) {
        PictureBox *button = context.form.Operation[static_cast<std::size_t>(j)];
        button->hide();
        button->setEnabled(false);
        // Each button goes back to its normal face, so a hover or pressed face is not left on it
        // when the buttons show again.
        button->SetPicture(context.pictures.Picture(
            PictureAt(context.ids.OperationPicId, OperationNormalFace(j))));
    }
}

void ShowAutoPlayedCard(TableContext &context, int handIndex) {
    TableState &state = context.state;
    PlayerSeat &local = state.Player[0];
    if (handIndex < 0 || handIndex >= HandRoom)
        return;
    // Ctrl is the card's image index, and it is checked against CardImages before it indexes
    // cardImage0.
    const int e = local.Cards[static_cast<std::size_t>(handIndex)].Ctrl;
    if (e < 0 || e >= CardImages)
        return;
    MainForm &form = context.form;
    PictureBox *card = form.cardImage0[static_cast<std::size_t>(e)];
    const QSize played = form.cardImage1[0]->size();
    card->resize(played);
    card->move(CardLeft(context, local.HandX, 1, 0, 90, played.width()), local.HandY);
    card->show();
    card->raise();
    // This records the shown play row: image e in the first slot and a count of 1 at PlayRowCount.
    state.ShownPlay[0][0] = static_cast<std::int16_t>(e);
    state.ShownPlay[0][PlayRowCount] = 1;
    PlayEffect(context, QStringLiteral("sys070.wav"));
}

void TakeOverAutoPlay(TableContext &context) {
    TableState &state = context.state;
    state.AutoPlay = true;
    state.TurnTime = 0;
    state.HiddenAway = true;
    context.aids.autoPlayBadge.Show(true);
    HideAway(context);
}

void TakeBackFromAutoPlay(TableContext &context) {
    EndAutoPlay(context.state);
    context.aids.autoPlayBadge.Show(false);
}

void HideAway(TableContext &context) {
    // A table that plays in view stays in sight.
    if (context.state.AutoPlayInView)
        return;
    context.dialogs.HideSideWindows();
    context.chat.HideWindows();
    context.form.showMinimized();
    context.hall.MinimizeHall();
}

} // namespace drovash
