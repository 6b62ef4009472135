/*
 * Shows one player's play from a play frame. The seat maps to a view relative to the local seat.
 * The local player's own play is drawn only during a replay; for an opponent, the previous rows
 * are aged, the cards noted as seen and the play recorded. Each card is then drawn into the image
 * of the next unused item, counted by PlayedSlot, in a centred row at that player's play position.
 * Then the card count drops by the play's size and PlayedSlot advances. An emptied hand records
 * EmptiedView and hides its fan; otherwise the fan is redrawn for the new count.
 */
#include "table/played_cards.h"

#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_ids.h"
#include "display/table_layout.h"
#include "net/connection.h"
#include "protocol/play_frame.h"
#include "rules/card.h"
#include "state/table_state.h"
#include "table/hand_view.h"
#include "table/replayed_play.h"
#include "table/seen_cards.h"
#include "table/table_context.h"
#include "table/table_sounds.h"

namespace drovash {

// A play shows at most a hand's worth of cards; the decoded play holds that many.
static_assert(HandRoom <= PlayedCardRoom);

void HandlePlay(TableContext &context, const Frame &frame) {
    TableState &state = context.state;
    MainForm &form = context.form;
    const PlayFields played = DecodePlayFrame(frame);
    // Only the seat byte's low four bits are used.
    const int view = ViewOfSeat(played.seat & 0x0F, state.Player[0].Seat);
    // The player's own play was drawn when it was made, except in a replay.
    if (view == 0) {
        if (state.Replaying)
            ShowReplayedLocalPlay(context, played);
        return;
    }
    const auto v = static_cast<std::size_t>(view);
    auto &images = form.CardImagesOf(view);

    // The older row disappears and the current one becomes older before the new cards are drawn.
    AgePlayRows(context, view);

    // n never exceeds HandRoom, which the static_assert keeps within the decoded cards.
    const int n = std::min<int>(played.count, HandRoom);
    for (int k = 0; k < n; ++k)
        NoteSeenCard(context, played.cards[static_cast<std::size_t>(k)]);
    ShowSeenCards(context);
    state.LastPlayKind = played.kind;
    state.LastPlayCount = static_cast<std::int16_t>(n);
    if (state.SoundOn)
        PlayEffect(context, QStringLiteral("sys070.wav"));

    // The word timeout restarts from zero. Another view's speech bubble is hidden, and this view
    // becomes the speaker.
    state.TaskOn[Task::WordTimeout] = true;
    state.TaskTicks[Task::WordTimeout] = 0;
    if (state.WordView > 0 && state.WordView != view && state.WordView < Views)
        form.Speak[static_cast<std::size_t>(state.WordView)]->hide();
    state.WordView = static_cast<std::int16_t>(view);

    PlayerSeat &player = state.Player[v];
    // s is the first item of this play in the opponent's Cards. For example, s 4 and n 3 use items
    // 4 to 6, and PlayedSlot becomes 7.
    const int s = state.PlayedSlot[v - 1];
    const Units units{state.UnitX, state.UnitY};
    const QSize cardSize = Scaled({0, 0, 80, 108}, units).size();
    for (int k = 0; k < n; ++k) {
        const int i = s + k;
        if (i > HandRoom - 1)
            return; // more cards than a hand holds: the row stops here
        const CardCode code = played.cards[static_cast<std::size_t>(k)];
        state.LastPlayRanks[static_cast<std::size_t>(k)] =
            static_cast<std::int16_t>(PlayedRank(code));
        const int e = player.Cards[static_cast<std::size_t>(i)].Ctrl;
        // standsFor is the played rank, so a wild shows its badge for that rank.
        DrawCardFace(context, view, e, code, PlayedRank(code));
        if (e < 0 || e >= HandRoom)
            continue;
        PictureBox *card = images[static_cast<std::size_t>(e)];
        // Each card is set to the design size of 80 by 108, scaled, in a row of n centred on HandX
        // at top HandY.
        card->setGeometry(CardLeft(context, player.HandX, n, k, 80, images[0]->width()),
                          player.HandY, cardSize.width(), cardSize.height());
        card->show();
        card->raise();
        state.ShownPlay[v][static_cast<std::size_t>(k)] = static_cast<std::int16_t>(e);
    }
    // The row count is written after the entries. Entries of skipped images keep their earlier
    // values.
    state.ShownPlay[v][PlayRowCount] = static_cast<std::int16_t>(n);
    // The count is clamped at 0.
    player.CardCount = static_cast<std::int16_t>(std::max(0, player.CardCount - n));
    state.PlayedSlot[v - 1] = static_cast<std::int16_t>(s + n);
    if (player.CardCount == 0) {
        state.EmptiedView = static_cast<std::int16_t>(view);
        form.shanImage[v - 1]->hide();
        return;
    }
    ShowFan(context, view);
}

} // namespace drovash
