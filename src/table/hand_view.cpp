/*
 * Draws card pictures into the form's card image arrays and places them: the local hand, play
 * rows, revealed hands and the opponents' fans. Every draw passes through DrawPicture. For a
 * picture index no deck holds, it minimises the window and restores the hall; otherwise it sets
 * the picture and notes its accessible name. Faces keep their code and standsFor as properties on
 * the image, so RedrawCardFaces can repaint them later. Hand items link to images through Ctrl,
 * and the sort and layout code moves that link. Play rows list image indices with their count at
 * PlayRowCount.
 */
#include "table/hand_view.h"

#include "aids/player_aids.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "display/table_layout.h"
#include "net/hall.h"
#include "rules/hand_order.h"
#include "state/table_state.h"
#include "table/accessible_names.h"
#include "table/table_context.h"

#include <QVariant>

#include <cmath>
#include <vector>

namespace drovash {

namespace {

// The card a card image shows, kept on the image for a redraw.
constexpr const char *CardCodeProperty = "cardCode";
// Read only together with CardCodeProperty. It holds the rank a played wild stood for.
constexpr const char *StandsForProperty = "standsFor";

// The index check comes first. A bad index abandons the table even when kind or slot is out of
// range, while a bad kind or slot alone returns true with nothing drawn.
bool DrawPicture(TableContext &context, int kind, int slot, int p,
                 const std::function<const QPixmap &()> &picture) {
    if (!IsDrawableCardIndex(p)) {
        context.form.showMinimized();
        context.hall.RestoreHall();
        return false;
    }
    if (kind < 0 || kind > 2 || slot < 0 || slot >= CardImages)
        return true;
    PictureBox *card = context.form.CardImagesOf(kind)[static_cast<std::size_t>(slot)];
    // The picture is fetched through the callback only here, after both checks.
    card->SetPicture(picture());
    // A plain picture drops the code, so RedrawCardFaces leaves it alone. DrawCardFace puts the
    // code back.
    card->setProperty(CardCodeProperty, QVariant());
    NoteCardPicture(*card, p);
    return true;
}

} // namespace

bool DrawCard(TableContext &context, int kind, int slot, int p) {
    return DrawPicture(context, kind, slot, p, [&]() -> const QPixmap & {
        return context.pictures.Picture(PictureAt(context.ids.CardPicId, p));
    });
}

// The wild marks get the picture id, the plain picture, the code and standsFor, and return the
// face with its badge.
const QPixmap &CardFacePicture(TableContext &context, CardCode code, int standsFor) {
    const int id = PictureAt(context.ids.CardPicId, CardPictureIndex(code));
    return context.aids.wildMarks.Face(id, context.pictures.Picture(id), code, standsFor);
}

// Validity is judged by the code's picture index, the same index DrawPicture checks.
bool DrawCardFace(TableContext &context, int kind, int slot, CardCode code, int standsFor) {
    const bool drawn =
        DrawPicture(context, kind, slot, CardPictureIndex(code),
                    [&]() -> const QPixmap & { return CardFacePicture(context, code, standsFor); });
    // Repeats DrawPicture's range check, so only an image that was drawn gets its code noted.
    if (drawn && kind >= 0 && kind <= 2 && slot >= 0 && slot < CardImages)
        NoteCardFace(*context.form.CardImagesOf(kind)[static_cast<std::size_t>(slot)], code,
                     standsFor);
    return drawn;
}

void NoteCardFace(PictureBox &card, CardCode code, int standsFor) {
    card.setProperty(CardCodeProperty, QVariant::fromValue(code));
    card.setProperty(StandsForProperty, standsFor);
    NoteCardPicture(card, CardPictureIndex(code));
}

void NoteCardBack(PictureBox &card) {
    card.setProperty(CardCodeProperty, QVariant());
    NoteCardPicture(card, CardBackIndex);
}

// Covers the bottom cards and all three image arrays, hidden images included, so older plays shown
// again carry the new colours.
void RedrawCardFaces(TableContext &context) {
    std::vector<PictureBox *> cards(context.form.imgDipai.begin(), context.form.imgDipai.end());
    for (int kind = 0; kind <= 2; ++kind)
        for (PictureBox *card : context.form.CardImagesOf(kind))
            cards.push_back(card);
    for (PictureBox *card : cards) {
        const QVariant code = card->property(CardCodeProperty);
        // Images without a code (backs and plain pictures) are skipped.
        if (!code.isValid() || !IsDrawableCardIndex(CardPictureIndex(code.value<CardCode>())))
            continue;
        // Only the picture changes. Positions stay, so raised cards stay raised.
        card->SetPicture(CardFacePicture(context, code.value<CardCode>(),
                                         card->property(StandsForProperty).toInt()));
    }
}

// The count is clamped to 0..HandRoom and entries outside 0..HandRoom-1 are skipped. For example,
// row {3, 7, …} with count 2 visits images 3 and 7.
void ForEachPlayedImage(TableContext &context, int view, const PlayRow &row,
                        const std::function<void(PictureBox *)> &each) {
    auto &images = context.form.CardImagesOf(view);
    for (int k = 0; k < std::clamp<int>(row[PlayRowCount], 0, HandRoom); ++k) {
        const int e = row[static_cast<std::size_t>(k)];
        if (e >= 0 && e < HandRoom)
            each(images[static_cast<std::size_t>(e)]);
    }
}

void HidePlayRow(TableContext &context, int view, const PlayRow &row) {
    ForEachPlayedImage(context, view, row, [](PictureBox *card) { card->hide(); });
}

// Hides the older row, copies the shown row into it, then hides that too. Afterwards OlderPlay
// holds what was shown, and all its images are hidden.
void AgePlayRows(TableContext &context, int view) {
    TableState &state = context.state;
    const auto v = static_cast<std::size_t>(std::clamp(view, 0, Views - 1));
    HidePlayRow(context, view, state.OlderPlay[v]);
    state.OlderPlay[v] = state.ShownPlay[v];
    HidePlayRow(context, view, state.ShownPlay[v]);
}

// RowLeft works in design width scaled by UnitX, and the result is rounded to whole pixels.
int CardLeft(const TableContext &context, int centreX, int n, int k, double designWidth,
             int imageWidth) {
    return static_cast<int>(
        std::lround(RowLeft(centreX, n, k, designWidth, context.state.UnitX, imageWidth)));
}

namespace {

// Gives null for a Ctrl outside the image array, and callers skip such items.
PictureBox *HandImage(TableContext &context, int ctrl) {
    return ctrl >= 0 && ctrl < CardImages ? context.form.cardImage0[static_cast<std::size_t>(ctrl)]
                                          : nullptr;
}

} // namespace

// keepRaised keeps the smaller top. A card lifted above HandTop stays up, and one below it is
// pulled up to HandTop.
void LayOutHand(TableContext &context, bool keepRaised) {
    const PlayerSeat &local = context.state.Player[0];
    const int count = std::clamp<int>(local.CardCount, 0, HandRoom);
    const int width = context.form.cardImage0[0]->width();
    for (int i = 0; i < count; ++i) {
        PictureBox *card = HandImage(context, local.Cards[static_cast<std::size_t>(i)].Ctrl);
        if (!card)
            continue;
        const int top =
            keepRaised ? std::min<int>(card->y(), context.state.HandTop) : context.state.HandTop;
        card->move(CardLeft(context, local.HandX, count, i, 90, width), top);
        card->show();
        // Raising left to right puts each card over its left neighbour.
        card->raise();
    }
}

// The sort has already reordered Cards. order.from[i] is the old position of the item now at i.
void ShowSortedHand(TableContext &context, const HandOrder &order) {
    auto &cards = context.state.Player[0].Cards;
    const int count = std::clamp(order.count, 0, HandRoom);
    // After a play the items keep their images, so position i is shown by the
    // image its item held before the sort, not by image i. Positions keep
    // their images; the pictures and the raises move with the cards.
    std::array<std::int16_t, HandRoom> placeImage{};
    std::array<int, HandRoom> cardTop{};
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const auto from = static_cast<std::size_t>(std::clamp<int>(order.from[at], 0, count - 1));
        // placeImage[p] becomes the image that stood at position p. For example, if A (image 5)
        // and B (image 6) swap, placeImage is {5, 6}, B gets 5 and A gets 6.
        placeImage[from] = cards[at].Ctrl;
        PictureBox *card = HandImage(context, cards[at].Ctrl);
        // Records each item's old height, so its raise travels with it.
        cardTop[at] = card ? card->y() : context.state.HandTop;
    }
    // All images are hidden before any redraw, so no half-sorted row shows.
    for (int i = 0; i < count; ++i)
        if (PictureBox *card = HandImage(context, placeImage[static_cast<std::size_t>(i)]))
            card->hide();
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const bool moved = cards[at].Ctrl != placeImage[at];
        // Only items whose image changed are redrawn. If a draw abandons the table, the method
        // returns at once.
        cards[at].Ctrl = placeImage[at];
        PictureBox *card = HandImage(context, cards[at].Ctrl);
        if (!card)
            continue;
        if (moved && !DrawCardFace(context, 0, cards[at].Ctrl, cards[at].Code))
            return;
        // x is left alone, because the image already stands at its position.
        card->move(card->x(), cardTop[at]);
    }
    // Shown and raised in position order, so the row stacks left to right.
    for (int i = 0; i < count; ++i)
        if (PictureBox *card = HandImage(context, placeImage[static_cast<std::size_t>(i)])) {
            card->raise();
            card->show();
        }
}

// A rank sort starts at item 0, and a group sort covers the whole hand.
void SortLocalHand(TableContext &context, bool byGroups, bool wildsFirst) {
    PlayerSeat &local = context.state.Player[0];
    const HandOrder order = byGroups ? SortHandByGroups(local.Cards, local.CardCount, wildsFirst)
                                     : SortHand(local.Cards, local.CardCount, wildsFirst, 0);
    ShowSortedHand(context, order);
}

// Only views 1 and 2 have revealed hands.
void ShowRevealedCards(TableContext &context, int view, int start, int count) {
    if (view != 1 && view != 2)
        return;
    PlayerSeat &player = context.state.Player[static_cast<std::size_t>(view)];
    // The items are sorted before their images are read, so the row comes out in rank order.
    SortHand(player.Cards, count, /*wildsFirst=*/true, start);
    auto &images = context.form.CardImagesOf(view);
    for (int k = 0; k < count && start + k < HandRoom; ++k) {
        const int ctrl = player.Cards[static_cast<std::size_t>(start + k)].Ctrl;
        // Drawn before the range check. DrawCardFace itself skips a slot outside its images.
        DrawCardFace(context, view, ctrl, player.Cards[static_cast<std::size_t>(start + k)].Code);
        if (ctrl < 0 || ctrl >= HandRoom)
            continue;
        PictureBox *card = images[static_cast<std::size_t>(ctrl)];
        card->hide();
        // The top is HandY minus one and a half card heights. With 108-pixel cards that is 162
        // above HandY.
        card->move(CardLeft(context, player.HandX, count, k, 80, card->width()),
                   player.HandY - card->height() * 3 / 2);
        card->raise();
        card->show();
    }
}

void ShowFan(TableContext &context, int view) {
    if (view != 1 && view != 2)
        return;
    // Both the picture and the size follow the card count and the coin set, and the size is scaled
    // by UnitX and UnitY.
    const bool rich = RichSet(context.state.Profile[0].Coins);
    const int count = context.state.Player[static_cast<std::size_t>(view)].CardCount;
    PictureBox *fan = context.form.shanImage[static_cast<std::size_t>(view - 1)];
    fan->SetPicture(
        context.pictures.Picture(PictureAt(context.ids.FanPicId, FanPictureIndex(count, rich))));
    const QSizeF size = FanSizeFor(count, rich);
    fan->resize(
        Scaled(QRectF(QPointF(), size), Units{context.state.UnitX, context.state.UnitY}).size());
    // Stretch makes the fan picture fill the resized box.
    fan->SetStretch(true);
    fan->raise();
    fan->show();
}

} // namespace drovash
