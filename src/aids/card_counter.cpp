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

namespace drovash {
namespace {

constexpr QRectF ButtonPlace{8, 514, 80, 28};
constexpr QRectF PanelPlace{8, 450, 300, 58};

int RankOfColumn(int column) {
    return kHighestRank - column;
}

} // namespace

CardCounter::CardCounter(MainForm &form, const CardTally &tally, bool on) : tally_(tally), on_(on) {
    btnCounter = new PictureBox(QStringLiteral("btnCounter"), form.Pic1);
    btnCounter->setCursor(Qt::PointingHandCursor);
    btnCounter->setToolTip(QStringLiteral("记牌器 (F2)"));
    panel = new QFrame(form.Pic1);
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
            label->setTextFormat(Qt::PlainText);
        }
        grid->addWidget(faces[at], 0, k);
        grid->addWidget(unseen[at], 1, k);
    }
    panel->hide();
}

void CardCounter::Toggle() {
    if (!on_)
        return;
    if (IsOpen()) {
        panel->hide();
        return;
    }
    panel->show();
    panel->raise();
    Refresh();
}

bool CardCounter::IsOpen() const {
    return !panel->isHidden();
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
        if (label->styleSheet() != style)
            label->setStyleSheet(style);
    }
}

void CardCounter::Place(Units units, qreal ratio) {
    btnCounter->setGeometry(Scaled(ButtonPlace, units));
    btnCounter->SetPicture(PaintPill(btnCounter->size(), ratio, GoldFace, QStringLiteral("记牌")));
    btnCounter->setVisible(on_);
    btnCounter->raise();
    panel->setGeometry(Scaled(PanelPlace, units));
    QFont font = panel->font();
    font.setPixelSize(std::max(9, static_cast<int>(18 * units.y)));
    for (QLabel *label : faces)
        label->setFont(font);
    for (QLabel *label : unseen)
        label->setFont(font);
}

} // namespace drovash
