// The program's icon: one file per size, each read when a size near it is
// first drawn.

#include "display/file_icon_engine.h"

#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace drovash {
namespace {

// Each Write overwrites the PNG for its size in a temporary directory that QTemporaryDir removes
// with the fixture, so a test can change a file after the icon that names it has been made.
struct IconFolder {
    QTemporaryDir dir;

    QString Write(int size, QColor colour) const {
        const QString path = dir.filePath(QStringLiteral("icon%1.png").arg(size));
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(colour);
        image.save(path, "png");
        return path;
    }

    QIcon Icon(const std::vector<int> &sizes) const {
        std::vector<IconFile> files;
        for (int size : sizes)
            files.push_back({size, Write(size, Qt::blue)});
        // The engine receives the files in the order the sizes were given, which the first test
        // leaves unsorted.
        return QIcon(new FileIconEngine(std::move(files)));
    }
};

TEST(FileIconEngine, EachSizeIsDrawnFromTheNearestFileAtLeastAsLarge) {
    IconFolder folder;
    const QIcon icon = folder.Icon({48, 16, 24});
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {48, 48}}));
    // A size with a file at least as large comes out at the asked size, so 20 and 32 are scaled
    // down from 24 and 48, and 8 from 16. No file reaches 64, so it comes out at 48, the largest,
    // and is not scaled up.
    const struct {
        int asked;
        int drawn;
    } cases[] = {{16, 16}, {20, 20}, {24, 24}, {32, 32}, {48, 48}, {64, 48}, {8, 8}};
    for (const auto &c : cases) {
        const QPixmap pixmap = icon.pixmap(QSize(c.asked, c.asked));
        EXPECT_EQ(pixmap.size(), QSize(c.drawn, c.drawn)) << c.asked;
        EXPECT_EQ(pixmap.toImage().pixelColor(c.drawn / 2, c.drawn / 2), QColor(Qt::blue))
            << c.asked;
        EXPECT_EQ(icon.actualSize(QSize(c.asked, c.asked)), QSize(c.drawn, c.drawn)) << c.asked;
    }
}

TEST(FileIconEngine, AFileIsReadOnlyWhenItsSizeIsFirstDrawnAndThenKept) {
    IconFolder folder;
    const QIcon icon = folder.Icon({16, 256});
    // The files change after the icon is made: each is read when its size is
    // first drawn, and never again.
    folder.Write(16, Qt::red);
    folder.Write(256, Qt::green);
    EXPECT_EQ(icon.pixmap(QSize(16, 16)).toImage().pixelColor(8, 8), QColor(Qt::red));
    folder.Write(16, Qt::yellow);
    // The 16 file was read once, when first drawn in red, so the yellow rewrite is not seen. The
    // 256 file is first drawn only now and so shows the later green.
    EXPECT_EQ(icon.pixmap(QSize(16, 16)).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(icon.pixmap(QSize(256, 256)).toImage().pixelColor(8, 8), QColor(Qt::green));
}

TEST(FileIconEngine, NoFilesOrAnUnreadableFileDrawNothing) {
    EXPECT_TRUE(QIcon(new FileIconEngine({})).isNull());
    const QIcon missing(new FileIconEngine({{32, QStringLiteral("/nonexistent/icon.png")}}));
    // A path that cannot be read still makes a non-null icon; only drawing it gives a null pixmap.
    EXPECT_FALSE(missing.isNull());
    EXPECT_TRUE(missing.pixmap(QSize(32, 32)).isNull());
}

} // namespace
} // namespace drovash
