#include "video/music_box.h"

#include "net/stream_socket.h"
#include "protocol/hall_record.h"
#include "protocol/hall_socket.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

namespace drovash {
namespace {

bool AskInMessageBox(const QString &text, const QString &title) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Ok;
}

void OpenInBrowser(const QUrl &url) {
    QDesktopServices::openUrl(url);
}

bool StartDetached(const QString &program, const QStringList &args) {
    return QProcess::startDetached(program, args);
}

} // namespace

QString MusicBoxMissingText() {
    return QStringLiteral("您的大厅安装不完整，请重新安装或到网站上下载独立的安装程序！");
}

QString MusicBoxMissingTitle() {
    return QStringLiteral("Quenmere提示");
}

QString MusicBoxProgram(const QString &programFolder) {
    return QDir::cleanPath(
        QDir(programFolder).absoluteFilePath(QStringLiteral("../../plugin/music")));
}

bool IsRunnableProgram(const QString &path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

QString MusicBoxArgument(const QString &account, const QString &sessionToken,
                         const QString &operatorWebHost) {
    const QChar end = u'$';
    return account + end + sessionToken + end + operatorWebHost + end;
}

MusicBox::MusicBox(MusicBoxSettings settings) : settings_(std::move(settings)) {
    if (!settings_.askOkCancel)
        settings_.askOkCancel = AskInMessageBox;
    if (!settings_.openUrl)
        settings_.openUrl = OpenInBrowser;
    if (!settings_.start)
        settings_.start = StartDetached;
}

void MusicBox::Open() {
    if (ShowRunningBox())
        return;
    if (settings_.stopMusic)
        settings_.stopMusic();
    const QString program = MusicBoxProgram(settings_.programFolder);
    if (IsRunnableProgram(program))
        StartPlugin(program);
    else
        OfferDownload();
}

bool MusicBox::ShowRunningBox() const {
    StreamSocket socket;
    if (!socket.ConnectToPath(
            HallSocketPath(settings_.hallSocketDir, QString::fromLatin1(kMusicBoxSocketName))))
        return false;
    const auto bytes = EncodeHallRecord({kMusicBoxShowMessage, 0, 0});
    socket.Write(bytes.data(), HallRecordSize);
    // The record must leave before the socket closes at the end of this function.
    socket.WaitForBytesWritten(kMusicBoxConnectWaitMs);
    return true;
}

void MusicBox::StartPlugin(const QString &program) const {
    // The program path is fixed and the argument is one argv element: nothing from the account,
    // the token or the host reaches a shell. On Linux a freshly started program does not take the
    // focus away by itself, so it is started plainly.
    const QStringList args{
        MusicBoxArgument(settings_.account, settings_.sessionToken, settings_.site.Host())};
    // The warning names the program only: the argument carries the session token.
    if (!settings_.start(program, args))
        qWarning("the music box did not start: %s", qPrintable(program));
}

void MusicBox::OfferDownload() const {
    if (!settings_.askOkCancel(MusicBoxMissingText(), MusicBoxMissingTitle()))
        return;
    const QString page = settings_.site.Page(QString::fromLatin1(kMusicBoxDownloadPage));
    if (!page.isEmpty())
        settings_.openUrl(QUrl(page, QUrl::StrictMode));
}

} // namespace drovash
