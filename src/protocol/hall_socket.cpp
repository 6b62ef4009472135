#include "protocol/hall_socket.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <unistd.h>

namespace drovash {
namespace {
constexpr qsizetype NameHexDigits = 16;
}

QString HallSocketDir() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QString dir = runtime.isEmpty()
                            ? QStringLiteral("/tmp/quenmere-%1").arg(::getuid())
                            : QString::fromLocal8Bit(runtime) + QStringLiteral("/quenmere");
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dir;
}

QString HallSocketPath(const QString &dir, const QString &title) {
    const QByteArray digest =
        QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha256).toHex();
    return dir + QStringLiteral("/hall-") + QString::fromLatin1(digest.left(NameHexDigits)) +
           QStringLiteral(".sock");
}

} // namespace drovash
