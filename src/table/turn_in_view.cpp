#include "table/turn_in_view.h"

#include "display/clear_placement.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "panels/skin_window.h"
#include "state/table_state.h"
#include "table/table_context.h"

#include <algorithm>
#include <vector>

namespace drovash {
namespace {

// The side windows are drawn on the table window: everything is placed in its
// coordinates.
QRect InTable(const QWidget *widget, QRect local) {
    return local.translated(widget->mapTo(widget->window(), QPoint()));
}

// The places of the turn, in the table window's coordinates.
std::vector<QRect> TurnPlaces(const TableContext &context) {
    const MainForm &form = context.form;
    std::vector<QRect> places;
    for (int j = 0; j < 3; ++j)
        if (form.Operation[static_cast<std::size_t>(j)]->isVisible())
            places.push_back(InTable(form.Operation[static_cast<std::size_t>(j)],
                                     form.Operation[static_cast<std::size_t>(j)]->rect()));
    for (const PictureBox *bid : form.btnJiaofen)
        if (bid->isVisible())
            places.push_back(InTable(bid, bid->rect()));
    // The clock is moved to the local place before it shows.
    places.push_back(InTable(form.Time_Img, form.Time_Img->rect()));
    const PlayerSeat &local = context.state.Player[0];
    for (int i = 0; i < std::clamp<int>(local.CardCount, 0, HandRoom); ++i) {
        const int image = local.Cards[static_cast<std::size_t>(i)].Ctrl;
        if (image < 0 || image >= CardImages)
            continue;
        const PictureBox *card = form.cardImage0[static_cast<std::size_t>(image)];
        // A card the player raises stands a fifth of its height higher.
        const int lift = card->height() / 5;
        places.push_back(InTable(card, card->rect().adjusted(0, -lift, 0, 0)));
    }
    return places;
}

} // namespace

void KeepTurnInView(TableContext &context) {
    MainForm &form = context.form;
    const std::vector<QRect> places = TurnPlaces(context);
    const QRect bounds = form.window()->rect();
    for (QWidget *child : form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        auto *window = dynamic_cast<SkinWindow *>(child);
        if (!window || !window->isVisible())
            continue;
        const std::optional<QRect> placed = PlaceClearOf(window->geometry(), places, bounds);
        if (placed == window->geometry())
            continue;
        if (window->PassingView || !placed)
            window->hide();
        else
            window->move(placed->topLeft());
    }
}

} // namespace drovash
