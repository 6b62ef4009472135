/*
 * Chooses the folders the client reads from and writes to, and joins Windows-style relative names
 * onto them.
 */
#include "shell/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace drovash {

QString ProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

QString WritableFolderFor(const QString &program) {
    // The program folder is used only when it is writable and not marked as an installed copy.
    // Otherwise the per-user folder under GenericDataLocation is made and returned.
    if (QFileInfo(program).isWritable() &&
        !QFileInfo::exists(InFolder(program, QString::fromLatin1(InstalledCopyMarker))))
        return program;
    const QString data =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/drovash";
    QDir().mkpath(data);
    return data;
}

QString WritableFolder() {
    return WritableFolderFor(ProgramFolder());
}

// Example: InFolder("/opt/d/", "\..\common\pk\") builds "/opt/d/../common/pk/", which cleanPath
// turns into "/opt/common/pk".
QString InFolder(const QString &folder, const QString &name) {
    QString relative = name;
    relative.replace(u'\\', u'/');
    while (relative.startsWith(u'/'))
        relative.remove(0, 1);
    QString base = folder;
    // The size > 1 test keeps a root "/" from being chopped to nothing.
    while (base.endsWith(u'/') && base.size() > 1)
        base.chop(1);
    return QDir::cleanPath(base + u'/' + relative);
}

} // namespace drovash
