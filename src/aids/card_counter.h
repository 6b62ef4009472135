#pragma once
// The card counter: a small gold button "记牌" and a panel over the felt
// listing, per rank from the 3 down to the 4, how many cards the local
// player has not seen yet in this hand. F2 or the button opens and closes it.
// With the four-colour deck a third row shows which suits of each rank are
// still out, each in its deck colour.

#include "display/table_layout.h"

#include <array>

class QFrame;
class QLabel;

namespace drovash {

class CardTally;
class MainForm;
class PictureBox;

inline constexpr int CounterRanks = 13;

class CardCounter {
public:
    CardCounter(MainForm &form, const CardTally &tally, bool on);

    bool On() const { return on_; }
    void Toggle();
    bool IsOpen() const;
    // The panel shows the tally again; nothing to do while it is closed.
    void Refresh();
    void Place(Units units, qreal ratio);
    // The suits row in the four-colour deck's colours, or no suits row.
    void SetFourColour(bool on);
    bool FourColour() const { return fourColour_; }

    PictureBox *btnCounter = nullptr;
    QFrame *panel = nullptr; // null until first opened
    // Column k lists the rank 16 - k: the 3 first, the 4 last; made with the
    // panel.
    std::array<QLabel *, CounterRanks> faces{};
    std::array<QLabel *, CounterRanks> unseen{};
    std::array<QLabel *, CounterRanks> suits{};

private:
    void MakePanel();
    void PlacePanel();
    void ShowSuits();

    MainForm &form_;
    const CardTally &tally_;
    bool on_;
    bool fourColour_ = false;
    Units units_{1.0f, 1.0f};
    qreal ratio_ = 1;
};

} // namespace drovash
