#include "table/hand_view.h"

#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "display/table_layout.h"
#include "rules/hand_order.h"
#include "state/table_state.h"
#include "table/table_context.h"
#include "table/table_shell.h"

#include <cmath>

namespace drovash {

bool DrawCard(TableContext &context, int kind, int slot, int p) {
    if (!IsDrawableCardIndex(p)) {
        context.form.showMinimized();
        context.shell.RestoreHall();
        return false;
    }
    if (kind < 0 || kind > 2 || slot < 0 || slot >= CardImages)
        return true;
    const int id = PictureAt(context.ids.CardPicId, p);
    context.form.CardImagesOf(kind)[static_cast<std::size_t>(slot)]->SetPicture(
        context.pictures.Picture(id));
    return true;
}

void ForEachPlayedImage(TableContext &context, int view, const PlayRow &row,
                        const std::function<void(PictureBox *)> &each) {
    auto &images = context.form.CardImagesOf(view);
    for (int k = 0; k < std::clamp<int>(row[HandRoom], 0, HandRoom); ++k) {
        const int e = row[static_cast<std::size_t>(k)];
        if (e >= 0 && e < HandRoom)
            each(images[static_cast<std::size_t>(e)]);
    }
}

void HidePlayRow(TableContext &context, int view, const PlayRow &row) {
    ForEachPlayedImage(context, view, row, [](PictureBox *card) { card->hide(); });
}

void AgePlayRows(TableContext &context, int view) {
    TableState &state = context.state;
    const auto v = static_cast<std::size_t>(std::clamp(view, 0, Views - 1));
    HidePlayRow(context, view, state.OlderPlay[v]);
    state.OlderPlay[v] = state.ShownPlay[v];
    HidePlayRow(context, view, state.ShownPlay[v]);
}

int CardLeft(const TableContext &context, int centreX, int n, int k, double designWidth,
             int imageWidth) {
    return static_cast<int>(
        std::lround(RowLeft(centreX, n, k, designWidth, context.state.UnitX, imageWidth)));
}

void LayOutHand(TableContext &context) {
    const PlayerSeat &local = context.state.Player[0];
    auto &images = context.form.cardImage0;
    const int count = std::clamp<int>(local.CardCount, 0, HandRoom);
    const int width = images[0]->width();
    for (int i = 0; i < count; ++i) {
        PictureBox *card = images[static_cast<std::size_t>(i)];
        card->move(CardLeft(context, local.HandX, count, i, 90, width), context.state.HandTop);
        card->show();
        card->raise();
    }
}

void ShowSortedHand(TableContext &context, const HandOrder &order) {
    auto &images = context.form.cardImage0;
    auto &cards = context.state.Player[0].Cards;
    const int count = std::clamp(order.count, 0, HandRoom);
    std::array<int, HandRoom> oldTop{};
    for (int i = 0; i < count; ++i) {
        oldTop[static_cast<std::size_t>(i)] = images[static_cast<std::size_t>(i)]->y();
        images[static_cast<std::size_t>(i)]->hide();
    }
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const auto from =
            static_cast<std::size_t>(std::clamp<int>(order.from[at], 0, HandRoom - 1));
        cards[at].Ctrl = static_cast<std::int16_t>(i);
        if (from != at && !DrawCard(context, 0, i, CardPictureIndex(cards[at].Code)))
            return;
        images[at]->move(images[at]->x(), oldTop[from]);
    }
    for (int i = 0; i < count; ++i) {
        images[static_cast<std::size_t>(i)]->raise();
        images[static_cast<std::size_t>(i)]->show();
    }
}

void SortLocalHand(TableContext &context, bool byGroups, bool wildsFirst) {
    PlayerSeat &local = context.state.Player[0];
    const HandOrder order = byGroups ? SortHandByGroups(local.Cards, local.CardCount, wildsFirst)
                                     : SortHand(local.Cards, local.CardCount, wildsFirst, 0);
    ShowSortedHand(context, order);
}

void ShowRevealedCards(TableContext &context, int view, int start, int count) {
    if (view != 1 && view != 2)
        return;
    PlayerSeat &player = context.state.Player[static_cast<std::size_t>(view)];
    SortHand(player.Cards, count, /*wildsFirst=*/true, start);
    auto &images = context.form.CardImagesOf(view);
    for (int k = 0; k < count && start + k < HandRoom; ++k) {
        const int ctrl = player.Cards[static_cast<std::size_t>(start + k)].Ctrl;
        DrawCard(context, view, ctrl,
                 CardPictureIndex(player.Cards[static_cast<std::size_t>(start + k)].Code));
        if (ctrl < 0 || ctrl >= HandRoom)
            continue;
        PictureBox *card = images[static_cast<std::size_t>(ctrl)];
        card->hide();
        card->move(CardLeft(context, player.HandX, count, k, 80, card->width()),
                   player.HandY - card->height() * 3 / 2);
        card->raise();
        card->show();
    }
}

void ShowFan(TableContext &context, int view) {
    if (view != 1 && view != 2)
        return;
    const bool rich = RichSet(context.state.Profile[0].Coins);
    const int count = context.state.Player[static_cast<std::size_t>(view)].CardCount;
    PictureBox *fan = context.form.shanImage[static_cast<std::size_t>(view - 1)];
    fan->SetPicture(
        context.pictures.Picture(PictureAt(context.ids.FanPicId, FanPictureIndex(count, rich))));
    const QSizeF size = FanSizeFor(count, rich);
    fan->resize(
        Scaled(QRectF(QPointF(), size), Units{context.state.UnitX, context.state.UnitY}).size());
    fan->SetStretch(true);
    fan->raise();
    fan->show();
}

} // namespace drovash
