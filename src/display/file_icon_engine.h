#pragma once
// An icon drawn from one picture file per size, each file read only when a
// size near it is first drawn. The program's icon comes in seven sizes; the
// window's title bar wants one of them at start-up, and the window system
// the rest once the window is up.

#include <QIconEngine>
#include <QImage>
#include <QString>

#include <vector>

namespace drovash {

struct IconFile {
    int size = 0; // the square picture's side in pixels
    QString path; // a PNG file
};

class FileIconEngine final : public QIconEngine {
public:
    explicit FileIconEngine(std::vector<IconFile> files);

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    struct Entry {
        IconFile file;
        QImage image; // null until first read
        bool read = false;
    };
    // The smallest file at least as large as `side`, else the largest.
    Entry *Nearest(int side);
    const QImage &Read(Entry &entry);

    std::vector<Entry> entries_; // by size, smallest first
};

} // namespace drovash
