#pragma once
// Choosing cards: a card is selected exactly when its image stands above the
// hand row. Clicks raise and lower; the right button plays.

#include <QPoint>

namespace drovash {

struct TableContext;

bool IsRaised(const TableContext &context, int image);
void RaiseCard(TableContext &context, int image);
// Every raised card of the hand back into the row.
void LowerRow(TableContext &context);

// cardImage0_MouseDown: the left button toggles the card, the right plays.
void CardMouseDown(TableContext &context, int image, bool rightButton);
// Sweeping: a press on a card and a move across its neighbours toggles each
// card the pointer comes onto, as a click on it would. `card` is the image
// the sweep last toggled.
struct CardSweep {
    int card = -1;
};
// The left button went down on hand image `image` (and toggled it).
void StartSweep(CardSweep &sweep, int image);
// The pointer, with the left button held, is at `at` on the table surface.
void SweepTo(TableContext &context, CardSweep &sweep, QPoint at);
// The hand image whose visible part lies under `at`, -1 when none.
int HandImageAt(const TableContext &context, QPoint at);

// A right click anywhere on the table plays, when it is the player's turn.
void PlayByRightClick(TableContext &context);

// Keys of the table surface.
inline constexpr int KeyF1 = 112;
inline constexpr int KeyF2 = 113;
inline constexpr int KeyEsc = 27;
inline constexpr int KeyAlt = 18;
inline constexpr int KeyC = 67;

struct KeyState {
    int AltCPending[2] = {0, 0};
};

// F1 (the boss key), F2 (the card counter), Esc (the leave dialog), Alt then
// C (the chat window).
void TableKeyDown(TableContext &context, KeyState &keys, int key);
// F1 alone, as the other picture areas take it.
void BossKey(TableContext &context);

} // namespace drovash
