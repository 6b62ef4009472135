/*
 * Lays out the chooser's rows from the readings' card faces. Offer sizes the cards with
 * ChooserFaceHeight, builds one ReadingRow per reading with overlapping PictureBoxes, sizes the
 * panel around them and places it with ChooserPlace. A click on a row, or Enter on the keyed row,
 * hides the chooser and reports that row's index. Up and Down move keyed_, which MarkKeyed shows
 * as the row highlight. With a parent it is a child widget over a ModalVeil; without one it is a
 * Qt popup.
 */
#include "shell/reading_chooser.h"

#include "display/modal_veil.h"
#include "display/picture_box.h"
#include "panels/panel_art.h"
#include "panels/skin_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace drovash {
namespace {

constexpr int LargestFace = 72;   // card height in a row, as in the opponents' play rows
constexpr int SmallestFace = 28;  // still tells rank and suit apart
constexpr double CardStep = 0.45; // of a card's width: the corner index stays in sight
constexpr int RowGap = 6;
constexpr int RowPadding = 4;
constexpr int GapAboveButtons = 8;
const QColor RowHover(226, 184, 74, 90);

// One reading: a click anywhere on it chooses it.
class ReadingRow final : public QWidget {
public:
    // WA_Hover repaints the row as the mouse enters and leaves, so paintEvent's underMouse test
    // follows the mouse.
    ReadingRow(int index, QWidget *parent) : QWidget(parent) {
        setObjectName(QStringLiteral("reading%1").arg(index));
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
    }
    std::function<void()> Chosen;
    void SetKeyed(bool keyed) {
        keyed_ = keyed;
        update();
    }

protected:
    void mousePressEvent(QMouseEvent *event) override {
        if (event->button() == Qt::LeftButton && Chosen)
            return Chosen();
        QWidget::mousePressEvent(event);
    }
    void paintEvent(QPaintEvent *) override {
        // A row is painted only when hovered or keyed; otherwise the panel beneath shows through.
        if (!underMouse() && !keyed_)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(RowHover);
        painter.drawRoundedRect(QRectF(rect()), 5, 5);
    }

private:
    bool keyed_ = false;
};

} // namespace

// With no parent, a Qt::Popup window closes itself on a click outside it. With a parent, the
// veil's press hides it instead.
ReadingChooser::ReadingChooser(QWidget *parent) : QWidget(parent, parent ? Qt::Widget : Qt::Popup) {
    setObjectName(QStringLiteral("ReadingChooser"));
    setFocusPolicy(Qt::StrongFocus);
    hide();
    if (parent) {
        veil_ = new ModalVeil(*this);
        veil_->Pressed = [this] { hide(); };
    }
}

QWidget *ReadingChooser::Row(int index) const {
    return index >= 0 && index < static_cast<int>(rows_.size())
               ? rows_[static_cast<std::size_t>(index)]
               : nullptr;
}

void ReadingChooser::Offer(const std::vector<std::vector<QPixmap>> &rows, const QRect &buttons,
                           const QRect &table, qreal ratio, std::function<void(int)> chosen) {
    // Deleting the old rows also deletes their card boxes, which are their children.
    for (QWidget *row : rows_)
        delete row;
    rows_.clear();
    // Each offer starts with the first row keyed.
    keyed_ = 0;
    const int faceHeight = ChooserFaceHeight(static_cast<int>(rows.size()), buttons, table);
    const int faceWidth = faceHeight * 3 / 4;
    // Example: faces 72 high are 54 wide with a step of 24, so a row of five cards is 54 + 4 × 24
    // = 150 wide, plus 8 of padding.
    const int step = static_cast<int>(faceWidth * CardStep);
    int widest = 0;
    for (const auto &faces : rows)
        widest = std::max(widest, faceWidth + step * (static_cast<int>(faces.size()) - 1));
    const int rowWidth = widest + 2 * RowPadding;
    const int rowHeight = faceHeight + 2 * RowPadding;
    // The panel is at least 200 wide, and each row is centred in it.
    const QSize size(std::max(rowWidth + 2 * PanelRim, 200),
                     PanelTitleBand + static_cast<int>(rows.size()) * (rowHeight + RowGap) -
                         RowGap + PanelRim);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        auto *row = new ReadingRow(static_cast<int>(r), this);
        row->setGeometry((size.width() - rowWidth) / 2,
                         PanelTitleBand + static_cast<int>(r) * (rowHeight + RowGap), rowWidth,
                         rowHeight);
        int x = RowPadding;
        for (const QPixmap &face : rows[r]) {
            auto *card = new PictureBox(QStringLiteral("card"), row);
            // Cards pass clicks through to the row beneath, so a click on any card chooses the
            // whole reading.
            card->setAttribute(Qt::WA_TransparentForMouseEvents);
            card->SetStretch(true);
            card->SetPicture(face);
            card->setGeometry(x, RowPadding, faceWidth, faceHeight);
            card->show();
            x += step;
        }
        const int index = static_cast<int>(r);
        // Each row's callback holds its own copy of chosen. The chooser hides before reporting, so
        // the callback may call Offer again.
        row->Chosen = [this, index, chosen] {
            hide();
            chosen(index);
        };
        row->show();
        rows_.push_back(row);
    }
    setFixedSize(size);
    panel_ = PaintPanel(size, ratio, QStringLiteral("请选择出牌方式"));
    setMask(SkinShape(panel_, size));
    move(ChooserPlace(size, buttons, table));
    // Rows are marked before the chooser is shown, so the first row appears highlighted at once.
    MarkKeyed();
    show();
    raise();
    if (veil_)
        veil_->Cover();
}

void ReadingChooser::MarkKeyed() {
    for (std::size_t r = 0; r < rows_.size(); ++r)
        static_cast<ReadingRow *>(rows_[r])->SetKeyed(static_cast<int>(r) == keyed_);
}

void ReadingChooser::keyPressEvent(QKeyEvent *event) {
    const int rows = static_cast<int>(rows_.size());
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (rows > 0) {
            // Up adds rows − 1, which wraps like subtracting one. With three rows, Up from 0 gives
            // 2 and Down from 2 gives 0.
            keyed_ = (keyed_ + (event->key() == Qt::Key_Up ? rows - 1 : 1)) % rows;
            MarkKeyed();
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (keyed_ >= 0 && keyed_ < rows)
            static_cast<ReadingRow *>(rows_[static_cast<std::size_t>(keyed_)])->Chosen();
        return;
    case Qt::Key_Escape:
        hide(); // nothing played
        return;
    default:
        // The table waits for the choice.
        event->accept();
    }
}

void ReadingChooser::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, panel_);
}

// Example: a room of 300 for 3 rows gives 100 − 6 − 8 = 86, clamped down to 72. For 8 rows it
// gives 37 − 14 = 23, raised to 28.
int ChooserFaceHeight(int rows, const QRect &buttons, const QRect &table) {
    if (rows <= 0)
        return LargestFace;
    // The room is the space from the table's top down to GapAboveButtons above the buttons, less
    // the panel's title band and bottom rim.
    const int room = buttons.top() - GapAboveButtons - table.top() - PanelTitleBand - PanelRim;
    const int perRow = room / rows - RowGap - 2 * RowPadding;
    return std::clamp(perRow, SmallestFace, LargestFace);
}

QPoint ChooserPlace(QSize size, const QRect &buttons, const QRect &table) {
    const int left = buttons.center().x() - size.width() / 2;
    const int top = buttons.top() - GapAboveButtons - size.height();
    // The upper clamp bound is kept at least table.left() because std::clamp needs lo ≤ hi, so a
    // chooser wider than the table starts at the table's left edge. The top is held no higher than
    // the table's top.
    return {
        std::clamp(left, table.left(), std::max(table.left(), table.right() + 1 - size.width())),
        std::max(top, table.top())};
}

} // namespace drovash
