#include "hall/hall_window.h"

#include "hall/hall_listener.h"
#include "protocol/hall_messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

#include <cstdio>

namespace drovash::hall {
namespace {

QString Hex(std::uint32_t value) {
    return QStringLiteral("0x") + QString::number(value, 16).toUpper();
}

// What a record from the table means to the hall.
QString Meaning(const HallRecord &r) {
    namespace M = HallMessage;
    if (r.message == M::SysCommand)
        return r.wParam == M::ScRestore    ? QStringLiteral("restore the hall")
               : r.wParam == M::ScMinimize ? QStringLiteral("minimise the hall")
                                           : QStringLiteral("system command");
    switch (r.message) {
    case M::Connecting:
        return QStringLiteral("table connecting");
    case M::Connected:
        return QStringLiteral("table connected");
    case M::Idle:
        return QStringLiteral("no hand running");
    case M::InHand:
        return QStringLiteral("a hand is running");
    case M::LoginPending:
        return QStringLiteral("login pending");
    case M::Dealt:
        return QStringLiteral("dealt");
    default:
        return QStringLiteral("unknown message");
    }
}

} // namespace

HallWindow::HallWindow(HallOptions options, HallListener &listener)
    : options_(std::move(options)), listener_(listener) {
    setWindowTitle(options_.title);
    log_ = new QPlainTextEdit(this);
    log_->setReadOnly(true);
    auto *buttons = new QHBoxLayout;
    const auto addButton = [&](const QString &text, auto action) {
        auto *button = new QPushButton(text, this);
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
    };
    addButton(QStringLiteral("Launch client"), [this] { LaunchClient(); });
    addButton(QStringLiteral("0x465 hand?"),
              [this] { Post(HallMessage::InHand, QStringLiteral("state query")); });
    addButton(QStringLiteral("0x303 may close?"),
              [this] { Post(HallMessage::Close, QStringLiteral("may I close")); });
    addButton(QStringLiteral("0x400 close"),
              [this] { Post(HallMessage::Idle, QStringLiteral("close now")); });
    addButton(QStringLiteral("0x16 reconnect"),
              [this] { Post(HallMessage::Reconnect, QStringLiteral("connect afresh")); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(log_);
    layout->addLayout(buttons);
    resize(720, 360);

    connect(&listener_, &HallListener::RecordArrived, this, &HallWindow::Heard);
    connect(&listener_, &HallListener::ClientsChanged, this, [this](int count) {
        Note(QStringLiteral("clients on the hall socket: %1").arg(count));
    });
}

HallWindow::~HallWindow() {
    if (client_ && client_->state() != QProcess::NotRunning) {
        client_->terminate();
        if (!client_->waitForFinished(2000))
            client_->kill();
    }
}

void HallWindow::Note(const QString &line) {
    const QString stamped = QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz ")) + line;
    log_->appendPlainText(stamped);
    std::fprintf(stdout, "hall: %s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

void HallWindow::Heard(const HallRecord &record) {
    Note(QStringLiteral("heard %1 (%2, %3): %4")
             .arg(Hex(record.message), Hex(record.wParam), Hex(record.lParam), Meaning(record)));
    if (record.message != HallMessage::SysCommand)
        return;
    if (record.wParam == HallMessage::ScRestore) {
        showNormal();
        raise();
        activateWindow();
    } else if (record.wParam == HallMessage::ScMinimize) {
        showMinimized();
    }
}

void HallWindow::Post(std::uint32_t message, const QString &what) {
    const bool sent = listener_.Post(message);
    Note(QStringLiteral("sent %1 (%2)%3")
             .arg(Hex(message), what, sent ? QString() : QStringLiteral(": no client")));
}

void HallWindow::LaunchClient() {
    if (client_ && client_->state() != QProcess::NotRunning) {
        Note(QStringLiteral("the client is running already"));
        return;
    }
    const QString program =
        options_.client.isEmpty()
            ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("drovash"))
            : options_.client;
    const QString line = BuildLaunchLine(options_);
    if (!client_) {
        client_ = new QProcess(this);
        client_->setProcessChannelMode(QProcess::ForwardedChannels);
        connect(client_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus) {
            Note(QStringLiteral("client ended with %1").arg(code));
        });
        connect(client_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError) {
            Note(QStringLiteral("client: ") + client_->errorString());
        });
    }
    Note(QStringLiteral("launching %1 %2").arg(program, line));
    client_->start(program, {line});
}

} // namespace drovash::hall
