#pragma once
// Real SOCKS5 servers for tests, each a child process listening on a free
// loopback port below 32768 (the launch line carries ports as signed 16-bit
// numbers): microsocks and Dante's danted.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

class QProcess;

namespace drovash::testing {

class SocksServerProcess {
public:
    virtual ~SocksServerProcess();
    SocksServerProcess(const SocksServerProcess &) = delete;
    SocksServerProcess &operator=(const SocksServerProcess &) = delete;

    virtual bool Installed() const = 0;
    // Empty when the server can check a user name and password here;
    // otherwise why not.
    virtual QString WhyNoPasswords() const { return {}; }

    // Starts the proxy, with user name and password authentication when a user
    // is given, and returns once it accepts connections; false if it never did.
    bool Start(const QString &user = {}, const QString &password = {});
    void Stop();
    bool Running() const;
    std::uint16_t Port() const { return port_; }

protected:
    SocksServerProcess();

    struct Launch {
        QString program;
        QStringList arguments;
    };
    // How to run the proxy on `port`; nothing if it cannot be prepared.
    virtual std::optional<Launch> Prepare(std::uint16_t port, const QString &user,
                                          const QString &password) = 0;

private:
    bool StartOn(std::uint16_t port, const QString &user, const QString &password);
    std::unique_ptr<QProcess> process_;
    std::uint16_t port_ = 0;
};

class MicrosocksProcess : public SocksServerProcess {
public:
    bool Installed() const override;

protected:
    std::optional<Launch> Prepare(std::uint16_t port, const QString &user,
                                  const QString &password) override;
};

// danted checks a user name and password against the system's password files.
// The test user exists only inside the proxy's own mount namespace, where a
// passwd and shadow file from a temporary folder are bound over /etc's; this
// needs root, and the system itself is left unchanged.
class DanteProcess : public SocksServerProcess {
public:
    DanteProcess();
    ~DanteProcess() override;
    bool Installed() const override;
    QString WhyNoPasswords() const override;

protected:
    std::optional<Launch> Prepare(std::uint16_t port, const QString &user,
                                  const QString &password) override;

private:
    struct Files;
    std::unique_ptr<Files> files_;
};

// The table of servers the proxy tests run against.
struct SocksServerKind {
    const char *name;
    std::unique_ptr<SocksServerProcess> (*make)();
};
const std::vector<SocksServerKind> &SocksServers();
inline void PrintTo(const SocksServerKind &kind, std::ostream *os) {
    *os << kind.name;
}

} // namespace drovash::testing
