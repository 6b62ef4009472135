#pragma once
// The link to the hall: a local stream socket the hall listens on, found by
// the hall window's title (protocol/hall_socket.h), over which both sides
// speak hall records.

#include "protocol/hall_messages.h"
#include "protocol/hall_record.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace drovash {

class StreamSocket;

class HallLink : public QObject {
    Q_OBJECT
public:
    explicit HallLink(QString dir, QObject *parent = nullptr);
    ~HallLink() override;

    void SetTitle(const QString &title) { title_ = title; }
    const QString &Title() const { return title_; }

    // Finds the hall: the live connection, or a fresh one to the socket of the
    // current title.
    bool Find();
    // Posts (message, 0, 0); silently dropped when the hall is not found.
    void Post(std::uint32_t message);
    // The two system commands; false when the hall is not found.
    bool Restore();
    bool Minimize();

    // Records from the hall reach this once Hook() has run; earlier ones wait.
    std::function<void(const HallRecord &)> MessageArrived;
    void Hook();
    // The hall closed the live connection: it has gone (a hall that lives
    // keeps its end open).
    std::function<void()> Closed;

private:
    bool Send(const HallRecord &record);
    void ReadRecords();
    void Deliver();

    QString dir_;
    QString title_;
    QString connectedPath_;
    StreamSocket *socket_ = nullptr;
    QByteArray pending_;
    std::vector<HallRecord> waiting_;
    bool hooked_ = false;
};

} // namespace drovash
