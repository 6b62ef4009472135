/*
 * Builds the leave-confirmation window on a 300 by 150 skin: two labels, the second recoloured as
 * a warning, and two picture buttons at fixed rectangles. A left click on the leave button calls
 * CloseMe when one is set. A left click on the stay button, or Esc, only hides the dialog, so it
 * can be shown again without being rebuilt. Every other key goes to the skin window's own
 * handling.
 */
#include "shell/exit_dialog.h"

#include "display/picture_box.h"
#include "display/picture_cache.h"

#include <QKeyEvent>
#include <QLabel>

namespace drovash {
namespace {

// The font point size given to both labels.
constexpr double Points = 10.5;
constexpr int LeavePicture = 170; // the blue 确定 button
constexpr int StayPicture = 172;  // the blue 取消 button
constexpr QRect LeaveButton{70, 100, 65, 30};
constexpr QRect StayButton{165, 100, 65, 30};

} // namespace

ExitDialog::ExitDialog(PictureCache &pictures, QWidget *owner)
    : SkinWindow(QStringLiteral("frmExit"), pictures, "exit", QSize(300, 150), owner) {
    setWindowTitle(QStringLiteral("退出游戏"));
    // A click on the dialog gives it the keys, for its Esc.
    setFocusPolicy(Qt::ClickFocus);
    Label1 = PanelLabel(QStringLiteral("Label1"), this, {70, 44}, Points);
    Label1->setText(QStringLiteral("您真的要退出吗？"));
    Label2 = PanelLabel(QStringLiteral("Label2"), this, {70, 68}, Points);
    Label2->setText(QStringLiteral("游戏正在进行，逃跑会扣分！"));
    QPalette warning = Label2->palette();
    warning.setColor(QPalette::WindowText, QColor(0xB0, 0x10, 0x10));
    Label2->setPalette(warning);
    // Sized once text and palette are set, so each label is as large as its text.
    for (QLabel *label : {Label1, Label2})
        label->adjustSize();

    pbCloseMe = new PictureBox(QStringLiteral("pbCloseMe"), this);
    pbCloseMe->setGeometry(LeaveButton);
    pbCloseMe->SetPicture(pictures.Picture(LeavePicture));
    pbCancel = new PictureBox(QStringLiteral("pbCancel"), this);
    pbCancel->setGeometry(StayButton);
    pbCancel->SetPicture(pictures.Picture(StayPicture));
    for (PictureBox *button : {pbCloseMe, pbCancel})
        button->show();
    QObject::connect(pbCloseMe, &PictureBox::clicked, this, [this](Qt::MouseButton button) {
        // With no CloseMe set, a click on the leave button does nothing.
        if (button == Qt::LeftButton && CloseMe)
            CloseMe();
    });
    QObject::connect(pbCancel, &PictureBox::clicked, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            hide();
    });
}

void ExitDialog::keyPressEvent(QKeyEvent *event) {
    if (event->key() != Qt::Key_Escape)
        return SkinWindow::keyPressEvent(event);
    hide();
}

} // namespace drovash
