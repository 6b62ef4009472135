/*
 * Serves one client connection at a time on a low port, and a new connection drops the previous
 * one. Poll reads whatever bytes are available and answers the first whole frame with an admitting
 * reply. After that it consumes whole frames and counts keep-alives. Send writes only while
 * admitted and connected, and keeps the last 40 frames for failure reports. Drop resets all state
 * that belongs to one connection, but keeps the totals.
 */
#include "hostile/hostile_table_server.h"

#include "protocol/outbound_frames.h"
#include "support/frame_server.h"
#include "support/table_fixture.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace drovash::testing {
namespace {

// How many of the most recent sent frames Recent keeps for reports.
constexpr std::size_t RecentFrames = 40;
constexpr qsizetype Frame272 = static_cast<qsizetype>(FrameSize);

} // namespace

HostileTableServer::HostileTableServer() : server_(new QTcpServer(this)) {
    ListenOnLowPort(*server_);
    connect(server_, &QTcpServer::newConnection, this, [this] {
        // Drop runs before the new socket is taken, so only the latest connection stays and its
        // state starts fresh.
        while (QTcpSocket *socket = server_->nextPendingConnection()) {
            Drop();
            client_ = socket;
            ++connections_;
        }
    });
}

HostileTableServer::~HostileTableServer() = default;

std::uint16_t HostileTableServer::Port() const {
    return server_->serverPort();
}

void HostileTableServer::Poll() {
    if (!client_)
        return;
    incoming_ += client_->readAll();
    // A partial first frame stays buffered until a later Poll completes it.
    if (!admitted_ && incoming_.size() >= Frame272) {
        // Whatever the first frame is (a login or a reconnect login), the
        // table admits it.
        incoming_.remove(0, Frame272);
        const Frame reply = AdmittedFrame();
        client_->write(reinterpret_cast<const char *>(reply.data()), Frame272);
        admitted_ = true;
    }
    // Fewer than 272 leftover bytes stay in incoming_ for the next Poll.
    while (admitted_ && incoming_.size() >= Frame272) {
        if (static_cast<std::uint8_t>(incoming_[FrameAt::Command]) == Command::KeepAlive)
            ++keepAlives_;
        incoming_.remove(0, Frame272);
    }
}

bool HostileTableServer::Admitted() const {
    // client_ stays set after the peer disconnects, so the socket state is checked as well.
    return admitted_ && client_ && client_->state() == QAbstractSocket::ConnectedState;
}

void HostileTableServer::Send(const Frame &frame) {
    if (!Admitted())
        return;
    client_->write(reinterpret_cast<const char *>(frame.data()), Frame272);
    ++sent_;
    recent_.push_back(frame);
    // The 41st frame pushes the oldest out.
    if (recent_.size() > RecentFrames)
        recent_.pop_front();
}

void HostileTableServer::Drop() {
    if (client_) {
        // abort closes the socket at once and discards unwritten data. deleteLater defers freeing
        // the socket to the event loop.
        client_->abort();
        client_->deleteLater();
    }
    client_ = nullptr;
    incoming_.clear();
    admitted_ = false;
    // Cleared so that a report lists only frames sent to the current connection.
    recent_.clear();
}

} // namespace drovash::testing
