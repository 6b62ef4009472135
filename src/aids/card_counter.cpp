/*
 * Shows, per rank, how many cards the tally still counts as unseen. The constructor makes only the
 * button. The three-row panel is built at the first Toggle that opens it, and lives on after that.
 * Place stores the units and pixel ratio, and PlacePanel and ShowSuits use them later. Refresh
 * writes the tally into the labels only while the panel is open. SetFourColour places the panel
 * again and refreshes, so the suits row and the taller panel come and go together.
 */
#include "aids/card_counter.h"

#include "aids/aid_art.h"
#include "aids/wild_badge.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "rules/card_tally.h"

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

#include <array>

namespace drovash {
namespace {

constexpr QRectF ButtonPlace{8, 514, 80, 28};
constexpr QRectF PanelPlace{8, 450, 300, 58};
// The suits row makes the panel taller upwards; its foot stays above the button.
constexpr QRectF SuitsPanelPlace{8, 428, 300, 80};
// Spades, hearts, diamonds, clubs, each by its suit index, in the deck's colours.
struct SuitMark {
    // The suit index handed to CardTally::Unseen, not the position on the tile.
    int index;
    const char16_t *symbol;
    QRgb colour;
};
// The order here places each suit on the tile: entry i goes to column i % 2 and row i / 2. Spades
// are top-left, hearts top-right, diamonds bottom-left and clubs bottom-right.
constexpr std::array<SuitMark, 4> SuitMarks{{{3, u"\u2660", 0x1b1b1f},
                                             {2, u"\u2665", 0xc8102e},
                                             {0, u"\u2666", 0x1d5bc4},
                                             {1, u"\u2663", 0x16813a}}};

// The four suits of one rank on a white tile, the ones already seen faded.
QPixmap SuitTile(const CardTally &tally, int rank, QSize size, qreal ratio) {
    // The pixmap holds device pixels while the painting below uses logical ones. A 21 by 20 tile
    // at ratio 2 is 42 by 40 pixels.
    QPixmap tile(size * ratio);
    tile.setDevicePixelRatio(ratio);
    // Transparent corners let the panel show around the rounded white body.
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xfd, 0xfd, 0xfb, 235));
    const QRectF body = QRectF(QPointF(), QSizeF(size)).adjusted(1, 1, -1, -1);
    painter.drawRoundedRect(body, 3, 3);
    QFont font = painter.font();
    // Each suit is half the body's height, but never below 6 pixels.
    font.setPixelSize(std::max(6, static_cast<int>(body.height() / 2)));
    painter.setFont(font);
    const qreal half = body.width() / 2;
    const qreal row = body.height() / 2;
    for (std::size_t i = 0; i < SuitMarks.size(); ++i) {
        const SuitMark &mark = SuitMarks[i];
        QColor colour(mark.colour);
        // A suit the tally no longer counts as unseen is drawn at alpha 45 of 255, so it stays
        // faintly visible.
        if (!tally.Unseen(rank, mark.index))
            colour.setAlpha(45);
        painter.setPen(colour);
        const QRectF cell(body.left() + half * static_cast<qreal>(i % 2),
                          body.top() + row * static_cast<qreal>(i / 2), half, row);
        painter.drawText(cell, Qt::AlignCenter, QString::fromUtf16(mark.symbol));
    }
    return tile;
}

// Column 0 is the highest rank, and each column to the right is one rank lower.
int RankOfColumn(int column) {
    return kHighestRank - column;
}

} // namespace

CardCounter::CardCounter(MainForm &form, const CardTally &tally, bool on)
    : form_(form), tally_(tally), on_(on) {
    btnCounter = new PictureBox(QStringLiteral("btnCounter"), form.Pic1);
    btnCounter->setCursor(Qt::PointingHandCursor);
    btnCounter->setToolTip(QStringLiteral("记牌器 (F2)"));
}

// The panel is made at its first opening: most hands never open it, and its
// style sheets are the dearest thing a table would otherwise build before
// it connects.
void CardCounter::MakePanel() {
    // Parented to the form's picture area, so Qt deletes the panel with it.
    panel = new QFrame(form_.Pic1);
    // The frame rule is selected by this object name, so only the frame gets the wood and rim, not
    // the labels inside it.
    panel->setObjectName(QStringLiteral("CardCounter"));
    // The dark wood and the gold rim of the table's side panels.
    panel->setStyleSheet(QStringLiteral("#CardCounter { background: rgba(44, 28, 18, 225);"
                                        " border: 2px solid #e2b84a; border-radius: 6px; }"
                                        " QLabel { background: transparent; }"));
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setSpacing(0);
    for (int k = 0; k < CounterRanks; ++k) {
        const auto at = static_cast<std::size_t>(k);
        faces[at] = new QLabel(FaceName(RankOfColumn(k)), panel);
        faces[at]->setStyleSheet(QStringLiteral("color: #ffe9a8;"));
        unseen[at] = new QLabel(panel);
        unseen[at]->setObjectName(QStringLiteral("unseen%1").arg(FaceName(RankOfColumn(k))));
        for (QLabel *label : {faces[at], unseen[at]}) {
            label->setAlignment(Qt::AlignCenter);
            // Plain text keeps a label from ever reading its text as markup.
            label->setTextFormat(Qt::PlainText);
        }
        grid->addWidget(faces[at], 0, k);
        grid->addWidget(unseen[at], 1, k);
        suits[at] = new QLabel(panel);
        suits[at]->setObjectName(QStringLiteral("suits%1").arg(FaceName(RankOfColumn(k))));
        suits[at]->setAlignment(Qt::AlignCenter);
        // The suits row stays hidden until ShowSuits finds the four-colour deck on.
        suits[at]->hide();
        grid->addWidget(suits[at], 2, k);
    }
    panel->hide();
    // The panel is placed with the units from the last Place, before anything can show it.
    PlacePanel();
}

// With the aid off this does nothing. Refresh runs after show because Refresh returns early while
// the panel is hidden.
void CardCounter::Toggle() {
    if (!on_)
        return;
    if (IsOpen()) {
        panel->hide();
        return;
    }
    if (!panel)
        MakePanel();
    panel->show();
    panel->raise();
    Refresh();
}

bool CardCounter::IsOpen() const {
    // isHidden reports only the panel's own state. The counter therefore counts as open even while
    // its parent is not on screen.
    return panel && !panel->isHidden();
}

void CardCounter::Refresh() {
    if (!IsOpen())
        return;
    for (int k = 0; k < CounterRanks; ++k) {
        QLabel *label = unseen[static_cast<std::size_t>(k)];
        const int count = tally_.Unseen(RankOfColumn(k));
        label->setText(QString::number(count));
        // Ranks all seen fade; the rest stand out in white. A new style sheet
        // costs a restyle, so a label gets one only when it changes.
        const QString style = count == 0 ? QStringLiteral("color: #8e8e8e;")
                                         : QStringLiteral("color: #ffffff; font-weight: bold;");
        // The style is compared first, so an unchanged count costs no restyle.
        if (label->styleSheet() != style)
            label->setStyleSheet(style);
    }
    ShowSuits();
}

// Place runs again with the stored units and ratio to switch between the two panel heights. If the
// panel has never been made, both calls below leave it alone.
void CardCounter::SetFourColour(bool on) {
    fourColour_ = on;
    Place(units_, ratio_);
    Refresh();
}

// This reads panel->width(), so it needs the panel. It runs only from Refresh, after IsOpen.
void CardCounter::ShowSuits() {
    for (int k = 0; k < CounterRanks; ++k) {
        QLabel *label = suits[static_cast<std::size_t>(k)];
        label->setVisible(fourColour_);
        if (!fourColour_)
            continue;
        // A 300-pixel-wide panel gives 300 / 13 = 23, less 2, so a 21-pixel tile. Its height is 20
        // pixels at a vertical scale of 1, and neither side goes below 10.
        const QSize size(std::max(10, panel->width() / CounterRanks - 2),
                         std::max(10, static_cast<int>(20 * units_.y)));
        label->setPixmap(SuitTile(tally_, RankOfColumn(k), size, ratio_));
    }
}

void CardCounter::Place(Units units, qreal ratio) {
    btnCounter->setGeometry(Scaled(ButtonPlace, units));
    btnCounter->SetPicture(PaintPill(btnCounter->size(), ratio, GoldFace, QStringLiteral("记牌")));
    btnCounter->setVisible(on_);
    btnCounter->raise();
    // These are stored for PlacePanel, ShowSuits and SetFourColour, which have no units of their
    // own.
    units_ = units;
    ratio_ = ratio;
    if (panel)
        PlacePanel();
}

void CardCounter::PlacePanel() {
    panel->setGeometry(Scaled(fourColour_ ? SuitsPanelPlace : PanelPlace, units_));
    QFont font = panel->font();
    // The font is 18 pixels at full scale and never below 9. At a vertical scale of 0.4 it would
    // be 7, so 9 is used. The suits labels show pixmaps and get no font.
    font.setPixelSize(std::max(9, static_cast<int>(18 * units_.y)));
    for (QLabel *label : faces)
        label->setFont(font);
    for (QLabel *label : unseen)
        label->setFont(font);
}

} // namespace drovash
