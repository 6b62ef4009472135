#pragma once
// kelvra-server as a child process on a free loopback port below 32768, its
// video relay on a free port unless the options name one.

#include <QProcess>
#include <QStringList>

#include <cstdint>

namespace drovash::testing {

class ServerProcess {
public:
    ~ServerProcess();
    // Starts the server with these extra options; false if it never listened.
    bool Start(QStringList options);
    std::uint16_t Port() const { return port_; }
    // The video relay's port; 0 when it runs none.
    std::uint16_t VideoPort();
    QByteArray Output();
    // SIGTERM, as an operator stops the table.
    void Terminate() { process_.terminate(); }

private:
    QProcess process_;
    std::uint16_t port_ = 0;
    QByteArray output_;
};

} // namespace drovash::testing
