/*
 * Starts and stops the private desktop session in which tests run programs. Start brings up the
 * session bus, then the compositor, and then the sound server when the options ask for it. Each
 * server starts through Launch, which keeps the process so the destructor can stop them in reverse
 * order. Each start step waits up to StartMs for a sign that its server is ready, and stores an
 * error message if none comes. Environment builds its variables from fields that these steps fill
 * in, so a program launched after a step sees that step's bus address or X display.
 */
#include "support/desktop_session.h"

#include "support/wait.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace drovash::testing {
namespace {

// The compositor's socket name, created in the runtime folder and given to clients as
// WAYLAND_DISPLAY.
constexpr auto WaylandSocket = "wayland-drovash";
constexpr int StartMs = 30000;

QString Program(const char *name) {
    // Empty when no executable of that name is found on the search path.
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

} // namespace

QString DesktopSession::Missing(const Options &options) {
    // Only the programs the options need are checked, and the first one not found is reported.
    std::vector<const char *> programs{"weston", "dbus-daemon"};
    if (options.sound) {
        programs.push_back("pulseaudio");
        programs.push_back("pactl");
    }
    if (options.xwayland)
        programs.push_back("Xwayland");
    for (const char *name : programs)
        if (Program(name).isEmpty())
            return QStringLiteral("%1 is not installed").arg(QString::fromLatin1(name));
    // Programs run in the session use Wayland, so this Qt's plugin folder must hold the Wayland
    // platform plugin.
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           QStringLiteral("/platforms/libqwayland-generic.so");
    if (!QFileInfo::exists(plugin))
        return QStringLiteral("Qt's Wayland plugin is not installed");
    return {};
}

DesktopSession::DesktopSession(Options options) : options_(options) {
    // The runtime folder is limited to its owner, with read, write and search rights only.
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

DesktopSession::~DesktopSession() {
    // The compositor last: its clients end with it anyway.
    for (auto server = servers_.rbegin(); server != servers_.rend(); ++server) {
        (*server)->terminate();
        // Each server gets 10 seconds to end after terminate; after that it is killed and waited
        // for again.
        if (!(*server)->waitForFinished(10000))
            (*server)->kill();
        (*server)->waitForFinished(5000);
    }
}

QProcessEnvironment DesktopSession::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Variables that would point a program at the user's own display or sound, or force a Qt
    // platform or sound driver, are removed, so only the session's own values reach it.
    for (const char *name :
         {"DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "SDL_AUDIODRIVER", "PULSE_SERVER"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(WaylandSocket));
    // busAddress_ and xDisplay_ stay empty until StartBus and StartCompositor fill them, so a
    // process launched before that sees them empty.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
    if (!xDisplay_.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), xDisplay_);
    return environment;
}

QProcess &DesktopSession::Launch(const QString &program, const QStringList &arguments,
                                 const QProcessEnvironment &environment,
                                 QProcess::ProcessChannelMode channels) {
    // The process is kept in servers_ before it starts, so the destructor still handles it if it
    // fails to start.
    auto &server = servers_.emplace_back(std::make_unique<QProcess>());
    server->setProcessChannelMode(channels);
    server->setProcessEnvironment(environment);
    server->setWorkingDirectory(runtime_.path());
    server->start(program, arguments);
    return *server;
}

bool DesktopSession::Start() {
    // Short-circuit order: the compositor starts only once the bus is up, and the sound server
    // only after both.
    return StartBus() && StartCompositor() && (!options_.sound || StartSoundServer());
}

bool DesktopSession::StartBus() {
    // The bus listens on a socket file in the runtime folder.
    busAddress_ = QStringLiteral("unix:path=") + runtime_.filePath(QStringLiteral("bus"));
    QProcess &bus = Launch(
        Program("dbus-daemon"),
        {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
         QStringLiteral("--address=") + busAddress_, QStringLiteral("--print-address=1")},
        Environment());
    // The bus prints its address once it listens.
    if (!WaitUntil([&] { return bus.canReadLine() || bus.state() == QProcess::NotRunning; },
                   StartMs) ||
        !bus.canReadLine()) {
        // The wait also ends if the bus exits; when no address line was printed, whatever it wrote
        // to standard error becomes the error message.
        error_ = QStringLiteral("the session bus did not start: ") + bus.readAllStandardError();
        return false;
    }
    return true;
}

bool DesktopSession::StartCompositor() {
    // The headless backend needs no real display; width and height set the size of its output.
    QStringList arguments{QStringLiteral("--backend=headless-backend.so"),
                          QStringLiteral("--socket=") + QString::fromLatin1(WaylandSocket),
                          QStringLiteral("--idle-time=0"), QStringLiteral("--width=1280"),
                          QStringLiteral("--height=1024")};
    if (options_.xwayland)
        arguments << QStringLiteral("--xwayland");
    // Channels are merged so the log scan below sees the compositor's messages on whichever stream
    // they arrive.
    QProcess &compositor =
        Launch(Program("weston"), arguments, Environment(), QProcess::MergedChannels);
    // Weston's log says when its X server listens; the socket file when the
    // compositor does.
    static const QRegularExpression xServer(QStringLiteral("xserver listening on display (:\\d+)"));
    QByteArray log;
    const QString socket = runtime_.filePath(QString::fromLatin1(WaylandSocket));
    const bool up = WaitUntil(
        [&] {
            // Output is read on each poll and kept whole, so a log line split across two reads
            // still matches.
            log += compositor.readAll();
            if (const auto match = xServer.match(QString::fromLocal8Bit(log)); match.hasMatch())
                xDisplay_ = match.captured(1);
            // The compositor is ready once the socket exists and, with xwayland, the X display is
            // known. Its exit also ends the wait, and the check below turns that into an error.
            return compositor.state() == QProcess::NotRunning ||
                   (QFileInfo::exists(socket) && (!options_.xwayland || !xDisplay_.isEmpty()));
        },
        StartMs);
    if (!up || compositor.state() == QProcess::NotRunning) {
        error_ = QStringLiteral("the compositor did not start: ") + QString::fromLocal8Bit(log);
        return false;
    }
    return true;
}

bool DesktopSession::StartSoundServer() {
    QProcessEnvironment environment = Environment();
    // The server keeps its cookie in the session; clients need none.
    environment.insert(QStringLiteral("HOME"), runtime_.path());
    QProcess &server =
        Launch(Program("pulseaudio"),
               {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                QStringLiteral("-n"),
                QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1"),
                QStringLiteral("--load=module-null-sink sink_name=session")},
               environment);
    // The native protocol module's socket appears under the runtime folder once the server takes
    // clients.
    const QString socket = runtime_.filePath(QStringLiteral("pulse/native"));
    if (!WaitUntil(
            [&] { return QFileInfo::exists(socket) || server.state() == QProcess::NotRunning; },
            StartMs) ||
        server.state() == QProcess::NotRunning) {
        error_ = QStringLiteral("the sound server did not start: ") + server.readAllStandardError();
        return false;
    }
    return true;
}

} // namespace drovash::testing
