/*
 * Keeps one local stream socket to the hall and connects again on demand whenever the socket path,
 * derived from the directory and the title, changes or the connection is gone. Incoming bytes are
 * buffered until whole fixed-size records can be decoded. Decoded records wait until Hook() has
 * run and then go to MessageArrived. Each send looks for the hall first and fails when no hall
 * answers.
 */
#include "shell/hall_link.h"

#include "net/stream_socket.h"
#include "protocol/hall_socket.h"

namespace drovash {

HallLink::HallLink(QString dir, QObject *parent) : QObject(parent), dir_(std::move(dir)) {}

HallLink::~HallLink() {
    // Going with the table is not the hall going.
    if (socket_)
        socket_->Ended = nullptr;
}

bool HallLink::Find() {
    const QString path = HallSocketPath(dir_, title_);
    // A live connection to the same path is reused; a new title gives a new path and so a new
    // connection.
    if (socket_ && socket_->state() == StreamSocket::State::Connected && connectedPath_ == path)
        return true;
    if (socket_) {
        // Ended is cleared before the abort, so dropping the old socket cannot reach Closed.
        socket_->Ended = nullptr;
        socket_->Abort();
        socket_->deleteLater();
        socket_ = nullptr;
        // Bytes of a partly received record belonged to the old connection and are discarded.
        pending_.clear();
    }
    auto *socket = new StreamSocket(this);
    // A local socket answers at once: there, or not.
    if (!socket->ConnectToPath(path)) {
        socket->deleteLater();
        return false;
    }
    socket_ = socket;
    connectedPath_ = path;
    socket_->ReadyRead = [this] { ReadRecords(); };
    socket_->Ended = [this](StreamSocket::End) {
        if (Closed)
            Closed();
    };
    return true;
}

bool HallLink::Send(const HallRecord &record) {
    if (!Find())
        return false;
    const auto bytes = EncodeHallRecord(record);
    socket_->Write(bytes.data(), HallRecordSize);
    return true;
}

void HallLink::Post(std::uint32_t message) {
    Send({message, 0, 0});
}

bool HallLink::Restore() {
    return Send({HallMessage::SysCommand, HallMessage::ScRestore, 0});
}

bool HallLink::Minimize() {
    return Send({HallMessage::SysCommand, HallMessage::ScMinimize, 0});
}

void HallLink::Hook() {
    hooked_ = true;
    Find();
    Deliver();
}

void HallLink::ReadRecords() {
    if (!socket_)
        return;
    pending_.append(socket_->ReadAll());
    qsizetype used = 0;
    // Only whole records are decoded: with two and a half records' worth of bytes, two are decoded
    // and the half stays in pending_.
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
