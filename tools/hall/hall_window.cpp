/*
 * Builds the hall window from a read-only log above a row of buttons and wires it to HallControl.
 * The launch button calls Launch, and one button for each of the four orders calls Order with its
 * number. Control's Noted lines come back to Note, and its restore and minimise requests show the
 * window normally or minimised.
 */
#include "hall/hall_window.h"

#include "hall/hall_control.h"
#include "protocol/hall_messages.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

#include <cstdio>

namespace drovash::hall {

HallWindow::HallWindow(const QString &title, HallControl &control) : control_(control) {
    setWindowTitle(title);
    log_ = new QPlainTextEdit(this);
    log_->setReadOnly(true);
    auto *buttons = new QHBoxLayout;
    // Each button is parented to the window, which owns it; the layout only places it.
    const auto addButton = [&](const QString &text, const QString &tip, auto action) {
        auto *button = new QPushButton(text, this);
        button->setToolTip(tip);
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
    };
    addButton(QStringLiteral("Launch client"),
              QStringLiteral("Starts the client; a client already on the hall socket is ordered "
                             "to connect afresh (0x16) instead"),
              [this] { control_.Launch(); });
    // Labels are made from the number and OrderName, such as "0x16 reconnect order".
    for (const std::uint32_t order :
         {HallMessage::InHand, HallMessage::Close, HallMessage::Idle, HallMessage::Reconnect}) {
        addButton(
            QStringLiteral("0x%1 %2").arg(QString::number(order, 16).toUpper(), OrderName(order)),
            QStringLiteral("Sends the table the record (0x%1, 0, 0)")
                .arg(QString::number(order, 16).toUpper()),
            [this, order] { control_.Order(order); });
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(log_);
    layout->addLayout(buttons);
    resize(760, 360);

    connect(&control_, &HallControl::Noted, this, &HallWindow::Note);
    connect(&control_, &HallControl::RestoreAsked, this, &HallWindow::ComeToFront);
    connect(&control_, &HallControl::MinimizeAsked, this, &QWidget::showMinimized);
}

void HallWindow::Note(const QString &line) {
    // Only the log line carries a time stamp; stdout gets the bare line, flushed at once, so a
    // script reading the pipe can match it as it happens.
    const QString stamped = QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz ")) + line;
    log_->appendPlainText(stamped);
    std::fprintf(stdout, "hall: %s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

// showNormal undoes a minimise first; raise and activateWindow then bring the window forward.
void HallWindow::ComeToFront() {
    showNormal();
    raise();
    activateWindow();
}

} // namespace drovash::hall
