/*
 * Manages the folder of hand files. It names each hand and saves it atomically, lists the folder's
 * ".hand" files, and reads only their headers. It also prunes the oldest files by age and total
 * size, using limits from history.ini. FilesToPrune is pure: it takes file facts and the current
 * time. PruneHands gathers those facts from disk and deletes the files it returns.
 */
#include "history/hand_folder.h"

#include "store/ini_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace drovash {
namespace {

const QString Suffix = QStringLiteral(".hand");
constexpr int RoomInNameAtMost = 24;

} // namespace

QString HandsFolder() {
    // GenericDataLocation is $XDG_DATA_HOME, else ~/.local/share.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/drovash/hands");
}

QString HandFileName(std::int64_t startedMs, const QString &room) {
    QString safeRoom;
    // Only the room's first 24 characters are used. Each one that is not a letter, digit or hyphen
    // becomes an underscore, and an empty result falls back to "table".
    for (const QChar c : room.left(RoomInNameAtMost))
        safeRoom += (c.isLetterOrNumber() || c == u'-') ? c : QChar(u'_');
    if (safeRoom.isEmpty())
        safeRoom = QStringLiteral("table");
    // A local yyyyMMdd-HHmmss stamp makes names sort by date and time, which the name order of
    // HandFiles depends on.
    return QDateTime::fromMSecsSinceEpoch(startedMs).toString(QStringLiteral("yyyyMMdd-HHmmss")) +
           u'-' + safeRoom + Suffix;
}

QString SaveHand(const QString &folder, const HandFile &hand) {
    if (!QDir().mkpath(folder))
        return {};
    const QString name = HandFileName(hand.header.startedMs, hand.header.room);
    QString path = folder + u'/' + name;
    // Two hands dealt within a second in one room keep apart.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder + u'/' + name.chopped(Suffix.size()) + u'-' + QString::number(n) + Suffix;
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves
    // nothing at the path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(WriteHandFile(hand));
    return file.commit() ? path : QString();
}

QStringList FilesToPrune(std::vector<KeptFile> files, std::int64_t nowMs,
                         const KeepLimits &limits) {
    // Oldest modification first; the stable sort keeps equal times in their listed order.
    std::stable_sort(files.begin(), files.end(), [](const KeptFile &a, const KeptFile &b) {
        return a.modifiedMs < b.modifiedMs;
    });
    std::int64_t total = 0;
    for (const KeptFile &file : files)
        total += file.bytes;
    // Ninety days is 7,776,000,000 ms before now. The 64-bit days value keeps the product from
    // overflowing int.
    const std::int64_t oldestKept = nowMs - std::int64_t{limits.days} * 24 * 3600 * 1000;
    QStringList gone;
    for (const KeptFile &file : files) {
        // Removal goes from the oldest file until one is both young enough and the remaining total
        // fits. Every later file is at least as new, so the loop stops there.
        if (file.modifiedMs >= oldestKept && total <= limits.bytes)
            break;
        gone << file.path;
        total -= file.bytes;
    }
    return gone;
}

KeepLimits ReadKeepLimits(const QString &settingsFolder) {
    classIniFile file;
    file.SetIniFile(settingsFolder, QStringLiteral("history.ini"));
    const IniDocument settings = file.Read();
    const auto key = [&settings](const char *name) {
        return IniKeyText(settings.Value(QStringLiteral("hands"), QString::fromLatin1(name)));
    };
    KeepLimits limits;
    bool ok = false;
    // A missing value, a non-number or a value that is not positive keeps the default.
    const int days = key("days").toInt(&ok);
    if (ok && days > 0)
        limits.days = days;
    const qint64 megabytes = key("megabytes").toLongLong(&ok);
    // The cap of 2^40 megabytes keeps the result of the multiplication by 1024 × 1024 under 2^60,
    // well within 64 bits.
    if (ok && megabytes > 0 && megabytes < (std::int64_t{1} << 40))
        limits.bytes = megabytes * 1024 * 1024;
    return limits;
}

QStringList HandFiles(const QString &folder) {
    QStringList paths;
    const QDir dir(folder);
    // Only regular files matching "*.hand" are listed, sorted by name.
    for (const QString &name :
         dir.entryList({QStringLiteral("*") + Suffix}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

void PruneHands(const QString &folder, std::int64_t nowMs, const KeepLimits &limits) {
    std::vector<KeptFile> files;
    for (const QString &path : HandFiles(folder)) {
        const QFileInfo info(path);
        // Age is taken from the file's modification time, not from the deal time in its header.
        files.push_back({path, info.lastModified().toMSecsSinceEpoch(), info.size()});
    }
    for (const QString &path : FilesToPrune(std::move(files), nowMs, limits))
        QFile::remove(path);
}

std::vector<KeptHeader> ReadHandHeaders(const QString &folder) {
    std::vector<KeptHeader> headers;
    for (const QString &path : HandFiles(folder)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Only HandHeaderBytesAtMost bytes are read. Files that fail to open or to parse are
        // skipped without notice.
        const HandHeaderRead read = ReadHandHeader(file.read(HandHeaderBytesAtMost));
        if (read.error == HandFileError::None)
            headers.push_back({path, read.header});
    }
    return headers;
}

} // namespace drovash
