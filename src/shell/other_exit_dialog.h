#pragma once
// frmOtherExit: the notice that the table cannot go on, with the way back to
// the hall (imgOK) and the way to stay a while (imgCancel).

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace drovash {

class OtherExitDialog : public QDialog {
    Q_OBJECT
public:
    explicit OtherExitDialog(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QPushButton *imgOK = nullptr;
    QPushButton *imgCancel = nullptr;

    // Shows the notice centred over the table window.
    void ShowNotice(const QString &text, const QWidget *over);

    std::function<void()> Confirmed;
    std::function<void()> Cancelled;
};

} // namespace drovash
