#pragma once
// The score board 战绩板: the three places' settlement lines of the last hand,
// or of a hand replayed from the record.

#include "panels/skin_window.h"
#include "store/hand_record.h"

#include <array>

class QLabel;
class QListWidget;

namespace drovash {

class PictureBox;
class PictureCache;

class Score : public SkinWindow {
public:
    explicit Score(PictureCache &pictures, QWidget *owner = nullptr);

    std::array<PictureBox *, 3> Tou{};
    std::array<QLabel *, 3> ID{};
    // 0..2 the settlement lines of views 0..2, 4..6 their final scores; 3 is never shown.
    std::array<QListWidget *, kScoreLists> State{};
    std::array<PictureBox *, 2> Image1{}; // over the drawn buttons: both close the board

    // The name of view `view` in green after a won hand, else in red.
    void SetName(int view, const QString &nickName, bool won);
    // Empties the six result lists before a settlement; list 3 is left alone.
    void ClearResultLists();
    void AppendLines(const ScoreLists &lines);
    ScoreLists Lists() const;
    void SetLists(const ScoreLists &lists);
};

} // namespace drovash
