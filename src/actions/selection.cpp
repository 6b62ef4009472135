/*
 * Handles choosing cards in the local hand. No list of selected cards is kept: an image standing
 * above HandTop is selected, and raising moves it up a fifth of its height. A click toggles one
 * card through CardMouseDown, a sweep toggles each card the pointer reaches through the same call,
 * and a right click plays through PlaySelected. Table keys open the aids, the leave dialog or the
 * chat. HandImageAt maps a point to a card by scanning the hand from right to left.
 */
#include "actions/selection.h"

#include "actions/auto_play.h"
#include "actions/play_commands.h"
#include "aids/player_aids.h"
#include "chat/chat.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "state/table_state.h"
#include "table/exits.h"
#include "table/table_context.h"
#include "table/table_sounds.h"

#include <QRect>

#include <algorithm>

namespace drovash {
namespace {

// Null for an image index outside 0..CardImages-1.
PictureBox *HandImage(TableContext &context, int image) {
    if (image < 0 || image >= CardImages)
        return nullptr;
    return context.form.cardImage0[static_cast<std::size_t>(image)];
}

} // namespace

bool IsRaised(const TableContext &context, int image) {
    if (image < 0 || image >= CardImages)
        return false;
    // Strictly above: a card exactly at HandTop counts as lowered.
    return context.form.cardImage0[static_cast<std::size_t>(image)]->y() < context.state.HandTop;
}

void RaiseCard(TableContext &context, int image) {
    if (PictureBox *card = HandImage(context, image))
        card->move(card->x(), context.state.HandTop - card->height() / 5);
}

void LowerRow(TableContext &context) {
    const PlayerSeat &local = context.state.Player[0];
    // The count is clamped into 0..HandRoom so a bad count cannot index past Cards.
    for (int i = 0; i < std::clamp<int>(local.CardCount, 0, HandRoom); ++i) {
        PictureBox *card = HandImage(context, local.Cards[static_cast<std::size_t>(i)].Ctrl);
        if (card && card->y() < context.state.HandTop)
            card->move(card->x(), context.state.HandTop);
    }
}

void CardMouseDown(TableContext &context, int image, bool rightButton) {
    if (rightButton)
        return PlayByRightClick(context);
    // Images not in the local hand, such as played cards, ignore the click.
    if (!HandHasImage(context.state, image))
        return;
    PictureBox *card = HandImage(context, image);
    const bool raise = !IsRaised(context, image);
    card->move(card->x(),
               raise ? context.state.HandTop - card->height() / 5 : context.state.HandTop);
    // Only the sound depends on SoundOn; the toggle happens anyway.
    if (context.state.SoundOn)
        PlayEffect(context, raise ? QStringLiteral("sys020.wav") : QStringLiteral("sys030.wav"));
}

int HandImageAt(const TableContext &context, QPoint at) {
    const PlayerSeat &local = context.state.Player[0];
    const int count = std::clamp<int>(local.CardCount, 0, HandRoom);
    // Each card lies over its left neighbour: the rightmost card under the point shows.
    for (int i = count - 1; i >= 0; --i) {
        const int image = local.Cards[static_cast<std::size_t>(i)].Ctrl;
        if (image < 0 || image >= CardImages)
            continue;
        const PictureBox *card = context.form.cardImage0[static_cast<std::size_t>(image)];
        // A raised card still owns its column down to the row's foot.
        const QRect column(card->x(), context.state.HandTop - card->height() / 5, card->width(),
                           card->height() + card->height() / 5);
        if (card->isVisible() && column.contains(at))
            return image;
    }
    return -1;
}

void StartSweep(CardSweep &sweep, int image) {
    sweep.card = image;
}

void SweepTo(TableContext &context, CardSweep &sweep, QPoint at) {
    // Without StartSweep first, card is -1 and moves do nothing.
    if (sweep.card < 0)
        return;
    const int image = HandImageAt(context, at);
    // Staying on the same card does not toggle it again; coming back onto a card after another one
    // does.
    if (image < 0 || image == sweep.card)
        return;
    sweep.card = image;
    // Toggled the same way as a click, sound included.
    CardMouseDown(context, image, /*rightButton=*/false);
}

void PlayByRightClick(TableContext &context) {
    const TableState &state = context.state;
    // Needs login, an open turn display and the player's turn.
    if (state.LoginOk && state.PlayOpen && state.MyPlayTurn)
        PlaySelected(context);
}

void BossKey(TableContext &context) {
    TakeOverAutoPlay(context);
}

void TableKeyDown(TableContext &context, KeyState &keys, int key) {
    // F1, F2 and Esc return before the Alt and C tracking, so they leave it untouched.
    if (key == KeyF1)
        return BossKey(context);
    if (key == KeyF2)
        return context.aids.counter.Toggle();
    if (key == KeyEsc)
        return context.exits.ToggleLeaveDialog();
    // Alt marks slot 0; any other key sets slot 1 only for C, and a key other than C clears slot
    // 0. Alt then C gives [1,0] then [1,1]; C then Alt gives [0,1] then [1,1]; Alt, X, C ends at
    // [0,1] and opens nothing.
    if (key == KeyAlt) {
        keys.AltCPending[0] = 1;
    } else {
        keys.AltCPending[1] = key == KeyC ? 1 : 0;
        if (key != KeyC)
            keys.AltCPending[0] = 0;
    }
    // C then Alt opens the window as well as Alt then C.
    if (keys.AltCPending[0] == 1 && keys.AltCPending[1] == 1) {
        keys.AltCPending[0] = keys.AltCPending[1] = 0;
        context.chat.ShowTalkWindow();
    }
}

} // namespace drovash
