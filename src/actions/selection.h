#pragma once
// Choosing cards: a card is selected exactly when its image stands above the
// hand row. Clicks raise and lower; the right button plays.

namespace drovash {

struct TableContext;

bool IsRaised(const TableContext &context, int image);
void RaiseCard(TableContext &context, int image);
// Every raised card of the hand back into the row.
void LowerRow(TableContext &context);

// cardImage0_MouseDown: the left button toggles the card, the right plays.
void CardMouseDown(TableContext &context, int image, bool rightButton);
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
