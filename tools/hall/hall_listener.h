#pragma once
// The hall's end of the hall socket: accepts the client's connections, cuts
// their bytes into 12-byte records and sends records back.

#include "protocol/hall_record.h"

#include <QObject>
#include <QString>

#include <vector>

class QLocalServer;
class QLocalSocket;

namespace drovash::hall {

class HallListener : public QObject {
    Q_OBJECT
public:
    explicit HallListener(QObject *parent = nullptr);

    // Listens on the socket of `title` in `dir`, replacing a stale socket file.
    bool Listen(const QString &dir, const QString &title);
    QString Path() const { return path_; }
    int Clients() const { return static_cast<int>(clients_.size()); }
    // Sends (message, 0, 0) to every connected client; false when none is.
    bool Post(std::uint32_t message);

signals:
    void RecordArrived(const drovash::HallRecord &record);
    void ClientsChanged(int count);

private:
    void Accept();
    void Read(QLocalSocket *socket);

    QLocalServer *server_ = nullptr;
    QString path_;
    std::vector<QLocalSocket *> clients_;
};

} // namespace drovash::hall
