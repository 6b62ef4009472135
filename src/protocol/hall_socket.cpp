/*
 * Finds and checks the folder that holds the hall sockets, and names a socket in it after a hash
 * of the hall window's title. The folder comes from the environment or the runtime directory and
 * is made when missing. It is then refused unless it is a real folder owned by this user with no
 * rights for group or others.
 */
#include "protocol/hall_socket.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace drovash {
namespace {
constexpr qsizetype NameHexDigits = 16;
// The group and others bits; the folder is refused if any of them is set.
constexpr mode_t OthersBits = 077;
} // namespace

HallSocketFolder HallSocketDir() {
    const QString chosen = qEnvironmentVariable("QUENMERE_SOCKET_DIR");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString path;
    if (!chosen.isEmpty())
        path = chosen;
    else if (!runtime.isEmpty())
        path = runtime + QStringLiteral("/quenmere");
    else
        path = QStringLiteral("/tmp/quenmere-%1").arg(::getuid());
    return {path, CheckSocketFolder(path)};
}

QString CheckSocketFolder(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    // Made by us, it is ours and closed from the start; one that exists is
    // looked at as it is, a link not followed.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return QStringLiteral("cannot make the hall socket folder %1: %2")
            .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info {};
    // lstat looks at a link itself, so a link to a good folder is still refused.
    if (::lstat(name.constData(), &info) != 0)
        return QStringLiteral("cannot read the hall socket folder %1: %2")
            .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("the hall socket folder %1 is not a folder; refusing it").arg(path);
    if (info.st_uid != ::getuid())
        return QStringLiteral("the hall socket folder %1 belongs to another user (uid %2); "
                              "refusing it")
            .arg(path)
            .arg(info.st_uid);
    if ((info.st_mode & OthersBits) != 0)
        return QStringLiteral("the hall socket folder %1 is open to other users (mode %2, "
                              "0700 needed); refusing it")
            .arg(path, QStringLiteral("0%1").arg(info.st_mode & 07777, 3, 8, QLatin1Char('0')));
    return {};
}

QString HallSocketPath(const QString &dir, const QString &title) {
    // Sixteen hex digits keep 64 bits of the digest, so any title, whatever its characters, gives
    // a short file name of fixed form.
    const QByteArray digest =
        QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha256).toHex();
    return dir + QStringLiteral("/hall-") + QString::fromLatin1(digest.left(NameHexDigits)) +
           QStringLiteral(".sock");
}

} // namespace drovash
