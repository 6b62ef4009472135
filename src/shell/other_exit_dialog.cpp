#include "shell/other_exit_dialog.h"

#include "display/picture_box.h"
#include "display/picture_cache.h"

#include <QLabel>

namespace drovash {
namespace {

constexpr double Points = 10.5;
constexpr int OkPicture = 170;             // the blue 确定 button
constexpr int CancelPicture = 172;         // the blue 取消 button
constexpr QRect TextArea{56, 36, 228, 56}; // right of the notice mark
constexpr QRect OkButton{70, 104, 70, 30};
constexpr QRect CancelButton{160, 104, 70, 30};

} // namespace

OtherExitDialog::OtherExitDialog(PictureCache &pictures, QWidget *owner)
    : SkinWindow(QStringLiteral("frmOtherExit"), pictures, "other_exit", QSize(300, 150), owner) {
    setWindowTitle(QStringLiteral("提示"));
    Label1 = PanelLabel(QStringLiteral("Label1"), this, TextArea.topLeft(), Points);
    Label1->setWordWrap(true); // the server's notice may be long
    Label1->setAlignment(Qt::AlignCenter);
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
    const auto answer = [this](std::function<void()> &then) {
        return [this, &then](Qt::MouseButton pressed) {
            if (pressed != Qt::LeftButton)
                return;
            hide();
            if (then)
                then();
        };
    };
    QObject::connect(imgOK, &PictureBox::clicked, this, answer(Confirmed));
    QObject::connect(imgCancel, &PictureBox::clicked, this, answer(Cancelled));
}

void OtherExitDialog::ShowNotice(const QString &text, const QWidget *over) {
    Label1->setText(text);
    if (over)
        move(over->geometry().center() - rect().center());
    show();
    raise();
}

} // namespace drovash
