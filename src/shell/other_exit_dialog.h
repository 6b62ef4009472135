#pragma once
// frmOtherExit: the notice that the table cannot go on, drawn from the
// table's art, with the way back to the hall (imgOK) and the way to stay a
// while (imgCancel).

#include "panels/skin_window.h"

#include <functional>

class QLabel;

namespace drovash {

class PictureBox;
class PictureCache;

class OtherExitDialog : public SkinWindow {
public:
    explicit OtherExitDialog(PictureCache &pictures, QWidget *owner = nullptr);

    QLabel *Label1 = nullptr;
    PictureBox *imgOK = nullptr;
    PictureBox *imgCancel = nullptr;

    // Shows the notice centred over the table window. A notice longer than
    // the text area's lines makes the dialog taller, the buttons below it.
    void ShowNotice(const QString &text, const QWidget *over);

    std::function<void()> Confirmed;
    std::function<void()> Cancelled;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void FitText();

    PictureCache &pictures_;
};

} // namespace drovash
