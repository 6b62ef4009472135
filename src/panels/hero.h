#pragma once
// The history board 英雄榜: one row per finished hand, its number and the
// coin change of each place. The four lists move together row for row.

#include "panels/skin_window.h"

#include <array>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace drovash {

class PictureBox;
class PictureCache;

class Hero : public SkinWindow {
public:
    explicit Hero(PictureCache &pictures, QWidget *owner = nullptr);

    std::array<PictureBox *, 3> Tou{};
    QLabel *Label1 = nullptr;
    std::array<QLabel *, 3> ID{};
    QListWidget *Num = nullptr;
    std::array<QListWidget *, 3> Grade{};
    std::array<PictureBox *, 2> Image1{};

    // Asked to show hand `hand` (1 for the first row) from the record.
    std::function<void(int hand)> ReplayHand;
    // The kept file of hand `hand`: whether there is one, and its replay.
    std::function<bool(int hand)> HasKeptHand;
    std::function<void(int hand)> ReplayKeptHand;
    // The coins chart.
    std::function<void()> ShowCoinsChart;

    QPushButton *replayButton = nullptr; // "回放": the selected hand on the table
    QPushButton *chartButton = nullptr;  // "走势": the coins over time

    // One finished hand: its number line and a line per view.
    void AddHand(const QString &numberLine, const std::array<QString, 3> &grades);
    // Empties the four lists.
    void ClearHands();
    // All four lists scrolled so the newest hand is in sight.
    void ScrollToNewest();
    // The replay button is on when the selected hand was kept.
    void ShowReplayable();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::array<QListWidget *, 4> Lists() const;
    void Follow(QListWidget *leader);
    void Replay(QListWidget *list);
    void ReplayKept();
    int SelectedHand() const;

    bool following_ = false;
    bool loaded_ = false;
};

} // namespace drovash
