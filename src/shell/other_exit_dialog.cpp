#include "shell/other_exit_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace drovash {

OtherExitDialog::OtherExitDialog(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmOtherExit"));
    setWindowTitle(QStringLiteral("Drovash"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    imgOK = new QPushButton(QStringLiteral("确定"), this);
    imgOK->setObjectName(QStringLiteral("imgOK"));
    imgCancel = new QPushButton(QStringLiteral("取消"), this);
    imgCancel->setObjectName(QStringLiteral("imgCancel"));
    for (QPushButton *button : {imgOK, imgCancel})
        button->setFixedSize(70, 30);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(imgOK);
    buttons->addWidget(imgCancel);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1, 1);
    layout->addLayout(buttons);
    setFixedSize(320, 180);

    connect(imgOK, &QPushButton::clicked, this, [this] {
        hide();
        if (Confirmed)
            Confirmed();
    });
    connect(imgCancel, &QPushButton::clicked, this, [this] {
        hide();
        if (Cancelled)
            Cancelled();
    });
}

void OtherExitDialog::ShowNotice(const QString &text, const QWidget *over) {
    Label1->setText(text);
    if (over)
        move(over->geometry().center() - rect().center());
    show();
    raise();
}

} // namespace drovash
