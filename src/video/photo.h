#pragma once
// Photos of a video stream, saved in the photo folder as pictures that image viewers open.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace drovash {

// The photo folder: "photo" in the program folder.
QString PhotoFolder(const QString &programFolder);

// The photo's file name: year, month, day, hour, minute and second as plain numbers without
// leading zeros, then ".bmp" (2026-03-04 05:06:07 gives "202634567.bmp").
QString PhotoFileName(const QDateTime &now);

struct PhotoResult {
    QString path;  // the file written, empty on failure
    QString error; // why nothing was written, empty on success
};

// Writes the frame's picture as a BMP file in the folder, creating the folder when missing. With
// no picture (no camera, or bytes that do not decode) nothing is written. A photo never replaces
// another: when the name is taken (a second photo in the same second, or another date and time
// that reads the same without leading zeros) the new one gets "-2", "-3", ... before ".bmp".
PhotoResult TakePhoto(const QString &folder, const QByteArray &frame, const QDateTime &now);

} // namespace drovash
