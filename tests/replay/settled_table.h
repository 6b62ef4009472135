/*
 * Holds two replay test helpers. Snapshot fills a TableAtSettlement with what a settled table
 * shows, so a live table and its replay can be compared with ==. SteppedReplay builds a
 * ReplaySession on manual timers with the test's clock and recording roles, and starts it as soon
 * as it is built. After that, nothing moves until Ticks advances the clock and fires the timers in
 * a fixed order. TickUntil and PlayToTheEnd are built on Ticks, so a test drives the whole replay
 * through these calls.
 */
#pragma once
// What a settled table shows, to hold a replay against the live table, and a
// replay of a kept hand stepped by hand on a table of its own.

#include "display/main_form.h"
#include "display/picture_box.h"
#include "panels/hero.h"
#include "panels/score.h"
#include "panels/side_panels.h"
#include "shell/replay_session.h"
#include "state/clock.h"
#include "support/recording_roles.h"
#include "support/wait.h"

#include <QLabel>
#include <QListWidget>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace drovash::testing {

struct TableAtSettlement {
    std::vector<std::uint32_t> hand;
    std::vector<int> playRows;
    std::vector<double> handScores;
    std::vector<double> coinChanges;
    std::vector<QStringList> scoreLists;
    QStringList coinLabels;
    bool winPicture = false;

    // The defaulted comparison checks every field, so any difference in cards, rows, scores,
    // labels or the win picture fails the match.
    bool operator==(const TableAtSettlement &) const = default;
    // Printed by gtest when a match fails. It shows the hand's size, the row counts, the coin
    // labels and the score lists, but not the scores or the win picture.
    friend std::ostream &operator<<(std::ostream &out, const TableAtSettlement &at) {
        out << "hand " << at.hand.size() << " cards, play rows";
        for (int n : at.playRows)
            out << ' ' << n;
        out << ", coins " << at.coinLabels.join(u' ').toStdString() << ", score lists:";
        for (const QStringList &list : at.scoreLists)
            out << " [" << list.join(u'|').toStdString() << ']';
        return out;
    }
};

inline QStringList Lines(const QListWidget *list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// Only seat 0's cards are recorded; each play row contributes the value in its PlayRowCount slot.
inline TableAtSettlement Snapshot(Table &table) {
    TableAtSettlement at;
    const TableState &state = table.state;
    for (int i = 0; i < state.Player[0].CardCount; ++i)
        at.hand.push_back(state.Player[0].Cards[static_cast<std::size_t>(i)].Code);
    for (const PlayRow &row : state.ShownPlay)
        at.playRows.push_back(row[PlayRowCount]);
    for (std::size_t v = 0; v < Views; ++v) {
        at.handScores.push_back(state.Player[v].HandScore);
        at.coinChanges.push_back(state.CoinChange[v]);
        at.coinLabels << table.mainForm().Cash[v]->text();
    }
    for (QListWidget *list : table.panels().score().State)
        at.scoreLists.push_back(Lines(list));
    at.winPicture = table.mainForm().ImgWin->isVisible();
    return at;
}

// A replay on a table with the test's clock, sound and chat, stepped as the
// timers would run it.
struct SteppedReplay {
    ManualClock &clock;
    std::unique_ptr<ReplaySession> session;

    SteppedReplay(
        HandFile hand, ManualClock &testClock, RecordingRoles &roles, const QString &folder,
        const std::function<void()> &terminate = [] {})
        : clock(testClock) {
        // Timers are manual so nothing advances on its own, and the message and warning callbacks
        // do nothing, so no dialog can block a test.
        TableOptions options;
        options.manualTimers = true;
        options.clock = &clock;
        options.screen = QSize(1280, 1024);
        options.sound = &roles;
        options.chat = &roles;
        options.recordFolder = folder;
        options.logFolder = folder;
        options.phraseFolder = folder;
        options.videoSource = CaptureSource::TestPattern;
        options.showMessage = [](const QString &) {};
        options.showWarning = [](const QString &) {};
        options.terminate = terminate;
        session = std::make_unique<ReplaySession>(std::move(hand), std::move(options));
        session->Start();
    }
    Table &table() { return session->table(); }
    // Each tick first gives the event loop one short wait, then moves the clock on by 0.05. It
    // fires the replay timer once and the card-move timer twice, then ticks the table, so 20 ticks
    // advance the clock by 1.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            WaitUntil([] { return false; }, 1);
            clock.Advance(0.05);
            session->TimerReplay().Fire();
            table().trmMovePai().Fire();
            table().trmMovePai().Fire();
            table().Tick();
        }
    }
    bool TickUntil(const std::function<bool()> &condition, int limit = 4000) {
        // The condition is checked before each tick and once more at the end, so at most limit
        // ticks run and the result is the condition's final value.
        for (int i = 0; i < limit && !condition(); ++i)
            Ticks(1);
        return condition();
    }
    bool PlayToTheEnd() {
        return TickUntil([&] { return session->Over(); });
    }
};

} // namespace drovash::testing
