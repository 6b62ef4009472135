#include "actions/window_chrome.h"

#include "actions/auto_play.h"
#include "chat/chat.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/window_system.h"
#include "net/hall.h"
#include "sound/sound.h"
#include "state/table_state.h"
#include "table/table_context.h"
#include "video/video.h"

#include <QWindow>

namespace drovash {

bool StartWindowMove(TableContext &context) {
    MainForm &form = context.form;
    context.chat.HideWindows();
    form.LbMove->setCursor(Qt::SizeAllCursor);
    // The desktop takes the pointer and moves the window until it is let go.
    QWindow *window = form.windowHandle();
    return window && window->startSystemMove();
}

void WindowMinimised(TableContext &context) {
    context.video.CloseEnlargedWindows();
    // The voices stop; an effect just started plays out.
    context.sound.StopEffects();
}

void WindowRestored(TableContext &context) {
    BringWindowForward(context.form);
    context.hall.MinimizeHall();
    context.video.RepaintPanes();
    if (!context.state.HiddenAway)
        return;
    TakeBackFromAutoPlay(context);
}

MinimiseWatch::Change MinimiseWatch::StateChanged(bool wasMinimised, bool isMinimised,
                                                  bool active) {
    if (isMinimised && !wasMinimised) {
        minimised_ = true;
        // Put down from the task bar while another window had the keyboard.
        inactive_ = !active;
        hidden_ = false;
        return Change::Minimised;
    }
    if (wasMinimised && !isMinimised)
        return Restored();
    return Change::None;
}

void MinimiseWatch::Deactivated() {
    inactive_ = minimised_;
}

MinimiseWatch::Change MinimiseWatch::Activated() {
    return inactive_ ? Restored() : Change::None;
}

void MinimiseWatch::Unexposed() {
    hidden_ = minimised_;
}

MinimiseWatch::Change MinimiseWatch::Exposed() {
    return hidden_ ? Restored() : Change::None;
}

MinimiseWatch::Change MinimiseWatch::Restored() {
    if (!minimised_)
        return Change::None; // noticed already, once per minimise
    minimised_ = inactive_ = hidden_ = false;
    return Change::Restored;
}

} // namespace drovash
