#pragma once
// Cards on screen: drawing a card face into a card image, the rows of the
// hand and of the plays, the opponents' fans, and a sorted hand.

#include "rules/hand.h"
#include "state/table_state.h"

#include <functional>

class QPixmap;

namespace drovash {

class PictureBox;
struct TableContext;

// Every card image a play row of `view` lists (its element 20 is the count),
// skipping entries that name no image.
void ForEachPlayedImage(TableContext &context, int view, const PlayRow &row,
                        const std::function<void(PictureBox *)> &each);
void HidePlayRow(TableContext &context, int view, const PlayRow &row);
// The view's older play leaves the table, and its current play becomes the
// older one and leaves too.
void AgePlayRows(TableContext &context, int view);

// Draws card picture `p` into item `slot` of card images `kind` (0 the hand,
// 1 and 2 the opponents' plays). An index no deck holds abandons the table:
// the window is minimised and the hall restored. Returns whether it drew.
bool DrawCard(TableContext &context, int kind, int slot, int p);
// DrawCard for the card `code`, a wild card with its badge; `standsFor` is
// the rank a played card counted as, 0 for a card not played.
bool DrawCardFace(TableContext &context, int kind, int slot, CardCode code, int standsFor = 0);
// The picture of card `code` as the table shows it, wild badge and all.
const QPixmap &CardFacePicture(TableContext &context, CardCode code, int standsFor = 0);

// Left of card k of a row of n cards of design width D centred on centreX.
int CardLeft(const TableContext &context, int centreX, int n, int k, double designWidth,
             int imageWidth);

// Puts the local hand's images in one row in hand order, at their resting
// top; with keepRaised, cards the player raised stay raised.
void LayOutHand(TableContext &context, bool keepRaised);

// After a sort of the local hand: every position shows its new card, keeps
// the raise of the card it now shows, and the row is stacked left to right.
void ShowSortedHand(TableContext &context, const HandOrder &order);

// A card image shows the face of `code` (a played card standing for
// `standsFor`) from now on, or a card back: its name and a later redraw
// follow it.
void NoteCardFace(PictureBox &card, CardCode code, int standsFor);
void NoteCardBack(PictureBox &card);
// Every card face of the table drawn again, shown or waiting to be shown
// again (the previous plays), as the deck's colours changed; raised cards
// stay raised.
void RedrawCardFaces(TableContext &context);

// Sorts the local hand by rank or by groups and shows it.
void SortLocalHand(TableContext &context, bool byGroups, bool wildsFirst);

// An opponent's hand revealed at the settlement: items start .. start+count-1
// of view 1 or 2 sorted by rank and shown in one row, face up, one and a half
// card heights above that player's played cards.
void ShowRevealedCards(TableContext &context, int view, int start, int count);

// The fan of face-down cards of view 1 or 2 for its card count.
void ShowFan(TableContext &context, int view);

} // namespace drovash
