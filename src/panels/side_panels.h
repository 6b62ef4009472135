#pragma once
// The four side windows of a table, made once and then only shown and
// hidden: the score board, the history board, the player card and the
// illegal-play notice. They belong to the table window and go with it.

#include <QPointer>
#include <QString>

namespace drovash {

class ChuPai;
class Hero;
class Information;
class MainForm;
class PictureCache;
class Score;
struct TableState;

class SidePanels {
public:
    // `recordPath` is the hand record file the history board replays from.
    SidePanels(MainForm &form, const TableState &state, PictureCache &pictures, QString recordPath);
    ~SidePanels();
    SidePanels(const SidePanels &) = delete;
    SidePanels &operator=(const SidePanels &) = delete;

    Score &score();
    Hero &hero();
    Information &information();
    ChuPai &chuPai();
    const QString &RecordPath() const { return recordPath_; }

    // The score board shows hand `hand` of the record, centred on the table.
    void ReplayHand(int hand);
    // The pointer rests on the avatar of view `index`: the player card of a
    // seated player comes up beside that place, unless a card is showing.
    void TouMouseMove(int index);

private:
    MainForm &form_;
    const TableState &state_;
    QString recordPath_;
    // The table window deletes its children first when it goes before us.
    QPointer<Score> score_;
    QPointer<Hero> hero_;
    QPointer<Information> information_;
    QPointer<ChuPai> chuPai_;
};

} // namespace drovash
