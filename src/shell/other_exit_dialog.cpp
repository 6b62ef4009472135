/*
 * Builds frmOtherExit on its skin: a NoticeLabel in the text area and two picture buttons. Their
 * left clicks, like Enter and Esc, go through Answer, which hides the dialog and then runs
 * Confirmed or Cancelled. ShowNotice sets the text, lets FitText grow the window and push the
 * buttons down, centres the dialog on the table, and covers or uncovers the table with the veil.
 * paintEvent stretches one band of the skin to fill the extra height.
 */
#include "shell/other_exit_dialog.h"

#include "display/modal_veil.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "shell/notice_label.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace drovash {
namespace {

constexpr double Points = 10.5;
constexpr int OkPicture = 170;             // the blue 确定 button
constexpr int CancelPicture = 172;         // the blue 取消 button
constexpr QSize SkinSize{300, 150};        // the skin's own size
constexpr QRect TextArea{56, 36, 228, 56}; // right of the notice mark
constexpr QRect OkButton{70, 104, 70, 30};
constexpr QRect CancelButton{160, 104, 70, 30};
// A taller notice stretches the skin's plain band between the mark and the
// buttons; the title, the mark and the bottom edge keep their size.
constexpr int StretchTop = 96;
constexpr int StretchBottom = 102;

} // namespace

OtherExitDialog::OtherExitDialog(PictureCache &pictures, QWidget *owner)
    : SkinWindow(QStringLiteral("frmOtherExit"), pictures, "other_exit", SkinSize, owner),
      pictures_(pictures) {
    setWindowTitle(QStringLiteral("提示"));
    EscCloses = false; // the notice waits for its answer
    Label1 = new NoticeLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(PanelFont(Points));
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->setGeometry(TextArea);

    const auto button = [&](const char *name, QRect place, int picture) {
        auto *box = new PictureBox(QString::fromLatin1(name), this);
        box->setGeometry(place);
        box->SetPicture(pictures.Picture(picture));
        box->show();
        return box;
    };
    imgOK = button("imgOK", OkButton, OkPicture);
    imgCancel = button("imgCancel", CancelButton, CancelPicture);
    // The inner lambda holds a reference to the member std::function, not a copy, so Confirmed and
    // Cancelled set after construction are the ones called.
    const auto answer = [this](std::function<void()> &then) {
        return [this, &then](Qt::MouseButton pressed) {
            if (pressed == Qt::LeftButton)
                Answer(then);
        };
    };
    QObject::connect(imgOK, &PictureBox::clicked, this, answer(Confirmed));
    QObject::connect(imgCancel, &PictureBox::clicked, this, answer(Cancelled));
    veil_ = new ModalVeil(*this);
    setFocusPolicy(Qt::StrongFocus);
}

void OtherExitDialog::ShowNotice(const QString &text, const QWidget *over, bool modal) {
    Label1->setText(text);
    // The text is fitted before the move, so the centring uses the grown size.
    FitText();
    if (over)
        move(TableRectFor(*this, *over).center() - rect().center());
    modal_ = modal;
    ShowOnTable(*this);
    if (modal)
        veil_->Cover();
    else
        veil_->hide();
}

// The dialog is hidden before the callback runs, so a callback that shows a new notice leaves that
// notice shown.
void OtherExitDialog::Answer(const std::function<void()> &then) {
    hide();
    if (then)
        then();
}

void OtherExitDialog::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    // Enter and Esc answer whether or not the notice is modal.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Answer(Confirmed);
    case Qt::Key_Escape:
        return Answer(Cancelled);
    default:
        // A modal notice lets no key through to the table.
        if (modal_)
            return event->accept();
        return SkinWindow::keyPressEvent(event);
    }
}

void OtherExitDialog::FitText() {
    // Example: text needing 80 px at 228 wide gives taller = 24, a 300×174 window, a label 80 high
    // and both buttons at y 128. Text needing less than 56 leaves everything at the skin's own
    // size.
    const int textHeight = std::max(TextArea.height(), Label1->heightForWidth(TextArea.width()));
    const int taller = textHeight - TextArea.height();
    setFixedSize(SkinSize + QSize(0, taller));
    Label1->setGeometry(TextArea.adjusted(0, 0, 0, taller));
    imgOK->setGeometry(OkButton.translated(0, taller));
    imgCancel->setGeometry(CancelButton.translated(0, taller));
}

void OtherExitDialog::paintEvent(QPaintEvent *event) {
    const int taller = height() - SkinSize.height();
    const QPixmap &skin = pictures_.Skin("other_exit");
    // At the skin's own height the base class draws the skin unstretched, as it does when no skin
    // picture is loaded.
    if (taller <= 0 || skin.isNull())
        return SkinWindow::paintEvent(event);
    QPainter painter(this);
    // The skin picture may be wider than 300, so source rectangles are scaled by its width ratio.
    // For example, a 600-wide picture gives the top band from rows 0 to 192.
    const qreal scale = skin.width() / static_cast<qreal>(SkinSize.width());
    const auto source = [scale](int top, int bottom) {
        return QRectF(0, top * scale, SkinSize.width() * scale, (bottom - top) * scale);
    };
    const int width = SkinSize.width();
    // The skin is drawn in three slices: rows 0–96 unchanged, the 6-row band 96–102 stretched to 6
    // + taller, and rows 102–150 unchanged below it at 102 + taller.
    painter.drawPixmap(QRectF(0, 0, width, StretchTop), skin, source(0, StretchTop));
    painter.drawPixmap(QRectF(0, StretchTop, width, StretchBottom - StretchTop + taller), skin,
                       source(StretchTop, StretchBottom));
    painter.drawPixmap(QRectF(0, StretchBottom + taller, width, SkinSize.height() - StretchBottom),
                       skin, source(StretchBottom, SkinSize.height()));
}

} // namespace drovash
