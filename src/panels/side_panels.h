#pragma once
// The four side windows of a table, each made when it is first wanted and
// then only shown and hidden: the score board, the history board, the player
// card and the illegal-play notice. None is needed before the connect, so
// none is made during the start-up. They belong to the table window and go
// with it.

#include <QPointer>
#include <QString>

#include <QMetaObject>

#include <functional>
#include <vector>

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

    // Runs `wire` on the history board when it is made (at once when it is
    // already there).
    void WhenHeroMade(std::function<void(Hero &)> wire);
    // Hides the side windows made so far; the illegal-play notice too unless
    // told otherwise.
    void HideAll(bool noticeToo = true);

    // The score board shows hand `hand` of the record, centred on the table.
    void ReplayHand(int hand);
    // The pointer rests on the avatar of view `index`: the player card of a
    // seated player comes up beside that place, unless a card is showing.
    void TouMouseMove(int index);

private:
    MainForm &form_;
    const TableState &state_;
    PictureCache &pictures_;
    QString recordPath_;
    std::function<void(Hero &)> wireHero_;
    std::vector<QMetaObject::Connection> hovers_;
    // The table window deletes its children first when it goes before us.
    QPointer<Score> score_;
    QPointer<Hero> hero_;
    QPointer<Information> information_;
    QPointer<ChuPai> chuPai_;
};

} // namespace drovash
