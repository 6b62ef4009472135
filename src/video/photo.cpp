/*
 * Saves a video frame as a BMP photo. The frame is decoded and the whole bitmap is encoded in
 * memory before any file is made, so a failure there leaves no file behind; only then is a free
 * name, taken from the time, claimed.
 */
#include "video/photo.h"

#include "video/frame_codec.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

namespace drovash {

QString PhotoFolder(const QString &programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("photo"));
}

QString PhotoFileName(const QDateTime &now) {
    const QDate day = now.date();
    const QTime time = now.time();
    return QStringLiteral("%1%2%3%4%5%6.bmp")
        .arg(day.year())
        .arg(day.month())
        .arg(day.day())
        .arg(time.hour())
        .arg(time.minute())
        .arg(time.second());
}

PhotoResult TakePhoto(const QString &folder, const QByteArray &frame, const QDateTime &now) {
    const QImage picture = DecodeFrame(frame);
    if (picture.isNull())
        return {{}, QStringLiteral("no picture to take")};
    if (!QDir().mkpath(folder))
        return {{}, QStringLiteral("cannot create the folder %1").arg(folder)};
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "BMP"))
        return {{}, QStringLiteral("cannot convert the frame to BMP")};
    const QDir album(folder);
    const QString name = PhotoFileName(now);
    // chopped(4) drops ".bmp", leaving the stem for numbered copies such as "202634567-2.bmp".
    const QString stem = name.chopped(4);
    for (int copy = 1; copy < 1000; ++copy) {
        const QString path =
            album.filePath(copy == 1 ? name : QStringLiteral("%1-%2.bmp").arg(stem).arg(copy));
        // NewOnly: a name taken meanwhile is never written over.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // An existing file means the name is taken, so the next copy number is tried; any
            // other open failure ends the attempt.
            if (file.exists())
                continue;
            return {{}, QStringLiteral("cannot write %1: %2").arg(path, file.errorString())};
        }
        if (file.write(bitmap) != bitmap.size()) {
            // A short write removes the partial file so no broken photo stays under that name.
            file.remove();
            return {{}, QStringLiteral("cannot write %1").arg(path)};
        }
        return {path, {}};
    }
    return {{}, QStringLiteral("too many photos named %1").arg(name)};
}

} // namespace drovash
