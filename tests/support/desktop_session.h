#pragma once
// A desktop session of a test's own, as players run one: a Wayland compositor
// (Weston's headless backend, optionally with its X server), a sound server
// with a silent sink and a session bus, all in a fresh runtime folder. Only the
// programs a test starts with Environment() live in it; the test process and
// the user's own session are left as they are.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace drovash::testing {

class DesktopSession {
public:
    struct Options {
        bool xwayland = false; // an X server beside the compositor
        bool sound = true;     // a sound server with its silent sink
    };

    // Why a session cannot be had on this machine (a missing program or
    // plugin), or empty.
    static QString Missing(const Options &options);

    explicit DesktopSession(Options options);
    ~DesktopSession();

    // Starts the servers; false with Error() when one does not come up.
    bool Start();
    QString Error() const { return error_; }

    // The environment of a program started in the session: the system's,
    // with the session's runtime folder, compositor, bus and sound server, and
    // no forced Qt platform or sound driver.
    QProcessEnvironment Environment() const;
    // The X display of the compositor's X server (":N"), with xwayland.
    QString XDisplay() const { return xDisplay_; }
    QString RuntimeFolder() const { return runtime_.path(); }

private:
    QProcess &Launch(const QString &program, const QStringList &arguments,
                     const QProcessEnvironment &environment,
                     QProcess::ProcessChannelMode channels = QProcess::SeparateChannels);
    bool StartBus();
    bool StartCompositor();
    bool StartSoundServer();

    Options options_;
    QTemporaryDir runtime_;
    QString error_;
    QString busAddress_;
    QString xDisplay_;
    std::vector<std::unique_ptr<QProcess>> servers_;
};

} // namespace drovash::testing
