/*
 * Moves the local player's relayed play from the hand to the play row, matching each played card
 * by its code with the rank bits masked. Matched slots are removed from the hand array and their
 * pictures resized and redrawn in the play row, the play is recorded as the one to beat, and the
 * cards still held are spaced again along the hand row.
 */
#include "table/replayed_play.h"

#include "display/main_form.h"
#include "display/picture_box.h"
#include "rules/card.h"
#include "state/table_state.h"
#include "table/hand_view.h"
#include "table/seen_cards.h"
#include "table/table_context.h"
#include "table/table_sounds.h"

#include <algorithm>

namespace drovash {
namespace {

// A relayed wild card carries the rank it stood for; the hand's copy does not.
constexpr CardCode SameCard(CardCode code) {
    return code & ~CardCode{0xF0};
}

} // namespace

void ShowReplayedLocalPlay(TableContext &context, const PlayFields &played) {
    TableState &state = context.state;
    MainForm &form = context.form;
    PlayerSeat &local = state.Player[0];
    AgePlayRows(context, 0);
    // The hand count is clamped to the slot array, so a bad count neither reads past it nor goes
    // negative.
    int count = std::clamp<int>(local.CardCount, 0, HandRoom);
    const int n = std::min<int>(played.count, HandRoom);
    const QSize playedSize = form.cardImage1[0]->size();
    int shown = 0;
    for (int k = 0; k < n; ++k) {
        const CardCode code = played.cards[static_cast<std::size_t>(k)];
        const auto end = local.Cards.begin() + count;
        // The first slot with the same card is taken, so two equal cards in the play use up two
        // slots one after the other.
        const auto item = std::find_if(local.Cards.begin(), end, [&](const CardSlot &slot) {
            return SameCard(slot.Code) == SameCard(code);
        });
        if (item == end)
            continue; // not in the hand as the replay has it: nothing to move
        const int e = item->Ctrl;
        // Shifting the tail down one place keeps the cards still held packed at the front of the
        // array.
        std::move(item + 1, end, item);
        --count;
        // A slot without a picture (Ctrl -1 after ClearHands) still leaves the hand; only its
        // drawing is skipped.
        if (e < 0 || e >= CardImages)
            continue;
        PictureBox *card = form.cardImage0[static_cast<std::size_t>(e)];
        card->resize(playedSize);
        // Positions come from the full play count n, so a card not found in the hand leaves its
        // gap in the row.
        card->move(CardLeft(context, local.HandX, n, k, 90, playedSize.width()), local.HandY);
        DrawCardFace(context, 0, e, code, PlayedRank(code));
        card->show();
        card->raise();
        state.ShownPlay[0][static_cast<std::size_t>(shown++)] = static_cast<std::int16_t>(e);
        state.LastPlayRanks[static_cast<std::size_t>(k)] =
            static_cast<std::int16_t>(PlayedRank(code));
    }
    state.ShownPlay[0][PlayRowCount] = static_cast<std::int16_t>(shown);
    state.LastPlayKind = played.kind;
    // LastPlayCount is n, the cards played, even when fewer were found; the last ShownPlay entry
    // holds the pictures actually shown.
    state.LastPlayCount = static_cast<std::int16_t>(n);
    local.CardCount = static_cast<std::int16_t>(count);
    if (count == 0)
        state.EmptiedView = 0;
    for (int i = 0; i < count; ++i) {
        const int ctrl = local.Cards[static_cast<std::size_t>(i)].Ctrl;
        if (ctrl < 0 || ctrl >= CardImages)
            continue;
        PictureBox *card = form.cardImage0[static_cast<std::size_t>(ctrl)];
        // Example: 17 cards with 3 played leave 14, spaced again along HandTop as positions 0 to
        // 13.
        card->move(CardLeft(context, local.HandX, count, i, 90, card->width()), state.HandTop);
    }
    if (state.SoundOn)
        PlayEffect(context, QStringLiteral("sys070.wav"));
}

} // namespace drovash
