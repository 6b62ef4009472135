/*
 * Listens on the hall's local socket for tests, cutting each client's byte stream into fixed-size
 * records kept in `heard`, and writes records back to every connected client. Messages and Heard
 * only read `heard`; Close aborts the clients and stops listening.
 */
#include "support/fake_hall.h"

#include "protocol/hall_socket.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace drovash::testing {

FakeHall::FakeHall(const QString &dir, const QString &title) : server_(new QLocalServer(this)) {
    const QString path = HallSocketPath(dir, title);
    // Removing a socket file left at the same path by an earlier run lets listen succeed.
    QLocalServer::removeServer(path);
    server_->listen(path);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *client = server_->nextPendingConnection()) {
            clients_.push_back(client);
            connect(client, &QLocalSocket::readyRead, this, [this, client] {
                pending_ += client->readAll();
                // All clients share the one pending_ buffer; a partial record waits there until
                // the rest arrives, so a record split across reads is decoded once it is whole.
                while (pending_.size() >= HallRecordSize) {
                    heard.push_back(DecodeHallRecord(pending_.constData()));
                    pending_.remove(0, HallRecordSize);
                }
            });
        }
    });
}

FakeHall::~FakeHall() = default;

std::vector<std::uint32_t> FakeHall::Messages() const {
    std::vector<std::uint32_t> messages;
    for (const HallRecord &record : heard)
        messages.push_back(record.message);
    return messages;
}

bool FakeHall::Heard(std::uint32_t message, std::uint32_t wParam) const {
    for (const HallRecord &record : heard)
        if (record.message == message && record.wParam == wParam)
            return true;
    return false;
}

void FakeHall::Send(std::uint32_t message) {
    // Only the message is set; the other two fields go out as zero.
    const auto bytes = EncodeHallRecord({message, 0, 0});
    for (QLocalSocket *client : clients_) {
        client->write(bytes.data(), HallRecordSize);
        client->flush();
    }
}

void FakeHall::Close() {
    for (QLocalSocket *client : clients_)
        client->abort();
    clients_.clear();
    server_->close();
}

} // namespace drovash::testing
