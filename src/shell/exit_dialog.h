#pragma once
// frmExit: the leave dialog, drawn from the table's art. pbCloseMe leaves
// the table, pbCancel puts the dialog away; Label2 warns that leaving a hand
// costs points.

#include "panels/skin_window.h"

#include <functional>

class QLabel;

namespace drovash {

class PictureBox;
class PictureCache;

class ExitDialog : public SkinWindow {
public:
    ExitDialog(PictureCache &pictures, QWidget *owner = nullptr);

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    PictureBox *pbCloseMe = nullptr;
    PictureBox *pbCancel = nullptr;

    std::function<void()> CloseMe;

protected:
    // Esc on the dialog is its cancel button.
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace drovash
