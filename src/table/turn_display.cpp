/*
 * Places and fills the turn widgets. The clock goes beside a view, word bubbles show for the two
 * opponents and a pump task hides them, and the landlord mark moves to a scaled base position.
 * Views outside 0..2 fall back to view 0, which has no bubble.
 */
#include "table/turn_display.h"

#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "display/table_layout.h"
#include "display/turn_clock.h"
#include "net/pump.h"
#include "state/table_state.h"
#include "table/table_context.h"

#include <QLabel>

namespace drovash {
namespace {

// Unscaled positions per view, scaled by the state's units when the mark moves.
constexpr QPointF LandlordMarkAt[Views] = {{130, 610}, {250, 100}, {700, 100}};

int ClampView(int view) {
    return view < 0 || view >= Views ? 0 : view;
}

} // namespace

int BidWordEntry(int view, int bid) {
    if (bid == 0)
        return PassWordEntry(view);
    // For example, bid 10 at view 2 gives entry 1 + 17 = 18; view 1 adds 14 instead of 17.
    return bid / 10 + (view == 1 ? 14 : 17);
}

int PassWordEntry(int view) {
    return view == 1 ? 17 : 20;
}

int LandlordWordEntry(int view) {
    return view == 1 ? 7 : 11;
}

void MoveClock(TableContext &context, int view) {
    context.turnClock.MoveTo(ClampView(view), Units{context.state.UnitX, context.state.UnitY});
}

void ShowCountdown(TableContext &context, int value) {
    context.state.Countdown = static_cast<std::int16_t>(value);
    context.turnClock.Show(value);
}

void TakeWordView(TableContext &context, int view) {
    TableState &state = context.state;
    state.TaskOn[Task::WordTimeout] = true;
    state.TaskTicks[Task::WordTimeout] = 0;
    // Only the other opponent's bubble is hidden, so a second word for the same view keeps its
    // bubble up.
    if ((state.WordView == 1 || state.WordView == 2) && state.WordView != view)
        context.form.Speak[static_cast<std::size_t>(state.WordView)]->hide();
    state.WordView = static_cast<std::int16_t>(ClampView(view));
}

void ShowWord(TableContext &context, int view, int wordEntry) {
    if (view != 1 && view != 2)
        return;
    PictureBox *speak = context.form.Speak[static_cast<std::size_t>(view)];
    speak->SetPicture(context.pictures.Picture(PictureAt(context.ids.WordPicId, wordEntry)));
    speak->show();
    speak->raise();
    TakeWordView(context, view);
}

void PlaceLandlordMark(TableContext &context, int view) {
    const Units units{context.state.UnitX, context.state.UnitY};
    PictureBox *mark = context.form.imgDizhu;
    // The 1x1 size only lets the point pass through Scaled as a rectangle; the top-left is the
    // scaled point.
    mark->move(Scaled({LandlordMarkAt[ClampView(view)], QSizeF(1, 1)}, units).topLeft());
    mark->SetPicture(context.pictures.Picture(PictureAt(context.ids.LandlordPicId, 0)));
    mark->show();
    mark->raise();
}

void AddWordTimeout(Pump &pump, TableContext &context) {
    pump.AddTask(Task::WordTimeout, TaskPeriod::WordTimeout, [&context] {
        TableState &state = context.state;
        if (state.WordView == 1 || state.WordView == 2)
            context.form.Speak[static_cast<std::size_t>(state.WordView)]->hide();
        // Resets the tick count, so the next run waits a full period.
        state.TaskTicks[Task::WordTimeout] = 0;
    });
}

} // namespace drovash
