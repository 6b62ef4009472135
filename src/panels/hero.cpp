/*
 * Builds the history board and keeps its four lists in step. Every selection or scroll in one list
 * goes through Follow, which copies the row and scroll position to the others under a guard flag
 * and then refreshes the replay button. Double-clicks, the context-menu action and the button all
 * end in ReplayKept, which asks HasKeptHand before calling ReplayKeptHand. The first showing
 * scrolls to the newest hand once.
 */
#include "panels/hero.h"

#include "display/picture_box.h"
#include "display/picture_cache.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace drovash {
namespace {

constexpr double Points = 10.5;
// These are the left edges of the three place columns, 136 apart; each avatar sits here and its
// name label sits 40 to the right.
constexpr std::array<int, 3> ColumnX{144, 280, 416};
constexpr int ListTop = 80;
constexpr QSize ListSize(129, 310);

constexpr int ButtonsLeft = 14;
constexpr int ButtonsTop = 8;

// The button takes no keyboard focus, so clicking it does not take focus away from a list.
QPushButton *HeroButton(const QString &text, QWidget *parent, QPoint at) {
    auto *button = new QPushButton(text, parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: #4a2608; font-weight: bold; border: 1px solid #6b3f1f;"
                       " border-radius: 4px; padding: 1px 4px; background: #e2b84a; }"
                       "QPushButton:disabled { color: #a08660; background: #d8c9a0; }"));
    button->setGeometry(QRect(at, QSize(44, 20)));
    button->show();
    return button;
}

QString Indexed(const char *name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1StringView(name)).arg(index);
}

} // namespace

Hero::Hero(PictureCache &pictures, QWidget *owner)
    : SkinWindow(QStringLiteral("Hero"), pictures, "hero", QSize(550, 400), owner) {
    setWindowTitle(QStringLiteral("英雄榜"));
    Label1 = PanelLabel(QStringLiteral("Label1"), this, {48, 32}, Points);
    Label1->setText(QStringLiteral("局 数"));
    Num = PanelList(QStringLiteral("Num"), this, {QPoint(8, ListTop), ListSize}, Points);
    for (std::size_t v = 0; v < ColumnX.size(); ++v) {
        const int x = ColumnX[v];
        const int index = static_cast<int>(v);
        Tou[v] = new PictureBox(Indexed("Tou", index), this);
        Tou[v]->setGeometry(x, 24, 41, 41);
        Tou[v]->show();
        ID[v] = PanelLabel(Indexed("ID", index), this, {x + 40, 32}, Points);
        Grade[v] = PanelList(Indexed("Grade", index), this, {QPoint(x, ListTop), ListSize}, Points);
    }
    for (std::size_t i = 0; i < Image1.size(); ++i) {
        Image1[i] = new PictureBox(Indexed("Image1", static_cast<int>(i)), this);
        // Two 17-pixel boxes sit at x 512 and 528, and a click on either only hides the board.
        Image1[i]->setGeometry(512 + 16 * static_cast<int>(i), 8, 17, 17);
        Image1[i]->show();
        QObject::connect(Image1[i], &PictureBox::clicked, this, [this] { hide(); });
    }
    // Any list, Num included, can lead: a row change or scroll in one is copied to the rest, and
    // its right-click menu offers the kept replay.
    for (QListWidget *list : Lists()) {
        QObject::connect(list, &QListWidget::currentRowChanged, this,
                         [this, list] { Follow(list); });
        QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
                         [this, list] { Follow(list); });
        QObject::connect(list, &QListWidget::itemDoubleClicked, this,
                         [this, list] { Replay(list); });
        auto *replay = new QAction(QStringLiteral("回放"), list);
        QObject::connect(replay, &QAction::triggered, this, [this] { ReplayKept(); });
        list->addAction(replay);
        list->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    replayButton = HeroButton(QStringLiteral("回放"), this, {ButtonsLeft, ButtonsTop});
    chartButton = HeroButton(QStringLiteral("走势"), this, {ButtonsLeft + 48, ButtonsTop});
    // It stays off until ShowReplayable finds that a kept hand is selected.
    replayButton->setEnabled(false);
    QObject::connect(replayButton, &QPushButton::clicked, this, [this] { ReplayKept(); });
    QObject::connect(chartButton, &QPushButton::clicked, this, [this] {
        if (ShowCoinsChart)
            ShowCoinsChart();
    });
}

std::array<QListWidget *, 4> Hero::Lists() const {
    return {Num, Grade[0], Grade[1], Grade[2]};
}

// The caller keeps the four lists the same length by adding one line to each per hand; Follow
// skips any row that a list lacks.
void Hero::AddHand(const QString &numberLine, const std::array<QString, 3> &grades) {
    Num->addItem(numberLine);
    for (std::size_t v = 0; v < Grade.size(); ++v)
        Grade[v]->addItem(grades[v]);
}

void Hero::ClearHands() {
    for (QListWidget *list : Lists())
        list->clear();
}

void Hero::ScrollToNewest() {
    Num->scrollToBottom();
    // Follow is also called directly, so the other lists and the button catch up even when the
    // scroll bar did not move.
    Follow(Num);
}

// Loading the board, its first showing, brings the newest hand into sight;
// later showings keep the rows where the player left them.
void Hero::showEvent(QShowEvent *event) {
    if (!loaded_) {
        loaded_ = true;
        ScrollToNewest();
    }
    SkinWindow::showEvent(event);
}

// The other lists take the leader's selected row and top row.
void Hero::Follow(QListWidget *leader) {
    // The setCurrentRow and setValue calls below fire the same signals back into Follow; the flag
    // turns those nested calls away, so only the leader's position spreads.
    if (following_)
        return;
    following_ = true;
    const int row = leader->currentRow();
    const int top = leader->verticalScrollBar()->value();
    for (QListWidget *list : Lists()) {
        if (list == leader)
            continue;
        // A row the other list lacks is not selected there, but the scroll value is still copied,
        // and the scroll bar clamps it to that list's range.
        if (row >= 0 && row < list->count())
            list->setCurrentRow(row);
        list->verticalScrollBar()->setValue(top);
    }
    following_ = false;
    ShowReplayable();
}

void Hero::ShowReplayable() {
    // HasKeptHand is tested for being set before it is called; with nothing selected, SelectedHand
    // is 0 and the button stays off.
    replayButton->setEnabled(HasKeptHand && SelectedHand() >= 1 && HasKeptHand(SelectedHand()));
}

// The record in the score board, and the hand itself on the table when it was kept.
void Hero::Replay(QListWidget *list) {
    // Rows count from 0 and hands from 1, so row 4 is hand 5; with no current row, currentRow is
    // -1, which gives hand 0, and the record is skipped.
    const int hand = list->currentRow() + 1;
    if (hand >= 1 && ReplayHand)
        ReplayHand(hand);
    // ReplayKept reads the row from Num, which Follow keeps in step with the clicked list.
    ReplayKept();
}

int Hero::SelectedHand() const {
    return Num->currentRow() + 1;
}

void Hero::ReplayKept() {
    const int hand = SelectedHand();
    if (hand >= 1 && HasKeptHand && HasKeptHand(hand) && ReplayKeptHand)
        ReplayKeptHand(hand);
}

} // namespace drovash
