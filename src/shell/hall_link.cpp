#include "shell/hall_link.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalSocket>

#include <unistd.h>

namespace drovash {
namespace {
constexpr int ConnectWaitMs = 1000;
}

std::array<char, HallRecordSize> EncodeHallRecord(const HallRecord &record) {
    std::array<char, HallRecordSize> bytes{};
    const std::uint32_t words[3] = {record.message, record.wParam, record.lParam};
    for (int w = 0; w < 3; ++w)
        for (int b = 0; b < 4; ++b)
            bytes[static_cast<std::size_t>(4 * w + b)] = static_cast<char>(words[w] >> (8 * b));
    return bytes;
}

HallRecord DecodeHallRecord(const char *bytes) {
    std::uint32_t words[3] = {};
    for (int w = 0; w < 3; ++w)
        for (int b = 3; b >= 0; --b)
            words[w] = (words[w] << 8) | static_cast<std::uint8_t>(bytes[4 * w + b]);
    return {words[0], words[1], words[2]};
}

QString HallSocketDir() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QString dir = runtime.isEmpty()
                            ? QStringLiteral("/tmp/quenmere-%1").arg(::getuid())
                            : QString::fromLocal8Bit(runtime) + QStringLiteral("/quenmere");
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dir;
}

QString HallSocketPath(const QString &dir, const QString &title) {
    const QByteArray digest =
        QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha256).toHex();
    return dir + QStringLiteral("/hall-") + QString::fromLatin1(digest.left(16)) +
           QStringLiteral(".sock");
}

HallLink::HallLink(QString dir, QObject *parent) : QObject(parent), dir_(std::move(dir)) {}

HallLink::~HallLink() = default;

bool HallLink::Find() {
    const QString path = HallSocketPath(dir_, title_);
    if (socket_ && socket_->state() == QLocalSocket::ConnectedState && connectedPath_ == path)
        return true;
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
        socket_->deleteLater();
        socket_ = nullptr;
        pending_.clear();
    }
    auto *socket = new QLocalSocket(this);
    socket->connectToServer(path);
    if (!socket->waitForConnected(ConnectWaitMs)) {
        socket->deleteLater();
        return false;
    }
    socket_ = socket;
    connectedPath_ = path;
    connect(socket_, &QLocalSocket::readyRead, this, &HallLink::ReadRecords);
    return true;
}

bool HallLink::Send(const HallRecord &record) {
    if (!Find())
        return false;
    const auto bytes = EncodeHallRecord(record);
    socket_->write(bytes.data(), HallRecordSize);
    socket_->flush();
    return true;
}

void HallLink::Post(std::uint32_t message) { Send({message, 0, 0}); }

bool HallLink::Restore() { return Send({HallMessage::SysCommand, HallMessage::ScRestore, 0}); }

bool HallLink::Minimize() { return Send({HallMessage::SysCommand, HallMessage::ScMinimize, 0}); }

void HallLink::Hook() {
    hooked_ = true;
    Find();
    Deliver();
}

void HallLink::ReadRecords() {
    if (!socket_)
        return;
    pending_.append(socket_->readAll());
    qsizetype used = 0;
    for (; pending_.size() - used >= HallRecordSize; used += HallRecordSize)
        waiting_.push_back(DecodeHallRecord(pending_.constData() + used));
    pending_.remove(0, used);
    Deliver();
}

void HallLink::Deliver() {
    if (!hooked_)
        return;
    // A handler may find the hall afresh or post to it; take the records first.
    std::vector<HallRecord> records;
    records.swap(waiting_);
    for (const HallRecord &record : records)
        if (MessageArrived)
            MessageArrived(record);
}

} // namespace drovash
