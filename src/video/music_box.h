#pragma once
// The music box behind the local video pane's button. The music box is a plug-in program the game
// hall installs outside the client: a running box is asked to come forward over its local socket;
// otherwise the installed plug-in is started, and a hall without it offers the operator's
// download page.

#include "web/operator_site.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <functional>

namespace drovash {

// The hall record that asks a running music box to come forward (wParam and lParam 0).
inline constexpr std::uint32_t kMusicBoxShowMessage = 0x46F;
// The running box's socket name in the hall socket folder.
inline constexpr auto kMusicBoxSocketName = "musicbox";
// How long a click may wait for a running box to answer.
inline constexpr int kMusicBoxConnectWaitMs = 500;
// The operator's page for a hall installed without the music box.
inline constexpr auto kMusicBoxDownloadPage = "/magic.php";

// The question for a hall installed without the music box.
QString MusicBoxMissingText();
QString MusicBoxMissingTitle();

// The plug-in program: plugin/music two folders above the program folder, as an absolute, cleaned
// path (so it never becomes a name looked up in PATH).
QString MusicBoxProgram(const QString &programFolder);
// Whether path is a regular file the user may execute; a directory or a plain file is not.
bool IsRunnableProgram(const QString &path);
// The plug-in's one argument: account, session token and the operator's web host, each followed
// by "$". It is handed over as a single argv element, so no part of it can name another program
// or split into further arguments.
QString MusicBoxArgument(const QString &account, const QString &sessionToken,
                         const QString &operatorWebHost);

struct MusicBoxSettings {
    QString programFolder;
    // The folder of the hall sockets the table was given.
    QString hallSocketDir;
    QString account;
    // A secret: it goes into the plug-in's argument and nowhere else.
    QString sessionToken;
    OperatorSite site;
    // Stops the table's background music before the plug-in plays its own.
    std::function<void()> stopMusic;
    // Asks a question with OK and Cancel; true for OK. Default: a modal message box.
    std::function<bool(const QString &text, const QString &title)> askOkCancel;
    // Default: the user's browser.
    std::function<void(const QUrl &url)> openUrl;
    // Starts a program detached, with exactly these arguments and no shell; true when it ran.
    // Default: QProcess::startDetached.
    std::function<bool(const QString &program, const QStringList &args)> start;
};

class MusicBox {
public:
    explicit MusicBox(MusicBoxSettings settings);

    // What the music box button does.
    void Open();

private:
    // Sends the show record to a running box; false when none answers in time.
    bool ShowRunningBox() const;
    void StartPlugin(const QString &program) const;
    void OfferDownload() const;

    MusicBoxSettings settings_;
};

} // namespace drovash
