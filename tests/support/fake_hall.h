#pragma once
// A hall on its local socket: records every message the client sends and can
// send the client its own.

#include "protocol/hall_record.h"

#include <QObject>
#include <QString>

#include <vector>

class QLocalServer;
class QLocalSocket;

namespace drovash::testing {

class FakeHall : public QObject {
    Q_OBJECT
public:
    FakeHall(const QString &dir, const QString &title);
    ~FakeHall() override;

    std::vector<HallRecord> heard;
    std::vector<std::uint32_t> Messages() const;
    bool Heard(std::uint32_t message, std::uint32_t wParam = 0) const;
    void Send(std::uint32_t message);
    void Close();
    std::size_t Clients() const { return clients_.size(); }

private:
    QLocalServer *server_ = nullptr;
    std::vector<QLocalSocket *> clients_;
    QByteArray pending_;
};

} // namespace drovash::testing
