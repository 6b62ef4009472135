#pragma once
// kelvra-server as a child process on a free loopback port below 32768.

#include <QProcess>
#include <QStringList>

#include <cstdint>

namespace drovash::testing {

class ServerProcess {
public:
    ~ServerProcess();
    // Starts the server with these extra options; false if it never listened.
    bool Start(const QStringList &options);
    std::uint16_t Port() const { return port_; }
    QByteArray Output();
    // SIGTERM, as an operator stops the table.
    void Terminate() { process_.terminate(); }

private:
    QProcess process_;
    std::uint16_t port_ = 0;
    QByteArray output_;
};

} // namespace drovash::testing
