#pragma once
// The table's side of keeping hands: every frame dispatched and every frame
// sent passes the recorder; a settlement, or the table closing in the middle
// of a hand, hands the hand to the writer with the figures the table shows.

#include "history/hand_file.h"
#include "history/hand_recorder.h"
#include "history/hand_writer.h"

#include <QString>

#include <functional>
#include <map>

namespace drovash {

class Clock;
struct TableState;

// The local player's figures as the settlement left them on the table.
HandFigures SettledFigures(const TableState &state, const Frame &settlement);
// A kept profile with the coins, points, wins and losses the table holds for
// that player now (the settlements move them; the server sends no new profile).
void RestateProfile(const TableState &state, Frame &profile);

class HandKeeper {
public:
    // `who` gives the account and the room of the table as it runs now.
    HandKeeper(const TableState &state, const Clock &clock, QString folder,
               std::function<HandHeader()> who);

    // Around the dispatch of one frame.
    void Received(const Frame &frame);
    void Dispatched(const Frame &frame);
    void Sent(const Frame &frame);
    // The table closes: a hand still open is kept as unfinished.
    void CutOff();
    // Before the program ends: what waits is written now.
    void Flush() { writer_.Flush(); }

    // The file of this run's hand `handNo` (the history board's row), once written.
    QString FileOfHand(int handNo) const;
    const QString &Folder() const { return writer_.Folder(); }
    // Each file once it is written.
    std::function<void(const QString &path)> Kept;

private:
    void Keep(const HandFigures &figures, int handNo);

    const TableState &state_;
    const Clock &clock_;
    std::function<HandHeader()> who_;
    HandRecorder recorder_;
    HandWriter writer_;
    std::map<int, QString> files_;
};

} // namespace drovash
