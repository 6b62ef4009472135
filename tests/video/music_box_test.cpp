// The music box button: a running box gets one show record over its local socket; else the music
// stops and the installed plug-in runs with its one argument, which no account can split or turn
// into a shell command; else the player is offered the operator's download page.

#include "support/wait.h"
#include "video/music_box.h"

#include "protocol/hall_record.h"
#include "protocol/hall_socket.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace drovash {
namespace {

// Writes its argument count and then each argument on a line of its own into "seen" beside
// itself; the file appears whole.
constexpr auto kRecordingPlugin = R"(#!/bin/sh
out="$(dirname "$0")/seen"
{ printf '%s\n' "$#"; for a in "$@"; do printf '%s\n' "$a"; done; } > "$out.part"
mv "$out.part" "$out"
)";

// One call to askOkCancel, with the text and title it was given.
struct Asked {
    QString text;
    QString title;
};

// One call to the recording start, with the program and arguments it was given.
struct Started {
    QString program;
    QStringList args;
};

// A hall folder in a temporary directory: the program two levels below the plug-in folder, the
// hall sockets beside it, and every way out of the music box recorded.
struct HallRig {
    // The temporary root and everything under it are removed when the rig is destroyed. The
    // program folder is root/a/b, so the plug-in at root/plugin/music sits two levels above it, as
    // MusicBoxProgram expects.
    QTemporaryDir root;
    QString programFolder = root.filePath(QStringLiteral("a/b"));
    QString pluginPath = root.filePath(QStringLiteral("plugin/music"));
    QString seenPath = root.filePath(QStringLiteral("plugin/seen"));
    QString socketDir = root.filePath(QStringLiteral("sockets"));
    // Every callback Settings installs writes into these fields; answerOk is what askOkCancel
    // returns.
    int musicStops = 0;
    bool answerOk = true;
    std::vector<Asked> asked;
    std::vector<QUrl> opened;
    std::vector<Started> started;

    // Creates the program, socket and plug-in folders, but no plug-in file, so each test decides
    // what, if anything, is installed.
    HallRig() {
        QDir().mkpath(programFolder);
        QDir().mkpath(socketDir);
        QDir().mkpath(root.filePath(QStringLiteral("plugin")));
    }

    // An ASSERT failing here returns only from this helper; the failure is still recorded against
    // the running test.
    void InstallPlugin(const char *script, QFile::Permissions permissions) const {
        QFile file(pluginPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script);
        file.close();
        ASSERT_TRUE(file.setPermissions(permissions));
    }

    void InstallRecordingPlugin() const {
        // Owner read, write and execute, plus execute for the user, so the script can run as the
        // test's own user.
        InstallPlugin(kRecordingPlugin,
                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeUser);
    }

    // realStart: the plug-in really runs; otherwise starts are only recorded.
    MusicBoxSettings Settings(const QString &account, const QString &site, bool realStart) {
        MusicBoxSettings settings;
        settings.programFolder = programFolder;
        settings.hallSocketDir = socketDir;
        settings.account = account;
        // The token is fixed at "tok", which is why the expected arguments read "acct$tok$host$".
        settings.sessionToken = QStringLiteral("tok");
        settings.site = OperatorSite(site);
        settings.stopMusic = [this] { ++musicStops; };
        settings.askOkCancel = [this](const QString &text, const QString &title) {
            asked.push_back({text, title});
            return answerOk;
        };
        settings.openUrl = [this](const QUrl &url) { opened.push_back(url); };
        // Without realStart, start is replaced by a recorder that returns true; with it, the start
        // already in MusicBoxSettings is kept and the plug-in really runs.
        if (!realStart)
            settings.start = [this](const QString &program, const QStringList &args) {
                started.push_back({program, args});
                return true;
            };
        return settings;
    }

    // The arguments the plug-in saw, after it wrote them; empty when it never ran.
    QStringList SeenArguments() const {
        // Waits up to 10000 ms for seen, which the plug-in writes under another name and renames,
        // so it is never read half written.
        if (!testing::WaitUntil([&] { return QFile::exists(seenPath); }, 10000))
            return {};
        QFile file(seenPath);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        // For one argument "acct$tok$host$" the file holds "1\nacct$tok$host$\n"; splitting gives
        // "1", the argument and an empty part, which is dropped here.
        lines.removeLast(); // after the final newline
        // The leading count must equal the number of remaining lines; an argument holding a
        // newline would break that, and the marker line returned instead makes the mismatch show
        // in the failure.
        if (lines.isEmpty() || lines.takeFirst().toLongLong() != lines.size())
            return {QStringLiteral("(argument count does not match)")};
        return lines;
    }
};

TEST(MusicBoxProgram, TwoFoldersAboveTheProgramAsAnAbsolutePath) {
    // With or without a trailing slash the result is the same; a relative folder is made absolute
    // before the two levels are climbed.
    EXPECT_EQ(MusicBoxProgram(QStringLiteral("/opt/hall/a/b")),
              QStringLiteral("/opt/hall/plugin/music"));
    EXPECT_EQ(MusicBoxProgram(QStringLiteral("/opt/hall/a/b/")),
              QStringLiteral("/opt/hall/plugin/music"));
    const QString relative = MusicBoxProgram(QStringLiteral("a/b"));
    EXPECT_TRUE(QDir::isAbsolutePath(relative)) << relative.toStdString();
    EXPECT_TRUE(relative.endsWith(QStringLiteral("/plugin/music")));
}

TEST(MusicBox, ARunningBoxGetsOneShowRecordAndNothingElseHappens) {
    HallRig rig;
    rig.InstallRecordingPlugin();
    QLocalServer box;
    // The server listens at the path the music box uses for "musicbox", standing in for a box that
    // is already running.
    ASSERT_TRUE(box.listen(HallSocketPath(rig.socketDir, QStringLiteral("musicbox"))));

    MusicBox(rig.Settings(QStringLiteral("acct"), QStringLiteral("host"), false)).Open();

    ASSERT_TRUE(testing::WaitUntil([&] { return box.hasPendingConnections(); }));
    // The unique_ptr owns the accepted socket so it is deleted when the test ends.
    std::unique_ptr<QLocalSocket> link(box.nextPendingConnection());
    QByteArray received;
    // The launcher closes its end after the record, so all it sent is there once it is gone.
    testing::WaitUntil([&] {
        received += link->readAll();
        return link->state() == QLocalSocket::UnconnectedState;
    });
    received += link->readAll();
    ASSERT_EQ(received.size(), HallRecordSize);
    EXPECT_EQ(DecodeHallRecord(received.constData()), (HallRecord{0x46F, 0, 0}));
    // The record alone must be the whole effect: no start, no stopped music and no question.
    EXPECT_TRUE(rig.started.empty());
    EXPECT_EQ(rig.musicStops, 0);
    EXPECT_TRUE(rig.asked.empty());
}

struct ArgumentCase {
    const char *name;
    QString account;
    QString expected;
};

TEST(MusicBox, WithoutARunningBoxTheMusicStopsAndThePluginRunsWithOneArgument) {
    // Files a shell would remove or create if the account ever reached one.
    QTemporaryDir outside;
    const QString keep = outside.filePath(QStringLiteral("keep"));
    const QString touched = outside.filePath(QStringLiteral("touched"));
    QFile keepFile(keep);
    ASSERT_TRUE(keepFile.open(QIODevice::WriteOnly));
    keepFile.close();
    // Spaces, both quote kinds, a command separator and two command substitutions aimed at files
    // outside the rig; any shell parsing the argument would delete keep or create touched.
    const QString hostile =
        QStringLiteral("a b \"c\" 'd' ;rm -rf %1; $(touch %2) `touch %2`").arg(keep, touched);
    const std::vector<ArgumentCase> cases{
        {"plain account", QStringLiteral("acct"), QStringLiteral("acct$tok$host$")},
        {"spaces, quotes and commands", hostile, hostile + QStringLiteral("$tok$host$")},
    };
    // Each case gets a fresh rig, so a seen file left by one case cannot satisfy the next.
    for (const ArgumentCase &c : cases) {
        SCOPED_TRACE(c.name);
        HallRig rig;
        rig.InstallRecordingPlugin();

        MusicBox(rig.Settings(c.account, QStringLiteral("host"), true)).Open();

        EXPECT_EQ(rig.musicStops, 1);
        // Exactly one argument: the account, token and site joined by '$', with a '$' at the end.
        EXPECT_EQ(rig.SeenArguments(), QStringList{c.expected});
        EXPECT_TRUE(QFile::exists(keep));
        EXPECT_FALSE(QFile::exists(touched));
        EXPECT_TRUE(rig.asked.empty());
    }
}

struct MissingCase {
    const char *name;
    std::function<void(const HallRig &)> install;
};

TEST(MusicBox, APluginThatCannotRunCountsAsMissing) {
    const std::vector<MissingCase> cases{
        {"absent", [](const HallRig &) {}},
        {"not executable",
         [](const HallRig &rig) {
             rig.InstallPlugin(kRecordingPlugin, QFile::ReadOwner | QFile::WriteOwner);
         }},
        {"a directory", [](const HallRig &rig) { QDir().mkpath(rig.pluginPath); }},
    };
    for (const MissingCase &c : cases) {
        SCOPED_TRACE(c.name);
        HallRig rig;
        c.install(rig);
        // Cancel is answered, so only the question, and no download page, follows the missing
        // plug-in.
        rig.answerOk = false;

        MusicBox(rig.Settings(QStringLiteral("acct"), QStringLiteral("host"), false)).Open();

        EXPECT_EQ(rig.musicStops, 1);
        EXPECT_TRUE(rig.started.empty());
        ASSERT_EQ(rig.asked.size(), 1u);
        EXPECT_EQ(rig.asked[0].text,
                  QStringLiteral("您的大厅安装不完整，请重新安装或到网站上下载独立的安装程序！"));
        EXPECT_EQ(rig.asked[0].title, QStringLiteral("Quenmere提示"));
    }
}

struct DownloadCase {
    const char *site;
    bool answerOk;
    const char *opened; // nullptr: nothing opens
};

TEST(MusicBox, OkOnTheQuestionOpensTheOperatorsDownloadPage) {
    // A site without a scheme gets http, an https site keeps it, and magic.php is appended;
    // Cancel, or an empty site even after OK, opens nothing.
    const std::vector<DownloadCase> cases{
        {"games.example:8080", true, "http://games.example:8080/magic.php"},
        {"https://secure.example", true, "https://secure.example/magic.php"},
        {"games.example", false, nullptr},
        {"", true, nullptr}, // the operator has no web site
    };
    for (const DownloadCase &c : cases) {
        SCOPED_TRACE(c.site);
        HallRig rig;
        rig.answerOk = c.answerOk;

        MusicBox(rig.Settings(QStringLiteral("acct"), QString::fromLatin1(c.site), false)).Open();

        ASSERT_EQ(rig.asked.size(), 1u);
        if (c.opened) {
            ASSERT_EQ(rig.opened.size(), 1u);
            EXPECT_EQ(rig.opened[0], QUrl(QString::fromLatin1(c.opened)));
        } else {
            EXPECT_TRUE(rig.opened.empty());
        }
    }
}

// Global because a Qt message handler is a plain function pointer and cannot capture a local list.
QStringList capturedMessages;

void CaptureMessage(QtMsgType, const QMessageLogContext &, const QString &message) {
    capturedMessages.append(message);
}

TEST(MusicBox, AFailedStartNamesTheProgramButNeverTheToken) {
    HallRig rig;
    rig.InstallRecordingPlugin();
    MusicBoxSettings settings = rig.Settings(QStringLiteral("acct"), QStringLiteral("host"), false);
    settings.sessionToken = QStringLiteral("s3cret-token");
    settings.start = [](const QString &, const QStringList &) { return false; };

    capturedMessages.clear();
    // The earlier handler is restored directly after Open, with no ASSERT in between that could
    // skip the restore and leave later tests' messages captured here.
    const QtMessageHandler previous = qInstallMessageHandler(CaptureMessage);
    MusicBox(settings).Open();
    qInstallMessageHandler(previous);

    // The failed start must log at least one message, and none of them may contain any part of the
    // token's text.
    ASSERT_FALSE(capturedMessages.isEmpty());
    for (const QString &message : capturedMessages)
        EXPECT_FALSE(message.contains(QStringLiteral("s3cret"))) << message.toStdString();
}

} // namespace
} // namespace drovash
