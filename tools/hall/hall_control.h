#pragma once
// What the hall does, apart from its window: sends the table the hall's
// orders (by button or on a schedule from the command line), logs what the
// table answers, and launches the client or, when one is already on the
// hall socket, orders it to connect afresh.

#include "hall/hall_options.h"
#include "protocol/hall_record.h"

#include <QObject>
#include <QString>

#include <cstdint>

class QProcess;

namespace drovash::hall {

class HallListener;

// One line of the hall's log for a record heard from the table.
QString DescribeHeard(const HallRecord &record);
// What one of the hall's orders asks of the table.
QString OrderName(std::uint32_t message);

class HallControl : public QObject {
    Q_OBJECT
public:
    HallControl(HallOptions options, HallListener &listener, QObject *parent = nullptr);
    ~HallControl() override; // ends a client it started that is still running

    // Sends (message, 0, 0) to every table on the hall socket.
    void Order(std::uint32_t message);
    // Starts the client with the launch line, unless a table is on the hall
    // socket already: the client stays alive after its table closed and
    // refuses a second copy, so that one is ordered to connect afresh (0x16).
    void Launch();
    bool ClientRunning() const;

signals:
    void Noted(const QString &line);
    void RestoreAsked();
    void MinimizeAsked();

private:
    void Heard(const HallRecord &record);
    void TablesChanged(int count);
    void StartClient();

    HallOptions options_;
    HallListener &listener_;
    QProcess *client_ = nullptr;
    bool ordersScheduled_ = false;
};

} // namespace drovash::hall
