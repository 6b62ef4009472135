/*
 * Serves an icon from several square picture files sorted by side. Each request picks the nearest
 * file, reads it once and keeps the image, and scales it down when it is larger than asked. Clones
 * copy the entries together with any images already read.
 */
#include "display/file_icon_engine.h"

#include "display/picture_file.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace drovash {

FileIconEngine::FileIconEngine(std::vector<IconFile> files) {
    // Sorting makes Nearest's first match the smallest file that suffices; files whose size is
    // zero or less are dropped.
    std::sort(files.begin(), files.end(),
              [](const IconFile &a, const IconFile &b) { return a.size < b.size; });
    for (IconFile &file : files)
        if (file.size > 0)
            entries_.push_back(Entry{std::move(file), {}, false});
}

FileIconEngine::Entry *FileIconEngine::Nearest(int side) {
    if (entries_.empty())
        return nullptr;
    // With files of 16, 32 and 48 pixels, side 40 picks 48; side 300 finds none large enough and
    // falls back to the largest.
    for (Entry &entry : entries_)
        if (entry.file.size >= side)
            return &entry;
    return &entries_.back();
}

const QImage &FileIconEngine::Read(Entry &entry) {
    // A failed read also sets the flag, so the file is not tried again and the null image stays.
    if (!entry.read) {
        entry.read = true;
        entry.image = ReadPictureFile(entry.file.path);
    }
    return entry.image;
}

QPixmap FileIconEngine::pixmap(const QSize &size, QIcon::Mode, QIcon::State) {
    Entry *entry = Nearest(std::max(size.width(), size.height()));
    if (!entry || size.isEmpty())
        return {};
    const QImage &image = Read(*entry);
    if (image.isNull())
        return {};
    // A picture no larger than the request is returned at its own size, never scaled up.
    if (image.width() <= size.width() && image.height() <= size.height())
        return QPixmap::fromImage(image);
    return QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void FileIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                           QIcon::State state) {
    // The request is made in device pixels so that dense screens get a sharp picture, which is
    // then drawn centred in rect at its device-independent size.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    if (picture.isNull())
        return;
    picture.setDevicePixelRatio(ratio);
    const QSize shown = picture.deviceIndependentSize().toSize();
    painter->drawPixmap(
        QRect(QPoint(), shown).translated(rect.center() - QRect(QPoint(), shown).center()),
        picture);
}

QSize FileIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State) {
    const Entry *entry = Nearest(std::max(size.width(), size.height()));
    if (!entry)
        return {};
    const QSize file(entry->file.size, entry->file.size);
    // The same rule as pixmap, worked out from the declared side alone, without reading the file.
    return file.width() <= size.width() && file.height() <= size.height()
               ? file
               : file.scaled(size, Qt::KeepAspectRatio);
}

QList<QSize> FileIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (const Entry &entry : entries_)
        sizes << QSize(entry.file.size, entry.file.size);
    return sizes;
}

QIconEngine *FileIconEngine::clone() const {
    return new FileIconEngine(*this);
}

QString FileIconEngine::key() const {
    return QStringLiteral("drovash-files");
}

bool FileIconEngine::isNull() {
    return entries_.empty();
}

} // namespace drovash
