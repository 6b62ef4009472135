/*
 * Turns key presses on the table into the actions a mouse click would take. KeyPressed takes a
 * snapshot of what is usable with ReachOf, and the pure DecideKey maps the key to a KeyMove. Act
 * carries out the move through the mouse handlers, and Refresh then moves the focus mark. The
 * focus is a hand position that each refresh clamps to the shown cards; the mark widget is
 * reparented onto the focused card's picture box.
 */
#include "actions/keyboard_play.h"

#include "actions/bid_commands.h"
#include "actions/keyboard_help.h"
#include "actions/play_commands.h"
#include "actions/selection.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "state/table_state.h"
#include "table/table_context.h"

#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace drovash {
namespace {

// The mark lies on the card face itself, a child of the focused card, so the
// right neighbour covers it as it covers the card: the gold rim of the
// table's panels along the edges that show, and a gold tab at the corner
// index, sized by the card for both screen scales.
class CardFocusMark final : public QWidget {
public:
    // The mark is created hidden and transparent to the mouse, so clicks still land on the card
    // beneath it.
    explicit CardFocusMark(QWidget *parent) : QWidget(parent) {
        setObjectName(QStringLiteral("FocusMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The rim scales with the card: a card 66 pixels wide gets a 3-pixel rim, and any card
        // under 44 pixels wide gets 2.
        const qreal rim = std::max(2.0, width() / 22.0);
        const qreal radius = width() * 0.075;
        const QRectF edge = QRectF(rect()).adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2);
        // A darker pen 2 pixels wider goes down first, so the gold stroke on top leaves a 1-pixel
        // dark edge on each side.
        painter.setPen(QPen(QColor(0x7a4a0a), rim + 2));
        painter.drawRoundedRect(edge, radius, radius);
        painter.setPen(QPen(QColor(0xf6c34a), rim));
        painter.drawRoundedRect(edge, radius, radius);
        // A tab in the blank corner below the index, inside the strip the
        // right neighbour leaves in sight, points up at the card.
        const qreal tab = width() * 0.16;
        const qreal foot = height() - rim * 1.5;
        const QPolygonF pointer{QPointF(rim * 1.5, foot), QPointF(rim * 1.5 + tab, foot),
                                QPointF(rim * 1.5 + tab / 2, foot - tab * 0.8)};
        painter.setPen(QPen(QColor(0x7a4a0a), 1));
        painter.setBrush(QColor(0xe2b84a));
        painter.drawPolygon(pointer);
    }
};

bool Usable(const QWidget *button) {
    return button->isVisible() && button->isEnabled();
}

// Counts from the first hand card up to the first one that has no image or is not visible, so a
// hidden card ends the count even if later cards show.
int ShownHandCards(const TableContext &context) {
    const PlayerSeat &local = context.state.Player[0];
    const int count = std::clamp<int>(local.CardCount, 0, HandRoom);
    for (int i = 0; i < count; ++i) {
        const int image = local.Cards[static_cast<std::size_t>(i)].Ctrl;
        if (!HandHasImage(context.state, image) ||
            !context.form.cardImage0[static_cast<std::size_t>(image)]->isVisible())
            return i;
    }
    return count;
}

} // namespace

KeyAction DecideKey(int key, bool shift, const QString &text, const KeyReach &reach) {
    // F12 always toggles the list. "?" does so only while the chat input lacks the keyboard, since
    // there it would be typed.
    if (key == Qt::Key_F12 || (text == QStringLiteral("?") && !reach.textFocus))
        return {KeyMove::Help};
    // Esc closes an open list before any other meaning of Esc, even from the chat input.
    if (key == Qt::Key_Escape && reach.helpOpen)
        return {KeyMove::Help};
    if (reach.textFocus)
        return {};
    // Card moves need at least one shown card. Without one, the key becomes Nothing rather than
    // Other, so the table's other keys do not take it.
    const bool cards = reach.handCards > 0;
    const auto onCards = [cards](KeyMove move) {
        return KeyAction{cards ? move : KeyMove::Nothing};
    };
    const auto button = [](bool usable, KeyMove move, int index) {
        return usable ? KeyAction{move, index} : KeyAction{KeyMove::Nothing};
    };
    switch (key) {
    case Qt::Key_Left:
        return onCards(shift ? KeyMove::RaiseLeft : KeyMove::FocusLeft);
    case Qt::Key_Right:
        return onCards(shift ? KeyMove::RaiseRight : KeyMove::FocusRight);
    case Qt::Key_Home:
        return onCards(KeyMove::FocusFirst);
    case Qt::Key_End:
        return onCards(KeyMove::FocusLast);
    case Qt::Key_Up:
    case Qt::Key_Space:
        return onCards(KeyMove::Toggle);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return button(reach.play[0], KeyMove::Operation, 0);
    case Qt::Key_H:
        return button(reach.play[1], KeyMove::Operation, 1);
    case Qt::Key_P:
        return button(reach.play[2], KeyMove::Operation, 2);
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3: {
        // Key_1 to Key_3 are consecutive codes, so 1, 2 and 3 map to bid buttons 0, 1 and 2; the 0
        // key maps to button 3, no bid.
        const int k = key - Qt::Key_1;
        return button(reach.bid[static_cast<std::size_t>(k)], KeyMove::Bid, k);
    }
    case Qt::Key_0:
        return button(reach.bid[3], KeyMove::Bid, 3);
    case Qt::Key_Escape:
        // With nothing raised Esc keeps its old meaning, the leave dialog.
        return cards && reach.anyRaised ? KeyAction{KeyMove::LowerAll} : KeyAction{};
    default:
        return {};
    }
}

KeyReach ReachOf(const TableContext &context, bool helpOpen) {
    KeyReach reach;
    const MainForm &form = context.form;
    reach.handCards = ShownHandCards(context);
    reach.textFocus = form.Chat && form.Chat->hasFocus();
    for (std::size_t j = 0; j < reach.play.size(); ++j)
        reach.play[j] = Usable(form.Operation[j]);
    for (std::size_t k = 0; k < reach.bid.size(); ++k)
        reach.bid[k] = Usable(form.btnJiaofen[k]);
    const PlayerSeat &local = context.state.Player[0];
    for (int i = 0; i < reach.handCards; ++i)
        reach.anyRaised =
            reach.anyRaised || IsRaised(context, local.Cards[static_cast<std::size_t>(i)].Ctrl);
    reach.helpOpen = helpOpen;
    return reach;
}

KeyboardPlay::KeyboardPlay(MainForm &form)
    : mark_(new CardFocusMark(form.Pic1)), help_(std::make_unique<KeyboardHelp>(*form.Pic1)) {}

KeyboardPlay::~KeyboardPlay() = default;

bool KeyboardPlay::KeyPressed(TableContext &context, int key, bool shift, const QString &text) {
    const KeyReach reach = ReachOf(context, help_->IsOpen());
    const KeyAction action = DecideKey(key, shift, text, reach);
    Act(context, action, reach.handCards);
    Refresh(context);
    // Esc taken here must not also open the leave dialog.
    return action.move == KeyMove::Help || action.move == KeyMove::LowerAll;
}

void KeyboardPlay::Act(TableContext &context, const KeyAction &action, int cards) {
    // last is -1 when no card shows. Card moves reach here only with cards > 0, because DecideKey
    // turns them into Nothing otherwise.
    const int last = cards - 1;
    switch (action.move) {
    case KeyMove::Other:
    case KeyMove::Nothing:
        return;
    case KeyMove::FocusLeft:
        // With no focus, Left starts at the last card and Right at the first, and moves stop at
        // either end. Example: with 5 cards, Left from no focus gives 4, then 3.
        focus_ = focus_ < 0 ? last : std::max(0, focus_ - 1);
        return;
    case KeyMove::FocusRight:
        focus_ = focus_ < 0 ? 0 : std::min(last, focus_ + 1);
        return;
    case KeyMove::FocusFirst:
        focus_ = 0;
        return;
    case KeyMove::FocusLast:
        focus_ = last;
        return;
    case KeyMove::RaiseLeft:
    case KeyMove::RaiseRight: {
        const bool right = action.move == KeyMove::RaiseRight;
        if (focus_ < 0) {
            focus_ = right ? 0 : last;
        } else {
            // The card being left is raised too, because raiseOnly never lowers a card. Then the
            // focus steps and the new card is raised, so holding Shift raises a run.
            ToggleFocused(context, /*raiseOnly=*/true);
            focus_ = std::clamp(focus_ + (right ? 1 : -1), 0, last);
        }
        return ToggleFocused(context, /*raiseOnly=*/true);
    }
    case KeyMove::Toggle:
        // The first key shows where the mark stands before it changes a card.
        if (focus_ < 0) {
            focus_ = 0;
            return;
        }
        return ToggleFocused(context, /*raiseOnly=*/false);
    case KeyMove::Operation:
        return OperationClick(context, action.index);
    case KeyMove::Bid:
        return BidClick(context, action.index);
    case KeyMove::LowerAll:
        return LowerRow(context);
    case KeyMove::Help:
        return help_->Toggle();
    }
}

void KeyboardPlay::ToggleFocused(TableContext &context, bool raiseOnly) {
    const PlayerSeat &local = context.state.Player[0];
    // A focus beyond the hand, as after cards were played and before Refresh, does nothing.
    if (focus_ < 0 || focus_ >= std::clamp<int>(local.CardCount, 0, HandRoom))
        return;
    const int image = local.Cards[static_cast<std::size_t>(focus_)].Ctrl;
    if (raiseOnly && IsRaised(context, image))
        return;
    // The click's own handler: the same rules and the same sounds.
    CardMouseDown(context, image, /*rightButton=*/false);
}

void KeyboardPlay::Refresh(const TableContext &context) {
    const int cards = ShownHandCards(context);
    // The focus is clamped into the shown cards; with none shown it becomes -1 and the mark hides.
    // Example: focus 7 with 5 cards becomes 4.
    focus_ = std::min(focus_, cards - 1);
    if (focus_ < 0) {
        mark_->hide();
        return;
    }
    const int image = context.state.Player[0].Cards[static_cast<std::size_t>(focus_)].Ctrl;
    PictureBox *card = context.form.cardImage0[static_cast<std::size_t>(image)];
    // Called every tick: a mark already in place is left alone.
    if (mark_->parentWidget() == card && mark_->isVisibleTo(card) &&
        mark_->geometry() == card->rect())
        return;
    // The mark moves onto the focused card, so the right neighbour covers it as it covers the
    // card.
    if (mark_->parentWidget() != card)
        mark_->setParent(card);
    mark_->setGeometry(card->rect());
    mark_->show();
    mark_->raise();
}

} // namespace drovash
