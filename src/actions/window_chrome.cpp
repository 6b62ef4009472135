#include "actions/window_chrome.h"

#include "actions/auto_play.h"
#include "chat/chat.h"
#include "display/main_form.h"
#include "display/picture_box.h"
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
    MainForm &form = context.form;
    form.raise();
    form.activateWindow();
    context.hall.MinimizeHall();
    context.video.RepaintPanes();
    if (!context.state.HiddenAway)
        return;
    TakeBackFromAutoPlay(context);
}

} // namespace drovash
