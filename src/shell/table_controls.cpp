// The table's controls answering the player's mouse and keys.

#include "actions/auto_play.h"
#include "actions/bid_commands.h"
#include "actions/keyboard_play.h"
#include "actions/play_commands.h"
#include "actions/selection.h"
#include "actions/table_buttons.h"
#include "actions/window_chrome.h"
#include "aids/player_aids.h"
#include "chat/chat.h"
#include "display/dialogs.h"
#include "display/hand_move.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "shell/table.h"
#include "state/table_state.h"

namespace drovash {

// Wires each picture box's mouse signals and the form's two key callbacks to table actions. Every
// handler except the card release runs its work inside Input. The lambdas capture `context` by
// reference, so the TableContext must outlive these connections.
void Table::ConnectControls() {
    MainForm &form = *mainForm_;
    TableContext &context = *context_;
    // For each card: a press clears the sweep and calls CardMouseDown. A left press on a card that
    // has an image then starts a sweep from that index. Drags extend the sweep through SweepTo,
    // and a release clears it.
    for (int i = 0; i < CardImages; ++i) {
        PictureBox *card = form.cardImage0[static_cast<std::size_t>(i)];
        connect(card, &PictureBox::clicked, this, [this, &context, i](Qt::MouseButton button) {
            Input([&] {
                // The sweep is cleared before the press is handled, so a right press or a press on
                // an empty slot leaves no sweep from an earlier drag for SweepTo to extend.
                sweep_ = {};
                CardMouseDown(context, i, button == Qt::RightButton);
                // Only a left press on a card for which HandHasImage holds starts a sweep. The
                // right button is passed to CardMouseDown as a flag instead.
                if (button == Qt::LeftButton && HandHasImage(context.state, i))
                    StartSweep(sweep_, i);
            });
        });
        connect(card, &PictureBox::dragged, this,
                [this, &context](QPoint at) { Input([&] { SweepTo(context, sweep_, at); }); });
        // Clears the sweep on any button's release, whether or not the pointer is still over the
        // card, and does so outside Input.
        connect(card, &PictureBox::released, this, [this](Qt::MouseButton, bool) { sweep_ = {}; });
    }
    // Any click on Pic1 first hides the side windows and the chat windows. A right click then also
    // plays. Pic2 reacts only to a right click.
    connect(form.Pic1, &PictureBox::clicked, this, [this, &context](Qt::MouseButton button) {
        Input([&] {
            context.dialogs.HideSideWindows();
            context.chat.HideWindows();
            if (button == Qt::RightButton)
                PlayByRightClick(context);
        });
    });
    connect(form.Pic2, &PictureBox::clicked, this, [this, &context](Qt::MouseButton button) {
        if (button == Qt::RightButton)
            Input([&] { PlayByRightClick(context); });
    });
    // Each button captures its own index j, from 0 to 5, and answers only the left button. The bid
    // buttons (0 to 3) and the AnNiu buttons (0 to 8) below follow the same pattern.
    for (int j = 0; j < 6; ++j)
        connect(form.Operation[static_cast<std::size_t>(j)], &PictureBox::clicked, this,
                [this, &context, j](Qt::MouseButton button) {
                    if (button == Qt::LeftButton)
                        Input([&] { OperationClick(context, j); });
                });
    for (int k = 0; k < 4; ++k)
        connect(form.btnJiaofen[static_cast<std::size_t>(k)], &PictureBox::clicked, this,
                [this, &context, k](Qt::MouseButton button) {
                    if (button == Qt::LeftButton)
                        Input([&] { BidClick(context, k); });
                });
    for (int i = 0; i < 9; ++i)
        connect(form.AnNiu[static_cast<std::size_t>(i)], &PictureBox::clicked, this,
                [this, &context, i](Qt::MouseButton button) {
                    if (button == Qt::LeftButton)
                        Input([&] { TableButtonClick(context, i); });
                });
    // Starts at view 1, so Tou[0] gets no handler. Clicking another view's picture addresses that
    // player in the chat.
    for (int v = 1; v < Views; ++v)
        connect(form.Tou[static_cast<std::size_t>(v)], &PictureBox::clicked, this,
                [this, &context, v](Qt::MouseButton button) {
                    if (button == Qt::LeftButton)
                        Input([&] { context.chat.AddressPlayer(v); });
                });
    connect(aids_->counter.btnCounter, &PictureBox::clicked, this,
            [this, &context](Qt::MouseButton button) {
                if (button == Qt::LeftButton)
                    Input([&] { context.aids.counter.Toggle(); });
            });
    connect(aids_->autoPlayBadge.imgAutoPlay, &PictureBox::clicked, this,
            [this, &context](Qt::MouseButton button) {
                if (button == Qt::LeftButton)
                    Input([&] { TakeBackFromAutoPlay(context); });
            });
    form.KeyDown = [this, &context](int key) { Input([&] { TableKeyDown(context, keys_, key); }); };
    // `taken` starts false, so the form is told the key was taken only when the lambda inside
    // Input runs and the keyboard handler returns true.
    form.PlayKey = [this, &context](int key, bool shift, const QString &text) {
        bool taken = false;
        Input([&] { taken = keyboard_->KeyPressed(context, key, shift, text); });
        return taken;
    };
}

// Acts on release with `over` true, so a press dragged off the button does nothing. Minimising and
// moving go through Guarded rather than Input.
void Table::ConnectTitleBar() {
    MainForm &form = *mainForm_;
    TableContext &context = *context_;
    // A click is a press and a release on the button; the close button is
    // the table's own leave button.
    connect(form.ImgClose, &PictureBox::released, this,
            [this, &context](Qt::MouseButton button, bool over) {
                if (button == Qt::LeftButton && over)
                    Input([&] { TableButtonClick(context, TableButton::Leave); });
            });
    connect(form.ImgMin, &PictureBox::released, this, [this](Qt::MouseButton button, bool over) {
        if (button == Qt::LeftButton && over)
            Guarded([&] { mainForm_->showMinimized(); });
    });
    // One HandMove is made here for LbMove, and every later click on LbMove shares it.
    auto *byHand = new HandMove(*form.LbMove, form);
    connect(form.LbMove, &PictureBox::clicked, this,
            [this, &context, byHand](Qt::MouseButton button) {
                if (button == Qt::LeftButton)
                    Guarded([&] {
                        // The hand move starts only when StartWindowMove returns false.
                        if (!StartWindowMove(context))
                            byHand->Begin();
                    });
            });
}

} // namespace drovash
