/*
 * Wires a real table state, form, connection over an in-memory socket, pump, pause and timers into
 * one TableContext that the Dispatcher reads, so a test can hand in frames and then inspect the
 * form and the recording roles. Fields are built in declaration order, so each one may take
 * references only to those declared above it. Moving connection above state, or context above any
 * of its parts, would bind references to objects not yet built.
 */
#pragma once
// Handlers over a real table window, state and pump, with roles that record.

#include "aids/player_aids.h"
#include "display/main_form.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "display/table_layout.h"
#include "display/turn_clock.h"
#include "net/connection.h"
#include "net/pump.h"
#include "net/table_timer.h"
#include "state/clock.h"
#include "state/table_state.h"
#include "support/recording_roles.h"
#include "table/dispatcher.h"
#include "table/table_context.h"
#include "table/table_pause.h"

#include <QListWidget>

#include <string>
#include <vector>

namespace drovash {

struct HandlerFixture {
    TableState state;
    MemorySocket socket;
    FrameLogFile log;
    Connection connection{state, socket, log};
    MainForm form;
    RecordingRoles roles;
    PictureCache pictures;
    PictureIds ids = InitPictureIds(true);
    ManualClock clock;
    TurnClock turnClock{form};
    Pump pump{state, connection, roles, /*manualTimer=*/true};
    TableTimer trmMovePai{20, /*manual=*/true};
    TableTimer keepAlive{5000, /*manual=*/true};
    TablePause pause{pump, /*manualTimer=*/true};
    PlayerAids aids{form, state.SeenCards, AidSwitches{}};
    // The one roles object fills all seven role slots, so every role's calls land in the same
    // recorder.
    TableContext context{state, connection, form,      pictures, ids,   clock, turnClock,
                         pump,  trmMovePai, keepAlive, pause,    roles, roles, roles,
                         roles, roles,      roles,     roles,    aids};
    Dispatcher dispatcher{context, log};

    // The table laid out at full size, as start-up leaves it.
    void LayOut() {
        LayoutSurface(form, Units{}, pictures);
        LayoutFirstPass(form, Units{}, pictures, ids);
        LayoutSecondPass(form, Units{}, pictures, ids);
    }

    // Dispatches, letting the end of the program stop the handling as it would.
    bool Dispatch(const Frame &frame) {
        // A ProgramEndedForTest thrown during handling becomes false, so a test can see that the
        // frame ended the program.
        try {
            dispatcher.DispatchFrame(frame);
            return true;
        } catch (const ProgramEndedForTest &) {
            return false;
        }
    }

    QStringList Lines(int list) const {
        QStringList lines;
        for (int i = 0; i < form.Sysmsg[static_cast<std::size_t>(list)]->count(); ++i)
            lines << form.Sysmsg[static_cast<std::size_t>(list)]->item(i)->text();
        return lines;
    }
};

// CommandFrame(7) gives an all-zero frame with byte 3 = 7 and byte 15 = 0.
inline Frame CommandFrame(std::uint8_t command, std::uint8_t subCode = 0) {
    Frame frame{};
    frame[3] = command;
    frame[15] = subCode;
    return frame;
}

} // namespace drovash
