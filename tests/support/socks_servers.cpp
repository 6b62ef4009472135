/*
 * Starts real SOCKS5 server programs, Microsocks or Dante, on a free loopback port for tests.
 * Start probes ports and calls StartOn, which asks the subclass's Prepare for a program and
 * arguments, launches it, and polls the port until it accepts or the process dies. Dante's Prepare
 * writes a configuration into a temporary folder. For password checks it wraps danted in a private
 * mount namespace that binds generated passwd and shadow files over the system ones. SocksServers
 * lists both kinds with factories so tests can run against each.
 */
#include "support/socks_servers.h"

#include "support/frame_server.h"
#include "support/wait.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <crypt.h>
#include <unistd.h>

namespace drovash::testing {

namespace {

constexpr const char *MicrosocksProgram = "/usr/bin/microsocks";
constexpr const char *DanteProgram = "/usr/sbin/danted";
constexpr const char *UnshareProgram = "/usr/bin/unshare";

bool Executable(const char *path) {
    return QFileInfo(QString::fromLatin1(path)).isExecutable();
}

std::uint16_t FreeLowPort() {
    QTcpServer probe;
    // The probe is destroyed on return, which frees the port for the proxy to bind.
    ListenOnLowPort(probe);
    return probe.serverPort();
}

// True once a connection to the port completes; false on refusal or timeout.
bool Accepts(std::uint16_t port, int timeoutMs) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // Waits until the socket settles as connected or unconnected, or timeoutMs passes; a connect
    // still pending then counts as not accepting.
    WaitUntil(
        [&] {
            return socket.state() == QAbstractSocket::ConnectedState ||
                   socket.state() == QAbstractSocket::UnconnectedState;
        },
        timeoutMs);
    const bool connected = socket.state() == QAbstractSocket::ConnectedState;
    // abort resets the probe connection at once instead of closing it gracefully.
    socket.abort();
    return connected;
}

bool WriteFile(const QString &path, const QByteArray &contents) {
    QFile file(path);
    // A short write counts as failure, just as a failed open does.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(contents) == contents.size();
}

} // namespace

SocksServerProcess::SocksServerProcess() = default;

SocksServerProcess::~SocksServerProcess() {
    Stop();
}

bool SocksServerProcess::Start(const QString &user, const QString &password) {
    Stop();
    // Another process may take the free port between the probe and the
    // proxy's bind; then the proxy exits and the next port is tried.
    for (int attempt = 0; attempt < 10; ++attempt) {
        // Each attempt probes a fresh port; after 10 failures Start gives up with no process and
        // port_ at 0.
        if (StartOn(FreeLowPort(), user, password))
            return true;
    }
    return false;
}

bool SocksServerProcess::StartOn(std::uint16_t port, const QString &user, const QString &password) {
    const std::optional<Launch> launch = Prepare(port, user, password);
    if (!launch)
        return false;
    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->start(launch->program, launch->arguments);
    // A program that cannot start leaves process_ empty, so Running reports false.
    if (!process_->waitForStarted(5000)) {
        process_.reset();
        return false;
    }
    // The process has 5 s in all to start listening, and each probe waits up to 500 ms; the loop
    // ends early once the process exits, for example after a failed bind.
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired() && Running()) {
        if (Accepts(port, 500)) {
            port_ = port;
            return true;
        }
        // Not listening yet: give the process a moment to run or to exit.
        WaitUntil([this] { return !Running(); }, 20);
    }
    // port_ stays 0 unless the port accepted.
    Stop();
    return false;
}

void SocksServerProcess::Stop() {
    if (process_ && process_->state() != QProcess::NotRunning) {
        // A polite stop first: danted then ends the helpers it forked.
        process_->terminate();
        // Waits 3 s for a graceful exit, then kills and waits up to 5 s more.
        if (!process_->waitForFinished(3000)) {
            process_->kill();
            process_->waitForFinished(5000);
        }
    }
    process_.reset();
    // port_ returns to 0 whether or not a process was running.
    port_ = 0;
}

bool SocksServerProcess::Running() const {
    return process_ && process_->state() == QProcess::Running;
}

bool MicrosocksProcess::Installed() const {
    return Executable(MicrosocksProgram);
}

std::optional<SocksServerProcess::Launch>
MicrosocksProcess::Prepare(std::uint16_t port, const QString &user, const QString &password) {
    QStringList arguments{QStringLiteral("-i"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                          QString::number(port)};
    // With an empty user no -u or -P options are passed.
    if (!user.isEmpty())
        arguments << QStringLiteral("-u") << user << QStringLiteral("-P") << password;
    return Launch{QString::fromLatin1(MicrosocksProgram), arguments};
}

struct DanteProcess::Files {
    QTemporaryDir dir;
    // Names a file inside the temporary folder, which QTemporaryDir removes when Files is
    // destroyed.
    QString Path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
};

// Files is created here so Prepare can check dir.isValid before writing.
DanteProcess::DanteProcess() : files_(std::make_unique<Files>()) {}

DanteProcess::~DanteProcess() {
    // The process goes before the folder its configuration lives in.
    Stop();
}

bool DanteProcess::Installed() const {
    return Executable(DanteProgram);
}

QString DanteProcess::WhyNoPasswords() const {
    // An empty string means passwords can be checked; otherwise the text says why not.
    if (geteuid() != 0)
        return QStringLiteral("danted checks passwords against /etc/shadow; binding a test "
                              "user's files over it needs root");
    if (!Executable(UnshareProgram))
        return QStringLiteral("unshare (util-linux) is missing");
    // Some containers run tests as root but forbid new mount namespaces.
    static const bool mayUnshare =
        QProcess::execute(QString::fromLatin1(UnshareProgram),
                          {QStringLiteral("--mount"), QStringLiteral("--propagation"),
                           QStringLiteral("private"), QStringLiteral("true")}) == 0;
    // Being static, the unshare probe runs once per process, and later calls reuse its result.
    if (!mayUnshare)
        return QStringLiteral("this machine does not allow a mount namespace of the test's own");
    return {};
}

std::optional<SocksServerProcess::Launch>
DanteProcess::Prepare(std::uint16_t port, const QString &user, const QString &password) {
    // Without a usable temporary folder there is nowhere to put the configuration, so there is no
    // launch.
    if (!files_->dir.isValid())
        return std::nullopt;
    const bool root = geteuid() == 0;
    QByteArray config = "logoutput: stderr\n"
                        "internal: 127.0.0.1 port = " +
                        QByteArray::number(port) +
                        "\n"
                        "external: 127.0.0.1\n"
                        "clientmethod: none\n"
                        "socksmethod: " +
                        QByteArray(user.isEmpty() ? "none" : "username") + "\n";
    // As root danted must be told whom to run as; it reads /etc/shadow as
    // root. Server settings come before the rules.
    if (root)
        config += "user.privileged: root\nuser.unprivileged: nobody\n";
    config += "client pass { from: 127.0.0.0/8 to: 0.0.0.0/0 }\n"
              "socks pass { from: 127.0.0.0/8 to: 127.0.0.0/8 command: connect }\n";
    const QString configPath = files_->Path("danted.conf");
    if (!WriteFile(configPath, config))
        return std::nullopt;
    const QStringList danted{QString::fromLatin1(DanteProgram), QStringLiteral("-f"), configPath,
                             QStringLiteral("-N"), QStringLiteral("1")};
    if (user.isEmpty())
        return Launch{danted.front(), danted.mid(1)};

    // A password setup needs root, unshare and mount namespaces; if any is missing there is no
    // launch.
    if (!WhyNoPasswords().isEmpty())
        return std::nullopt;
    // Only the accounts danted looks up: itself, its unprivileged self and the test user.
    const QByteArray name = user.toUtf8();
    const char *hash = crypt(password.toUtf8().constData(), "$6$drovashtest$");
    // A null result or one beginning with '*' is treated as failure, so no shadow line is written
    // from it.
    if (!hash || hash[0] == '*')
        return std::nullopt;
    const QByteArray passwd = "root:x:0:0:root:/root:/bin/sh\n"
                              "nobody:x:65534:65534:nobody:/nonexistent:/usr/sbin/nologin\n" +
                              name + ":x:64999:65534::/nonexistent:/usr/sbin/nologin\n";
    const QByteArray shadow = "root:*:19000:0:99999:7:::\nnobody:*:19000:0:99999:7:::\n" + name +
                              ":" + QByteArray(hash) + ":19000:0:99999:7:::\n";
    const QString passwdPath = files_->Path("passwd");
    const QString shadowPath = files_->Path("shadow");
    // Both files must be written before the launch, in which unshare starts sh with passwdPath and
    // shadowPath as $1 and $2 ("sh" fills $0). sh binds them over /etc/passwd and /etc/shadow,
    // shifts them off, and execs the danted command line left in $@.
    if (!WriteFile(passwdPath, passwd) || !WriteFile(shadowPath, shadow))
        return std::nullopt;
    // The mounts are private to the new namespace; sh then becomes danted.
    return Launch{QString::fromLatin1(UnshareProgram),
                  QStringList{QStringLiteral("--mount"), QStringLiteral("--propagation"),
                              QStringLiteral("private"), QStringLiteral("/bin/sh"),
                              QStringLiteral("-c"),
                              QStringLiteral("mount --bind \"$1\" /etc/passwd && "
                                             "mount --bind \"$2\" /etc/shadow && shift 2 && "
                                             "exec \"$@\""),
                              QStringLiteral("sh"), passwdPath, shadowPath} +
                      danted};
}

const std::vector<SocksServerKind> &SocksServers() {
    // Built once on first call; each entry pairs a name with a factory that makes a fresh server
    // object.
    static const std::vector<SocksServerKind> servers{
        {"Microsocks",
         []() -> std::unique_ptr<SocksServerProcess> {
             return std::make_unique<MicrosocksProcess>();
         }},
        {"Dante",
         []() -> std::unique_ptr<SocksServerProcess> { return std::make_unique<DanteProcess>(); }},
    };
    return servers;
}

} // namespace drovash::testing
