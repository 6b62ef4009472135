/*
 * Turns records heard from the table into log lines and window signals, and turns the hall's
 * orders into records posted to the tables. HallControl listens to HallListener: each
 * RecordArrived becomes a Noted line, and a SysCommand restore or minimise is also raised as
 * RestoreAsked or MinimizeAsked. The first nonzero table count starts the command line's timed
 * orders, once only. Launch either posts a reconnect order to tables already on the socket or
 * starts the client process, which is made once, reused, and ended by the destructor if it still
 * runs.
 */
#include "hall/hall_control.h"

#include "hall/hall_listener.h"
#include "protocol/hall_messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTimer>

namespace drovash::hall {
namespace {

// Upper-case hex digits after a lower-case prefix: 1045 gives "0x415".
QString Hex(std::uint32_t value) {
    return QStringLiteral("0x") + QString::number(value, 16).toUpper();
}

// What a record from the table means to the hall.
QString Meaning(const HallRecord &r) {
    namespace M = HallMessage;
    // SysCommand is tested before the switch because its meaning rests on wParam, not on the
    // message alone.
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

// A record whose lParam is 2 and wParam 0 reads "heard <message> (0x0, 0x2): <meaning>"; a
// SysCommand always shows its wParam, even when zero.
QString DescribeHeard(const HallRecord &record) {
    // Only the system commands carry a wParam; anything else shows its
    // parameters only when they are not the usual zeros.
    QString numbers = Hex(record.message);
    if (record.message == HallMessage::SysCommand)
        numbers += QLatin1Char(' ') + Hex(record.wParam);
    else if (record.wParam != 0 || record.lParam != 0)
        numbers += QStringLiteral(" (%1, %2)").arg(Hex(record.wParam), Hex(record.lParam));
    return QStringLiteral("heard %1: %2").arg(numbers, Meaning(record));
}

// Idle and InHand also appear in Meaning, so the same number reads as an order when sent and as a
// state when heard.
QString OrderName(std::uint32_t message) {
    namespace M = HallMessage;
    switch (message) {
    case M::InHand:
        return QStringLiteral("state query");
    case M::Close:
        return QStringLiteral("close request");
    case M::Idle:
        return QStringLiteral("close order");
    case M::Reconnect:
        return QStringLiteral("reconnect order");
    default:
        return QStringLiteral("not an order");
    }
}

HallControl::HallControl(HallOptions options, HallListener &listener, QObject *parent)
    : QObject(parent), options_(std::move(options)), listener_(listener) {
    // Both signals come from the listener only, so this object learns of tables and records
    // through it alone.
    connect(&listener_, &HallListener::RecordArrived, this, &HallControl::Heard);
    connect(&listener_, &HallListener::ClientsChanged, this, &HallControl::TablesChanged);
}

// Only a running client is ended: terminate asks first, and kill follows when two seconds pass
// without an end.
HallControl::~HallControl() {
    if (ClientRunning()) {
        client_->terminate();
        if (!client_->waitForFinished(2000))
            client_->kill();
    }
}

bool HallControl::ClientRunning() const {
    return client_ && client_->state() != QProcess::NotRunning;
}

// The line is logged even when nothing was sent; Post returns false only when no socket is
// connected.
void HallControl::Order(std::uint32_t message) {
    const bool sent = listener_.Post(message);
    emit Noted(QStringLiteral("sent %1 (%2)%3")
                   .arg(Hex(message), OrderName(message),
                        sent ? QString() : QStringLiteral(": no table on the hall socket")));
}

// Every record is logged, but only a SysCommand with ScRestore or ScMinimize reaches the window;
// other wParam values are only logged.
void HallControl::Heard(const HallRecord &record) {
    emit Noted(DescribeHeard(record));
    if (record.message != HallMessage::SysCommand)
        return;
    if (record.wParam == HallMessage::ScRestore)
        emit RestoreAsked();
    else if (record.wParam == HallMessage::ScMinimize)
        emit MinimizeAsked();
}

void HallControl::TablesChanged(int count) {
    emit Noted(QStringLiteral("tables on the hall socket: %1").arg(count));
    // The schedule counts from the first table, so that a script's waits do
    // not depend on how long the client takes to start.
    if (count == 0 || ordersScheduled_)
        return;
    // Set before the timers start, so a table that drops and reconnects does not schedule the
    // orders again; delays of 500 and 2000 ms fire at 0.5 s and 2 s after this moment.
    ordersScheduled_ = true;
    for (const TimedOrder &order : options_.orders)
        QTimer::singleShot(order.delayMs, this,
                           [this, message = order.message] { Order(message); });
}

void HallControl::Launch() {
    // A connected table takes precedence over the process check, so the reconnect goes out even to
    // a client this hall did not start.
    if (listener_.Clients() > 0) {
        emit Noted(QStringLiteral("a table is on the hall socket: ordering it to connect afresh"));
        Order(HallMessage::Reconnect);
        return;
    }
    if (ClientRunning()) {
        emit Noted(QStringLiteral("the client is running but not on the hall socket yet"));
        return;
    }
    StartClient();
}

void HallControl::StartClient() {
    const QString program =
        options_.client.isEmpty()
            ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("drovash"))
            : options_.client;
    const QString line = BuildLaunchLine(options_);
    // The QProcess is made once and parented to this object; later launches reuse it, so its
    // handlers are never connected twice.
    if (!client_) {
        client_ = new QProcess(this);
        client_->setProcessChannelMode(QProcess::ForwardedChannels);
        connect(client_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
            // With quitWithClient set, a crash exits the hall with 1 and a normal end exits with
            // the client's own code.
            const bool crashed = status == QProcess::CrashExit;
            emit Noted(crashed ? QStringLiteral("client crashed")
                               : QStringLiteral("client ended with %1").arg(code));
            // Whoever started the hall for this one client hears how it ended.
            if (options_.quitWithClient)
                QCoreApplication::exit(crashed ? 1 : code);
        });
        connect(client_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError) {
            emit Noted(QStringLiteral("client: ") + client_->errorString());
        });
    }
    emit Noted(QStringLiteral("launching %1 %2").arg(program, line));
    // The whole launch line goes as one argument, so its "$"-separated fields reach the client as
    // a single string.
    client_->start(program, {line});
}

} // namespace drovash::hall
